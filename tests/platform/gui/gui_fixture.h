/*
 * Starts a task window before each test and records the events that reach handlers made by Logger,
 * so that a test can act and then check what was heard. Tests act through driver or the window
 * functions, and read log directly or through Take, which empties it. The handlers write to the
 * fixture's own log, so windows that use them must not deliver events after the fixture is gone.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "platform/gui/canvas.h"
#include "support/window/driver.h"

namespace platform {

// The left eight columns are red and the right eight blue, so a sampled colour tells which half of
// the picture lies there.
inline constexpr Picture kRedSquare{
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16">
         <rect width="8" height="16" fill="#f00"/><rect x="8" width="8" height="16" fill="#00f"/>
       </svg>)"};
inline constexpr Color kRed = Color::FromRgb(0xFF0000);
inline constexpr Color kBlue = Color::FromRgb(0x0000FF);

// A running task window, and a log of what windows hear.
class GuiTest : public testing::Test {
 protected:
  enum Tag { kNew = 10, kSave, kCut, kRight, kExpand, kKeyOnly, kAbout };

  struct Heard {
    Window window;
    Event event;
  };

  // Run returns here with the task window still open; tests go on to use it.
  void SetUp() override { platform::Run(Config(), Logger()); }

  // Escape is listed twice to show that the first entry wins, and kKeyOnly is in no menu. The
  // client area is 900 by 700.
  static TaskConfig Config() {
    using namespace templates;
    return {.baseName = "test",
            .appName = "Test",
            .title = "Frame",
            .menuBar = {{Popup("&File", Item(kNew, "&New\tCtrl+N"), Item(kSave, "&Save").Grayed()),
                         Popup("&Edit", Item(kCut, "Cu&t").Checked(), Separator(),
                               Popup("&Insert", Item(kRight, "&Right")), Item(kExpand, "E&xpand")),
                         Popup("&Help", Item(kAbout, "&About"))},
                        {{Ctrl('N'), kNew},
                         {Ctrl('S'), kSave},
                         {Alt(Key::Right), kRight},
                         {'+', kExpand},
                         {Key::Escape, kKeyOnly},
                         {Key::Escape, kNew}}},
            .icon = kRedSquare,
            .clientRect = {50, 80, 950, 780}};
  }

  // Logs each event, then passes it on.
  EventHandler Logger(std::function<void(Window, const Event&)> then = {}) {
    return [this, then = std::move(then)](Window window, const Event& event) {
      // Logging comes first, so events that `then` sets off are logged after their cause.
      log.push_back({window, event});
      if (then) then(window, event);
      return 0L;
    };
  }

  Window OpenDocument(const std::string& title, const Rect& client,
                      std::function<void(Window, const Event&)> then = {}) {
    const WindowShape shape{
        .title = title, .clientRect = client, .style = {.hScrollBar = true, .vScrollBar = true}};
    const Window window = CreateWindow(shape, Logger(std::move(then)));
    driver.Settle();
    return window;
  }

  // Empties the log, and returns what `describe` makes of its events of that type.
  template <typename Describe>
  auto Take(EventType type, Describe describe) {
    // The decltype is not evaluated, so an empty log is fine here.
    std::vector<decltype(describe(log.front()))> found;
    // Events of other types are dropped too, so a second Take finds only what came after this one.
    for (const Heard& heard : std::exchange(log, {})) {
      if (heard.event.type == type) found.push_back(describe(heard));
    }
    return found;
  }

  std::vector<int> TakeIds(EventType type) {
    return Take(type, [](const Heard& heard) { return heard.event.id; });
  }

  std::vector<Heard> log;
  Driver driver;
};

}  // namespace platform
