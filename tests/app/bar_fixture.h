#pragma once

#include <utility>

#include <gmock/gmock.h>

#include "framework/bar_dlg_win.h"
#include "resources/dialogs/bars.h"
#include "support/model/temp_folder.h"
#include "support/window/driver.h"
#include "wind/custom_control.h"

namespace varnolt {

// An empty frame to dock a bar in, without the rest of the program.
class BarTest : public testing::Test {
 protected:
  BarTest() {
    RegisterCustomClasses();
    frame.Run();
  }
  ~BarTest() override { frame.Close(); }

  template <typename Bar, typename... Arguments>
  Bar& Dock(DockEdge edge, Arguments&&... arguments) {
    Bar& bar = NewWindow<Bar>(std::forward<Arguments>(arguments)...);
    bar.Run();
    frame.DockBar(bar, edge);
    driver.Settle();
    return bar;
  }

  TempHome home;
  platform::Driver driver;
  FrameTaskWin frame{0, nullptr, {.clientRect = {100, 100, 1300, 700}}};
};

}  // namespace varnolt
