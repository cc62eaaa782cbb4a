#include "platform/gui/application.h"

#include <malloc.h>

#include <clocale>
#include <cstdio>
#include <memory>
#include <utility>

#include <QApplication>
#include <QSessionManager>

#include "platform/gui/qt/canvas_view.h"
#include "platform/gui/qt/connection.h"
#include "platform/gui/qt/control_peer.h"
#include "platform/gui/qt/input.h"
#include "platform/gui/qt/look.h"
#include "platform/gui/qt/probe.h"
#include "platform/gui/qt/task_peer.h"

namespace platform {
namespace {

constexpr Size kDoubleClickDistance{4, 4};

// Qt keeps references to the arguments.
struct Display {
  explicit Display(std::string program)
      : name(std::move(program)), arguments{name.data(), nullptr}, application(count, arguments) {}

  std::string name;
  int count = 1;
  char* arguments[2];
  QApplication application;
  QObject root;
};

// Deleted by the Application that made it; one made on demand lasts as long as the process.
Display* display = nullptr;
Probe* probe = nullptr;
bool quitAgreed = false;

// Windows' images are large and often replaced, and memory fresh from the system is slow to touch.
void ReuseLargeBlocks() {
  constexpr int kLargestReused = 32 << 20;
  mallopt(M_MMAP_THRESHOLD, kLargestReused);
  mallopt(M_TRIM_THRESHOLD, kLargestReused);
}

void Connect(std::string program) {
  ReuseLargeBlocks();
  QApplication::setDesktopSettingsAware(false);
  display = new Display(std::move(program));
  // Qt has just taken on the user's locale, in which "pm" may be empty and 0.5 may be "0,5".
  std::setlocale(LC_NUMERIC, "C");
  std::setlocale(LC_TIME, "C");
  QApplication::setQuitOnLastWindowClosed(false);
  ApplyLook();
  RouteInput();
  FollowFocus();
  QObject::connect(qApp, &QApplication::commitDataRequest, [](QSessionManager& session) {
    if (!RequestQuit()) session.cancel();
  });
}

}  // namespace

QObject& Connection() {
  if (!display) Connect("application");
  return display->root;
}

Probe* CurrentProbe() { return probe; }
void SetProbe(Probe* newProbe) { probe = newProbe; }

Application::Application(int argc, char** argv) : connected_(!display) {
  if (connected_) Connect(argc > 0 ? argv[0] : "application");
}

Application::~Application() {
  if (!connected_) return;
  for (const Window window : OpenWindows()) CloseWindow(window);
  DeleteClosedPeers();
  delete display;
  display = nullptr;
}

void Run(const TaskConfig& config, EventHandler handler) {
  if (TaskPeer::Current()) return;
  const Window window = Peer::Open<TaskPeer>(config).Handle();
  TaskPeer::Current()->Launch(std::move(handler));
  if (probe && !probe->WantsMainLoop()) return;
  if (Peer* task = FindPeer(window)) task->RunUntilClosed();
}

void ProcessEvents(UserInput input) {
  Connection();
  // Qt cannot take events in the middle of painting.
  if (CanvasView::IsAnyUpdating()) return;
  QApplication::processEvents(input == UserInput::Wait ? QEventLoop::ExcludeUserInputEvents
                                                       : QEventLoop::AllEvents);
  // The repaints that those events have asked for.
  QApplication::sendPostedEvents();
}

void PostCall(std::function<void()> call) {
  QMetaObject::invokeMethod(
      &Connection(),
      [call = std::move(call)] {
        const HandlerScope scope;
        call();
      },
      Qt::QueuedConnection);
}

bool RequestQuit() {
  quitAgreed = false;
  DispatchEvent(TaskWindow(), {.type = EventType::Quit, .query = true});
  if (!quitAgreed) return false;
  DispatchEvent(TaskWindow(), {.type = EventType::Quit});
  return true;
}

void QuitOk() { quitAgreed = true; }

SystemMetrics GetSystemMetrics() {
  constexpr int kStep = kDocumentBorder + kDocumentCaption;
  return {.cascadeStep = {kStep, kStep},
          .border = {kDocumentBorder, kDocumentBorder},
          .captionHeight = kDocumentCaption,
          .scrollBar = {kScrollBarExtent, kScrollBarExtent},
          .doubleClick = kDoubleClickDistance};
}

void Beep() {
  if (probe) return probe->OnBeep();
  Connection();
  QApplication::beep();
}

void Assert(bool failed, int code, std::string_view message) {
  if (!failed) return;
  if (probe) return probe->OnAssertion(code);
  std::fprintf(stderr, "Internal check %d failed. %s\n", code, std::string(message).c_str());
}

}  // namespace platform
