#pragma once

#include "platform/gui/dialog.h"
#include "platform/gui/event.h"

namespace platform {

// Stands in for the user's ears, the clock and the desktop while a test drives the program.
class Probe {
 public:
  virtual ~Probe() = default;

  // Whether Run is to enter its event loop.
  virtual bool WantsMainLoop() const = 0;
  // Called inside the event loop that waits for this window to close.
  virtual void OnLoop(Window window) = 0;

  virtual void OnTimerSet(TimerId timer, int milliseconds) = 0;
  virtual void OnTimerKilled(TimerId timer) = 0;
  virtual void OnBeep() = 0;
  virtual void OnWaitCursor() = 0;
  virtual void OnAssertion(int code) = 0;
  virtual void OnHelp(const HelpRequest& request) = 0;
};

// Null outside tests.
Probe* CurrentProbe();
void SetProbe(Probe* probe);

// Sends the timer's event to its window.
void FireTimer(TimerId timer);

}  // namespace platform
