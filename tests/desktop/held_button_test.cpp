// The running program on a real X desktop, worked with real input beside the window of another
// program, where a button can go up without the program hearing of it. OTHER_PROGRAM names that
// program.

#include <xcb/xcb.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "desktop/spawned_program.h"
#include "resources/dialogs/bars.h"
#include "support/app/app_test.h"
#include "support/app/reports.h"
#include "wind/shelf_control.h"

namespace varnolt {
namespace {

using Clock = std::chrono::steady_clock;

// The other program's window, in the lower right corner of the screen and above every other.
constexpr int kOtherLeft = 1180;
constexpr int kOtherTop = 924;
constexpr int kOtherSize = 100;

// The cases' steps work it from outside.
class HeldButtonTest : public AppTest {
 public:
  HeldButtonTest() {
    const char* program = std::getenv("OTHER_PROGRAM");
    EXPECT_TRUE(program) << "No other program to start";
    other_ = std::make_unique<SpawnedProgram>(std::vector<std::string>{
        program ? program : "false", std::to_string(kOtherLeft), std::to_string(kOtherTop),
        std::to_string(kOtherSize), std::to_string(kOtherSize)});
    EXPECT_EQ(other_->NextLine(), "ready");
    // Real keys go where the desktop has its focus.
    Xdotool({"search", "--onlyvisible", "--name", "^VARNOLT", "windowactivate", "--sync"});
  }
  ~HeldButtonTest() override {
    if (desktopShown_) ShowDesktop(false);
    Xdotool({"mouseup", "1"});
  }

  // Runs xdotool with these arguments, while the program takes its events, and lets the program
  // take the events that it caused.
  void Xdotool(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "xdotool");
    SpawnedProgram xdotool(arguments);
    ASSERT_TRUE(xdotool.Started());
    bool succeeded = false;
    while (!xdotool.HasEnded(succeeded)) Take(std::chrono::milliseconds(5));
    EXPECT_TRUE(succeeded) << arguments[1];
    Take(std::chrono::milliseconds(150));
  }
  void Take(Clock::duration time) {
    for (const auto end = Clock::now() + time; Clock::now() < end;) {
      driver.Settle();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }

  void MoveTo(platform::Window window, platform::Point point) {
    const platform::Point screen =
        platform::TranslatePoint(window, platform::ScreenWindow(), point);
    Xdotool({"mousemove", std::to_string(screen.x), std::to_string(screen.y)});
  }
  void PressAt(platform::Window window, platform::Point point) {
    MoveTo(window, point);
    Xdotool({"mousedown", "1"});
  }
  void PressIn(platform::Window window) {
    PressAt(window, platform::GetClientRect(window).Center());
  }
  // From the press, out of the item's box, so that a drag begins.
  void DragFrom(platform::Window window, platform::Point point) {
    PressAt(window, point);
    for (int step = 1; step <= 4; ++step) {
      MoveTo(window, point + platform::Point{12 * step, 6 * step});
    }
  }
  void ReleaseOverTheOtherProgram() {
    const int middle = kOtherSize / 2;
    Xdotool({"mousemove", std::to_string(kOtherLeft + middle), std::to_string(kOtherTop + middle),
             "mouseup", "1"});
  }
  // Strokes apart by blanks, as "alt+f c".
  void Keys(const std::string& strokes) {
    std::vector<std::string> arguments{"key", "--delay", "80"};
    std::size_t start = 0;
    for (std::size_t blank = 0; blank != std::string::npos; start = blank + 1) {
      blank = strokes.find(' ', start);
      arguments.push_back(strokes.substr(start, blank - start));
    }
    Xdotool(arguments);
  }

  // As a window manager's "show desktop" does: every window hides, or comes back.
  void ShowDesktop(bool shown) {
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    ASSERT_FALSE(xcb_connection_has_error(connection));
    const char* name = "_NET_SHOWING_DESKTOP";
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, std::strlen(name), name), nullptr);
    ASSERT_TRUE(atom);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = root;
    message.type = atom->atom;
    message.data.data32[0] = shown ? 1 : 0;
    std::free(atom);
    xcb_send_event(connection, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    xcb_disconnect(connection);
    desktopShown_ = shown;
    Take(std::chrono::milliseconds(500));
  }

  platform::Point OnMemo(std::string_view definition, std::string_view text) {
    return PointOn(MemoView(), ItemIn(MemoView(), definition, text));
  }

  // What keys do once the button is up: a move of the selection in the memo, a new model, and its
  // closing.
  void ExpectKeysToWork() {
    const ViewNode* memo = &Select("memo");
    Keys("Right");
    EXPECT_NE(MemoView().SelectedNode(), memo) << "An arrow";
    const std::size_t documents = platform::DocumentWindows().size();
    Keys("ctrl+n");
    EXPECT_EQ(platform::DocumentWindows().size(), documents + 1) << "Ctrl+N";
    Keys("ctrl+w");
    EXPECT_EQ(platform::DocumentWindows().size(), documents) << "Ctrl+W";
    // The new model came maximized, and left the others so.
    driver.PickMenu(Command::WindowTile);
  }

  // Nothing is trapped, dragged or dropped, and the pointer shows as it did before the press.
  void ExpectNoGesture(platform::Window pressed, const std::string& memoBefore) {
    EXPECT_FALSE(platform::MouseTrapper());
    EXPECT_EQ(platform::GetCursor(pressed), platform::kArrowCursor);
    EXPECT_EQ(Snapshot(Memo()), memoBefore);
    EXPECT_FALSE(Memo().Journal().CanUndo());
  }

 private:
  std::unique_ptr<SpawnedProgram> other_;
  bool desktopShown_ = false;
};

// Qt hears of no release that lands on another program, and would go on refusing every key.
TEST_F(HeldButtonTest, KeysWorkOnceTheButtonIsUpWhereverItWentUp) {
  const struct {
    const char* how;
    std::function<void(HeldButtonTest&)> holdAndLetGo;
  } cases[] = {
      {"in a dialog that closes",
       [](HeldButtonTest& test) {
         test.driver.OnDialog([&test](DialogDriver& dialog) {
           const platform::Rect client = platform::GetClientRect(dialog.GetWindow());
           test.PressAt(dialog.GetWindow(), {client.left + 8, client.bottom - 8});
           test.Keys("Escape");
         });
         test.driver.PickMenu(Command::Reports);
         test.ReleaseOverTheOtherProgram();
       }},
      {"in a report, with a menu asked for",
       [](HeldButtonTest& test) {
         test.PressIn(OpenReport(test, test.Memo()).GetWindow());
         test.Keys("alt+f");
         test.Keys("Escape");
         test.ReleaseOverTheOtherProgram();
       }},
      {"in a report that hides",
       [](HeldButtonTest& test) {
         test.PressIn(OpenReport(test, test.Memo()).GetWindow());
         test.ShowDesktop(true);
         test.ReleaseOverTheOtherProgram();
         test.ShowDesktop(false);
       }},
  };
  for (const auto& [how, holdAndLetGo] : cases) {
    SCOPED_TRACE(how);
    holdAndLetGo(*this);
    ExpectKeysToWork();
  }
}

TEST_F(HeldButtonTest, NoKeyClosesAWindowUnderTheButton) {
  const platform::Window report = OpenReport(*this, Memo()).GetWindow();
  PressIn(report);
  // Alt+F4 is the desktop's, which asks the frame to close.
  for (const char* keys : {"ctrl+w", "alt+f c", "alt Return c", "alt+F4", "Escape"}) {
    Keys(keys);
    EXPECT_TRUE(platform::IsOpen(report)) << keys;
  }
  EXPECT_FALSE(driver.IsInMenu());
  Xdotool({"mouseup", "1"});

  // Nor while the button holds a menu open, which is a window of its own.
  const platform::Point file = driver.MenuTitleOnScreen(Command::CloseWindow);
  Xdotool({"mousemove", std::to_string(file.x), std::to_string(file.y), "mousedown", "1"});
  ASSERT_TRUE(driver.IsInMenu());
  Keys("c");
  EXPECT_TRUE(platform::IsOpen(report));
  Xdotool({"mouseup", "1"});
  Keys("Escape");

  // Nor under a tree item that is being dragged, which the release then puts back where it was.
  const std::string memoBefore = Snapshot(Memo());
  Select("memo");
  const platform::Point from = OnMemo("header", "from");
  DragFrom(MemoView().GetWindow(), from);
  for (const char* keys : {"ctrl+w", "alt+f c", "Escape"}) {
    Keys(keys);
    EXPECT_TRUE(platform::IsOpen(MemoView().GetWindow())) << keys;
  }
  MoveTo(MemoView().GetWindow(), from);
  Xdotool({"mouseup", "1"});
  EXPECT_EQ(Snapshot(Memo()), memoBefore);

  // Without a button, they close it.
  platform::CloseWindow(report);
  for (const char* keys : {"ctrl+w", "alt+f c", "Escape"}) {
    const platform::Window another = OpenReport(*this, Memo()).GetWindow();
    Keys(keys);
    EXPECT_FALSE(platform::IsOpen(another)) << keys;
  }
}

TEST_F(HeldButtonTest, AGestureEndsWhenItsWindowHides) {
  ShelfControl& grid =
      *ControlOfDialogItem<ShelfControl>(app.Shelf()->GetWindow(), shelf_item::kGrid);
  // A copy of date?, with Ctrl from the press, in the first cell.
  Xdotool({"keydown", "ctrl"});
  DragFrom(MemoView().GetWindow(), OnMemo("header", "date?"));
  MoveTo(grid.GetWindow(), grid.CellRect(0).Center());
  Xdotool({"mouseup", "1", "keyup", "ctrl"});
  ASSERT_FALSE(grid.IsFree(0));
  // The copy left only a mark in the memo's journal.
  Memo().Journal().Undo();
  ASSERT_FALSE(Memo().Journal().CanUndo());

  const std::string memoBefore = Snapshot(Memo());
  const platform::Point memo = OnMemo("memo", "");
  // Each holds on, over the memo's root where something is dragged, and says where it pressed.
  const struct {
    const char* what;
    std::function<platform::Window(HeldButtonTest&)> hold;
  } cases[] = {
      {"a tree item, dragged",
       [&memo](HeldButtonTest& test) {
         test.Select("memo");
         test.DragFrom(test.MemoView().GetWindow(), test.OnMemo("header", "from"));
         test.MoveTo(test.MemoView().GetWindow(), memo);
         return test.MemoView().GetWindow();
       }},
      {"the shelf's zero or one, dragged",
       [&memo](HeldButtonTest& test) {
         const platform::Window source = test.ShelfItem(shelf_item::kZeroOrOne);
         test.DragFrom(source, platform::GetClientRect(source).Center());
         test.MoveTo(test.MemoView().GetWindow(), memo);
         EXPECT_NE(test.Status(), "") << "No refusal shows";
         return source;
       }},
      {"a shelf cell, dragged",
       [&memo, &grid](HeldButtonTest& test) {
         test.DragFrom(grid.GetWindow(), grid.CellRect(0).Center());
         test.MoveTo(test.MemoView().GetWindow(), memo);
         EXPECT_NE(test.Status(), "") << "No refusal shows";
         return grid.GetWindow();
       }},
      {"the status line, pressed",
       [](HeldButtonTest& test) {
         const platform::Window panes =
             DialogDriver(test.app.StatusBar()->GetWindow()).Control(status_bar_item::kPanes);
         test.PressIn(panes);
         return panes;
       }},
  };
  for (const auto& [what, hold] : cases) {
    SCOPED_TRACE(what);
    const platform::Window pressed = hold(*this);
    ASSERT_TRUE(platform::MouseTrapper());
    const std::string shown = Status();
    ShowDesktop(true);
    ReleaseOverTheOtherProgram();
    ShowDesktop(false);
    ExpectNoGesture(pressed, memoBefore);
    EXPECT_FALSE(grid.IsFree(0));
    // A refusal goes with its drag.
    if (shown != "") {
      EXPECT_NE(Status(), shown);
    }

    const platform::Window vehicle = VehicleView().GetWindow();
    const int top = platform::GetScrollPos(vehicle, platform::ScrollBar::Vertical);
    MoveTo(vehicle, platform::GetClientRect(vehicle).Center());
    Xdotool({"click", top == 0 ? "5" : "4"});
    EXPECT_NE(platform::GetScrollPos(vehicle, platform::ScrollBar::Vertical), top) << "The wheel";
    ExpectKeysToWork();
  }
}

}  // namespace
}  // namespace varnolt
