#include "platform/gui/qt/timers.h"

#include <map>
#include <vector>

#include <QTimerEvent>

#include "platform/gui/qt/connection.h"
#include "platform/gui/qt/probe.h"
#include "platform/gui/window.h"

namespace platform {
namespace {

class Timers : public QObject {
 public:
  struct Entry {
    Window window;
    int qtTimer = 0;  // 0 while a probe keeps the time
  };

  std::map<TimerId, Entry> running;
  TimerId lastId = 0;

 protected:
  void timerEvent(QTimerEvent* event) override {
    for (const auto& [id, entry] : running) {
      if (entry.qtTimer == event->timerId()) return FireTimer(id);
    }
  }
};

}  // namespace

TimerId SetTimer(Window window, int milliseconds) {
  if (!IsOpen(window) || milliseconds <= 0) return kNoTimer;
  auto& timers = PerConnection<Timers>();
  const TimerId id = ++timers.lastId;
  Probe* probe = CurrentProbe();
  timers.running[id] = {window, probe ? 0 : timers.startTimer(milliseconds)};
  if (probe) probe->OnTimerSet(id, milliseconds);
  return id;
}

void KillTimer(TimerId timer) {
  auto& timers = PerConnection<Timers>();
  const auto killed = timers.running.extract(timer);
  if (!killed) return;
  if (killed.mapped().qtTimer != 0) timers.killTimer(killed.mapped().qtTimer);
  if (Probe* probe = CurrentProbe()) probe->OnTimerKilled(timer);
}

void KillTimersOf(Window window) {
  std::vector<TimerId> doomed;
  for (const auto& [id, entry] : PerConnection<Timers>().running) {
    if (entry.window == window) doomed.push_back(id);
  }
  for (const TimerId id : doomed) KillTimer(id);
}

void FireTimer(TimerId timer) {
  const auto& running = PerConnection<Timers>().running;
  if (const auto found = running.find(timer); found != running.end()) {
    DispatchEvent(found->second.window, {.type = EventType::Timer, .id = timer});
  }
}

}  // namespace platform
