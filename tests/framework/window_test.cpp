/*
 * Follows window objects through creation, events, closing and deletion, and checks that objects
 * and platform windows stay in step. Windows made with NewWindow delete themselves after closing,
 * but not while one of their handlers is running or a WindowGuard holds them. Documents report to
 * the frame, and their destructors write to the same log, so the order of entries shows when an
 * object really died. Scrolling, menus, fonts, templates and quitting are tested the same way,
 * through driver and log.
 */
#include <array>
#include <functional>

#include "fixture.h"
#include "framework/res_dlg_win.h"
#include "model/foundation/format.h"
#include "platform/gui/menu.h"
#include "resources/template_family.h"

namespace varnolt {
namespace {

using platform::ScrollBar;

constexpr Rect kPlace(40, 60, 340, 260);
constexpr int kWindowTemplate = 31000;
constexpr auto kQuestion = static_cast<DialogId>(31001);

const WindowFamily kWindows{[] { return WindowTemplate{kWindowTemplate, {.title = "stored"}}; }};
const DialogFamily kDialogs{[] {
  using namespace platform::templates;
  return Dialog(kQuestion, "Question", Buttons(Ok(), Cancel()));
}};

// Logs its end, and lets a test say what a command does.
class Document : public DocScreenWin {
 public:
  Document(FrameTaskWin& frame, Log& log)
      : DocScreenWin(frame, kPlace, "doc", {.hScrollBar = true, .vScrollBar = true}), log_(log) {}
  ~Document() override { log_.Add("deleted"); }

  void OnCommand(MenuItem item, Modifiers modifiers) override {
    // Without a handler from the test the command goes on to the base class, which passes it to
    // the frame, where it is logged.
    onCommand ? onCommand() : DocScreenWin::OnCommand(item, modifiers);
  }

  std::function<void()> onCommand;

 protected:
  Log& log_;
};

class ListeningDocument : public Document {
 public:
  using Document::Document;

  void OnSize(int width, int height) override { Hear(Format("size %dx%d", width, height)); }
  void OnChar(KeyStroke stroke) override {
    Hear(Format("char %d %d%d", static_cast<int>(stroke.key), stroke.shift, stroke.control));
  }
  void OnMouseDown(const MouseEvent& mouse) override { Hear("down", mouse); }
  void OnMouseUp(const MouseEvent& mouse) override { Hear("up", mouse); }
  void OnMouseDouble(const MouseEvent& mouse) override { Hear("double", mouse); }
  void OnMouseMove(const MouseEvent& mouse) override { Hear("move", mouse); }
  void OnFocusGained() override { Hear("gained"); }
  void OnFocusLost() override { Hear("lost"); }
  void OnTimer(TimerId timer) override { log_.Add("timer", timer); }
  void OnControl(int id, const ControlInfo& /*info*/) override { log_.Add("control", id); }
  long OnHelp(long kind, long topic) override { return kind + topic; }

 private:
  void Hear(const String& entry) { log_.Add(entry.Str()); }
  void Hear(const char* what, const MouseEvent& mouse) {
    // The last two digits are shift and control: "down 3,7 10" is a press at h 3, v 7 with shift
    // held.
    Hear(Format("%s %d,%d %d%d", what, mouse.point.H(), mouse.point.V(), mouse.shift,
                mouse.control));
  }
};

class WindowTest : public FrameworkTest {
 protected:
  template <typename Window = Document>
  Window& Open() {
    auto& window = NewWindow<Window>(frame, log);
    window.CreateNow();
    driver.Settle();
    // Drops the entries made by opening, so a test sees just what it causes itself.
    log.Take();
    return window;
  }
};

TEST_F(WindowTest, EachEventReachesItsOperation) {
  auto& window = Open<ListeningDocument>();
  const std::pair<platform::Event, const char*> cases[] = {
      {{.type = EventType::Size, .size = {500, 300}}, "size 500x300"},
      {{.type = EventType::Focus, .active = false}, "lost"},
      {{.type = EventType::Focus, .active = true}, "gained"},
      {{.type = EventType::MouseDown, .point = {3, 7}, .shift = true}, "down 3,7 10"},
      {{.type = EventType::MouseUp, .point = {4, 8}, .control = true}, "up 4,8 01"},
      {{.type = EventType::MouseMove, .point = {5, 9}}, "move 5,9 00"},
      {{.type = EventType::MouseDouble, .point = {6, 1}}, "double 6,1 00"},
      {{.type = EventType::Char, .key = Key::Up, .control = true}, "char 301 01"},
      {{.type = EventType::Command, .shift = true, .id = 2106}, "shifted command 2106"},
      {{.type = EventType::Control, .id = 12}, "control 12"},
  };
  for (const auto& [event, heard] : cases) {
    EXPECT_EQ(window.DispatchEvent(event), 0);
    EXPECT_THAT(log.Take(), ElementsAre(heard));
  }

  EXPECT_EQ(window.DispatchEvent({.type = EventType::Help, .helpKind = 2, .helpTopic = 40}), 42);
  const TimerId timer = window.SetTimer(50);
  driver.AdvanceTime(50);
  EXPECT_THAT(log.Take(), ElementsAre("timer " + std::to_string(timer)));
}

TEST_F(WindowTest, ADocumentIsCreatedOnceAndReportsToItsController) {
  auto& window = NewWindow<Document>(frame, log);
  EXPECT_FALSE(window.IsCreated());
  EXPECT_EQ(window.GetClientRect(), Rect());

  window.CreateNow();
  // The second call must do nothing, so "added doc" appears once in the log.
  window.CreateNow();
  EXPECT_TRUE(window.IsCreated());
  EXPECT_EQ(window.GetClientRect(), Rect(0, 0, 300, 200));
  EXPECT_EQ(BaseWin::FromWindow(platform::GetFrontWindow()), &window);

  driver.PickMenu(Command::Undo);
  driver.ClickCloseBox(window.GetWindow());
  EXPECT_THAT(log.Take(), ElementsAre("added doc", "command 2105", "removed doc", "deleted"));
}

TEST_F(WindowTest, AWindowThatClosesInItsOwnHandlerLastsUntilTheHandlerReturns) {
  auto& window = Open();
  const platform::Window handle = window.GetWindow();
  window.onCommand = [&] {
    // The window is closed at once, but the object has to last until the handler returns. Its
    // handle is already unbound, so a further event gets kUnboundWindow, and the calls below must
    // be harmless on an object without a window.
    window.SendClose();
    EXPECT_TRUE(window.IsGone());
    EXPECT_EQ(WinEventHandler(handle, {.type = EventType::Close}), kUnboundWindow);
    window.SetTitle("too late");
    window.DrawRect(kPlace);
    log.Add("returning");
  };
  driver.PickMenu(Command::Undo);
  EXPECT_THAT(log.Take(), ElementsAre("removed doc", "returning", "deleted"));
}

TEST_F(WindowTest, AHandlerLearnsThatItsWindowClosedUnderAModalDialog) {
  auto& window = Open();
  window.onCommand = [&] {
    EXPECT_EQ(RunDialog(kQuestion), EndCode::Ok);
    log.Add(window.IsGone() ? "gone" : "still there");
  };
  driver.OnDialog([&](DialogDriver& dialog) {
    // The document closes while its own command handler waits in RunDialog. The handler may still
    // ask IsGone afterwards, because deletion waits for it to return.
    window.Close();
    dialog.Ok();
  });
  driver.PickMenu(Command::Undo);
  EXPECT_THAT(log.Take(), ElementsAre("removed doc", "gone", "deleted"));
}

TEST_F(WindowTest, AGuardHoldsAClosedWindowAndAReferenceLetsGo) {
  auto& window = Open();
  const WindowRef<Document> reference = &window;
  {
    const WindowGuard guard(window);
    EXPECT_FALSE(guard.IsGone());
    EXPECT_EQ(reference.Get(), &window);

    // Closing the frame takes both the document and the waiting dialog down, so RunDialog answers
    // Cancel. The guard keeps the object alive until its scope ends, while the reference turns
    // empty as soon as the window is gone. The fixture closes the frame again later, which must do
    // no harm.
    driver.OnDialog([&](DialogDriver&) { frame.Close(); });
    EXPECT_EQ(RunDialog(kQuestion), EndCode::Cancel);
    EXPECT_TRUE(guard.IsGone());
    EXPECT_FALSE(reference);
    EXPECT_THAT(log.Take(), ElementsAre("removed doc"));
  }
  EXPECT_THAT(log.Take(), ElementsAre("deleted"));
}

TEST_F(WindowTest, AnObjectOnTheStackTakesItsOpenWindowWithIt) {
  platform::Window handle;
  {
    Document window(frame, log);
    window.CreateNow();
    handle = window.GetWindow();
    // Release must not delete an object it did not allocate: "deleted" is logged once, by the end
    // of the scope. Destroying an open document also leaves no "removed doc" entry.
    WindowAllocator::Release(window);
  }
  EXPECT_FALSE(platform::IsOpen(handle));
  EXPECT_THAT(log.Take(), ElementsAre("added doc", "deleted"));
}

TEST_F(WindowTest, ByDefaultOnlyPagesScroll) {
  const platform::Window window = Open().GetWindow();
  // With a range of 5 to 100 and a proportion of 20, a page moves by 18: 30 goes to 48 or 12. The
  // position stays between 5 and 100 - 20 = 80, so 70 stops at 80 and 15 stops at 5. Lines and the
  // thumb change nothing unless a class handles them.
  const struct {
    int from;
    ScrollAction action;
    int to;
  } cases[] = {{30, ScrollAction::PageDown, 48}, {70, ScrollAction::PageDown, 80},
               {30, ScrollAction::PageUp, 12},   {15, ScrollAction::PageUp, 5},
               {30, ScrollAction::LineDown, 30}, {30, ScrollAction::Thumb, 30}};
  for (const ScrollBar bar : {ScrollBar::Horizontal, ScrollBar::Vertical}) {
    platform::SetScrollRange(window, bar, {5, 100});
    platform::SetScrollProportion(window, bar, 20);
    for (const auto& [from, action, to] : cases) {
      platform::SetScrollPos(window, bar, from);
      driver.Scroll(window, bar, action, 60);
      EXPECT_EQ(platform::GetScrollPos(window, bar), to);
    }
  }
}

TEST_F(WindowTest, MenuItemsBelongToTheirWindow) {
  auto& window = Open();
  MenuItem(window, Command::Undo).Enable(false);
  MenuItem(window, Command::Redo).Check(true);
  MenuItem(window, Command::Redo).SetText("Again");
  EXPECT_FALSE(driver.IsMenuEnabled(Command::Undo));
  EXPECT_TRUE(driver.IsMenuChecked(Command::Redo));
  EXPECT_EQ(driver.MenuText(Command::Redo), "Again");
  // The frame has a menu of its own, so disabling the document's item leaves this one enabled.
  EXPECT_TRUE(platform::IsMenuItemEnabled(frame.GetWindow(), Command::Undo));
}

TEST_F(WindowTest, AFontEventSetsTheFontAndACloneHandsItOn) {
  auto& window = Open();
  const Font font{platform::FontFamily::Serif, platform::FontStyle::Bold, 9};
  window.DispatchEvent({.type = EventType::Font, .font = font});
  EXPECT_EQ(window.GetDrawTools().font, font);
  EXPECT_EQ(platform::GetMenuFont(window.GetWindow()), font);

  auto& second = Open();
  {
    // The clone is attached to second's window and passes the font of the first on to it. When the
    // clone is destroyed, that window must stay open.
    const DocScreenWin clone(window, second.GetWindow());
    EXPECT_TRUE(clone.IsCreated());
  }
  EXPECT_EQ(second.GetDrawTools().font, font);
  EXPECT_FALSE(second.IsGone());
}

TEST_F(WindowTest, WindowsAreMadeFromTemplates) {
  NewWindow<DocScreenWin>(frame, kWindowTemplate).CreateNow();
  EXPECT_THAT(log.Take(), ElementsAre("added stored"));

  ScreenWin window;
  EXPECT_FALSE(window.CreateFromResource(kWindowTemplate - 1));
  EXPECT_FALSE(window.LoadResource(kWindowTemplate - 1));
  // A template that does not exist just gives false; creating without a loaded definition also
  // raises the assertion.
  EXPECT_FALSE(window.CreateFromDef());
  EXPECT_THAT(TakeAssertions(), ElementsAre(Assertion::WindowWithoutDefinition));

  ASSERT_TRUE(window.LoadResource(kWindowTemplate));
  EXPECT_TRUE(window.CreateFromDef());
  EXPECT_EQ(window.GetTitle(), "stored");
}

TEST_F(WindowTest, AnObjectRefusesASecondWindow) {
  auto& window = Open();
  // Loads a definition first, so that CreateFromDef is refused because of the existing window and
  // not for lack of a definition.
  window.LoadResource(kWindowTemplate);
  EXPECT_FALSE(window.Create({}));
  EXPECT_FALSE(window.CreateFromResource(kWindowTemplate));
  EXPECT_FALSE(window.CreateFromDef());
  EXPECT_EQ(platform::DocumentWindows().size(), 1U);

  window.DispatchEvent({.type = EventType::Create});
  window.DispatchEvent({.type = EventType::Quit});
  // Open has already emptied the log, so this entry comes from the calls above and not from the
  // opening.
  EXPECT_THAT(log.Take(), ElementsAre("added doc"));
  EXPECT_THAT(TakeAssertions(),
              ElementsAre(Assertion::WindowExists, Assertion::ResourceWindowExists,
                          Assertion::DefinedWindowExists, Assertion::CreatedTwice,
                          Assertion::ScreenWinQuit));
}

TEST_F(WindowTest, TheTaskAgreesToQuitAndTakesItsDocumentsAlong) {
  Open();
  // A query merely asks whether quitting is agreed to, so the frame must stay open. RequestQuit
  // then really closes it, and the document goes with it.
  frame.DispatchEvent({.type = EventType::Quit, .query = true});
  EXPECT_FALSE(frame.IsGone());

  EXPECT_TRUE(platform::RequestQuit());
  EXPECT_TRUE(frame.IsGone());
  EXPECT_THAT(log.Take(), ElementsAre("removed doc", "deleted"));
}

TEST(TaskWinTest, WithoutAConfigurationTheTaskIsNamedAfterTheProgram) {
  platform::Driver driver;
  TaskWin task;
  // Asking for the name before Run has supplied one raises an assertion.
  task.GetAppName();
  EXPECT_THAT(driver.TakeAssertions(), ElementsAre(10001));

  std::string name = "tool";
  std::array arguments{name.data()};
  // Registered before Run, which returns after the task's window is closed. The callback has to
  // close it, or the test would not end.
  driver.OnRunning([&] {
    EXPECT_EQ(task.GetTitle(), "tool");
    EXPECT_EQ(task.GetAppName(), "tool");
    driver.ClickCloseBox(task.GetWindow());
  });
  task.Run(1, arguments.data());
  EXPECT_TRUE(task.IsGone());
}

}  // namespace
}  // namespace varnolt
