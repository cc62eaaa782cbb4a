/*
 * Ends the process once the awaited documents and modal dialog have begun to paint, after printing
 * its peak memory. ExitWhenPainted stores what to wait for and registers a routine that Qt runs as
 * the application object is built; this installs a PaintWatcher, which sees the events of all
 * widgets.
 */
#include "startup/stopwatch.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <string>

#include <QApplication>
#include <QMdiSubWindow>
#include <QTimer>

namespace varnolt {
namespace {

FirstPicture awaited;

[[noreturn]] void ReportAndExit() {
  QGuiApplication::sync();
  std::ifstream status("/proc/self/status");
  std::string word;
  while (status >> word && word != "VmHWM:") continue;
  status >> word;
  std::puts(word.c_str());
  // _Exit flushes no streams and runs no destructors.
  std::fflush(stdout);
  std::_Exit(EXIT_SUCCESS);
}

class PaintWatcher : public QObject {
 public:
  using QObject::QObject;

  bool eventFilter(QObject* object, QEvent* event) override {
    if (event->type() != QEvent::Paint || !object->isWidgetType()) return false;
    for (QObject* holder = object->parent(); holder; holder = holder->parent()) {
      // A set, because one document paints many times.
      if (qobject_cast<QMdiSubWindow*>(holder)) documents_.insert(holder);
    }
    modalDialog_ |= static_cast<QWidget*>(object)->window()->isModal();

    if (std::ssize(documents_) >= awaited.documents && modalDialog_ == awaited.modalDialog) {
      qApp->removeEventFilter(this);
      // The filter runs ahead of the paint itself, so the report waits for the event loop.
      QTimer::singleShot(0, ReportAndExit);
    }
    return false;
  }

 private:
  std::set<QObject*> documents_;
  bool modalDialog_ = false;
};

}  // namespace

void ExitWhenPainted(FirstPicture picture) {
  awaited = picture;
  qAddPreRoutine([] { qApp->installEventFilter(new PaintWatcher(qApp)); });
}

}  // namespace varnolt
