#pragma once

#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "resources/dialogs/bars.h"
#include "support/window/driver.h"
#include "wind/custom_control.h"

namespace varnolt {

using testing::ElementsAre;
using testing::IsEmpty;

// One custom control in a plain window, which notes the flag word of each notification.
class KitTest : public testing::Test {
 protected:
  static constexpr int kId = 700;

  KitTest() {
    RegisterCustomClasses();
    platform::Run({.clientRect = {100, 100, 1500, 700}, .documentArea = false},
                  [this](platform::Window, const platform::Event& event) {
                    if (event.type == platform::EventType::Control && event.id == kId) {
                      words_.push_back(ControlOfDialogItem(parent, kId)->EventFlags());
                    }
                    return 0L;
                  });
    parent = platform::TaskWindow();
  }
  ~KitTest() override { driver.CloseAll(); }

  template <typename ControlClass>
  ControlClass& Make(const char* className, platform::Size size) {
    window = platform::CreateControl(parent, platform::templates::Custom(className, kId),
                                     platform::Rect::At({50, 50}, size));
    driver.Settle();
    return *ControlOfDialogItem<ControlClass>(parent, kId);
  }

  // Leaves out the plain moves, of which the pointer makes some on its way to a press.
  std::vector<unsigned> TakeWords() {
    std::erase(words_, EvMouse);
    return TakeAllWords();
  }
  std::vector<unsigned> TakeAllWords() { return std::exchange(words_, {}); }

  platform::Color Pixel(int x, int y) { return driver.Pixel(window, {x, y}); }

  platform::Driver driver;
  platform::Window parent;
  platform::Window window;

 private:
  std::vector<unsigned> words_;
};

}  // namespace varnolt
