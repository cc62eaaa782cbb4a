/*
 * Gives the framework tests their common ground: a driver, a log and an open frame that records
 * what its documents report. A test acts through the driver or the windows, then takes the log and
 * compares it with the expected entries. The frame is opened before the test body and closed after
 * it, when the count of live window objects must be back at zero.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "framework/assertion.h"
#include "framework/doc_screen_win.h"
#include "framework/frame_task_win.h"
#include "support/window/driver.h"

namespace varnolt {

using platform::DialogDriver;
using platform::EventType;
using testing::ElementsAre;
using testing::IsEmpty;

// What happened, in order.
class Log {
 public:
  void Add(std::string entry) { entries_.push_back(std::move(entry)); }
  void Add(const std::string& entry, int number) { Add(entry + ' ' + std::to_string(number)); }
  // Leaves the log empty, so the next Take returns just what has happened since.
  std::vector<std::string> Take() { return std::exchange(entries_, {}); }

 private:
  std::vector<std::string> entries_;
};

inline platform::TaskConfig TestConfig() {
  using namespace platform::templates;
  return {.baseName = "TEST",
          .appName = "Test",
          .title = "Test",
          .menuBar = {{Popup("&Edit", Item(Command::Undo, "&Undo"), Item(Command::Redo, "&Redo"))}},
          .clientRect = {100, 100, 900, 700}};
}

// Logs what its documents tell it.
class TestFrame : public FrameTaskWin {
 public:
  explicit TestFrame(Log& log) : FrameTaskWin(0, nullptr, TestConfig()), log_(log) {}

  void AddChildWin(DocScreenWin& window) override { log_.Add("added " + window.GetTitle().Str()); }
  void RemoveChildWin(DocScreenWin& window) override {
    log_.Add("removed " + window.GetTitle().Str());
  }
  void OnCommand(MenuItem item, Modifiers modifiers) override {
    log_.Add(modifiers.shift ? "shifted command" : "command", static_cast<int>(item.Tag()));
  }

 private:
  Log& log_;
};

// An open frame. No window object may outlive it.
class FrameworkTest : public testing::Test {
 protected:
  FrameworkTest() { frame.Run(); }
  ~FrameworkTest() override {
    frame.Close();
    EXPECT_EQ(WindowAllocator::LiveCount(), 0U);
  }

  std::vector<Assertion> TakeAssertions() {
    std::vector<Assertion> codes;
    for (const int code : driver.TakeAssertions()) codes.push_back(static_cast<Assertion>(code));
    return codes;
  }

  // The order matters: frame keeps a reference to log, so log must be built before it and
  // destroyed after it, and driver outlives both.
  platform::Driver driver;
  Log log;
  TestFrame frame{log};
};

}  // namespace varnolt
