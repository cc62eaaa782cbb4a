#include "support/window/display.h"

#include <cstdio>

#include <QApplication>
#include <QDir>
#include <QTemporaryFile>

#include "platform/gui/qt/connection.h"

// The font library keeps its configuration in blocks that only offsets point to.
extern "C" const char* __lsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier)
  return "leak:libfontconfig.so\n";
}

extern "C" const char* __lsan_default_options() {  // NOLINT(bugprone-reserved-identifier)
  return "print_suppressions=0";
}

namespace platform {
namespace {

constexpr int kScreenWidth = 1600;
constexpr int kScreenHeight = 1200;

// The off-screen display complains of each thing that only a real one does.
void PrintQtMessage(QtMsgType /*type*/, const QMessageLogContext& /*context*/,
                    const QString& text) {
  if (text.startsWith("This plugin does not support") || text.contains("XDG_RUNTIME_DIR")) return;
  std::fprintf(stderr, "%s\n", qPrintable(text));
}

QByteArray ScreenDescription() {
  const int scale = std::max(1, qEnvironmentVariableIntValue("QT_SCALE_FACTOR"));
  return QString(R"({"screens": [{"name": "test", "x": 0, "y": 0, "width": %1, "height": %2,
                                  "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
      .arg(kScreenWidth * scale)
      .arg(kScreenHeight * scale)
      .toUtf8();
}

}  // namespace

void ConnectTestDisplay() {
  if (qApp) return;
  qInstallMessageHandler(PrintQtMessage);

  const QByteArray asked = qgetenv("QT_QPA_PLATFORM");
  QTemporaryFile screen(QDir::temp().filePath("screen-XXXXXX.json"));
  if ((asked.isEmpty() || asked == "offscreen") && screen.open()) {
    screen.write(ScreenDescription());
    screen.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(screen.fileName()));
  }
  Connection();
  // Programs that a test starts must not look for the file.
  asked.isEmpty() ? qunsetenv("QT_QPA_PLATFORM") : qputenv("QT_QPA_PLATFORM", asked);
  QApplication::setCursorFlashTime(0);
}

}  // namespace platform
