/*
 * Checks windows from the outside: each test opens documents inside the task window, acts as a
 * user through the driver or as a program through the window functions, and compares the logged
 * events and the resulting state. Most expected rectangles and positions follow from the fixture's
 * 900 by 700 client area and the two document rectangles below. Dialog answers and callbacks are
 * set up before the call that shows the dialog, because the test body cannot act while that call
 * is waiting. The last test does without the fixture and its driver, and lets Run last until the
 * window closes.
 */
#include <cstdlib>
#include <random>

#include "platform/gui/clipboard.h"
#include "platform/gui/gui_fixture.h"
#include "platform/gui/menu.h"
#include "support/window/display.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

// Both rectangles are 300 by 200 and they do not overlap, so either document can be clicked
// whichever is in front. Their left edges are 400 apart.
constexpr Rect kLeft{20, 40, 320, 240};
constexpr Rect kRightSide{420, 40, 720, 240};

class WindowTest : public GuiTest {
 protected:
  // Gives the window with true for a focus gained and false for one lost.
  auto TakeFocus() {
    return Take(EventType::Focus,
                [](const Heard& heard) { return std::pair(heard.window, heard.event.active); });
  }
};

TEST_F(WindowTest, ADocumentGetsItsRectangleAndItsEventsInOrder) {
  // Drops what the task window heard during SetUp, so the list below starts with the document's
  // Create.
  log.clear();
  // This runs for every event the document hears, so the size must be right from Create through to
  // Destroy.
  const Window window = OpenDocument("One [*]", kLeft, [](Window self, const Event&) {
    EXPECT_EQ(GetClientRect(self).GetSize(), kLeft.GetSize());
  });
  // The client rectangle starts at its own origin, {0, 0, 300, 200}, and only the translation
  // brings back {20, 40, 320, 240}.
  EXPECT_EQ(TranslateRect(window, TaskWindow(), GetClientRect(window)), kLeft);
  EXPECT_EQ(GetClientRect(TaskWindow()), (Rect{0, 0, 900, 700}));
  EXPECT_EQ(GetTitle(window), "One [*]");

  // The close box only sends Close. The handler does nothing with it, so the window stays open
  // until CloseWindow, which adds the last Focus and Destroy.
  driver.ClickCloseBox(window);
  ASSERT_TRUE(IsOpen(window));
  CloseWindow(window);
  std::vector<EventType> types;
  for (const Heard& heard : log) types.push_back(heard.event.type);
  using enum EventType;
  EXPECT_THAT(types, ElementsAre(Create, Size, Focus, Update, Close, Focus, Destroy));

  // A handle may outlive its window: calls on it must do no harm, dispatching gives -1 and the
  // rectangle is empty.
  SetTitle(window, "closed");
  CanvasOf(window).DrawText({}, "closed");
  EXPECT_EQ(DispatchEvent(window, {}), -1);
  EXPECT_EQ(GetClientRect(window), Rect{});
}

TEST_F(WindowTest, TheFocusFollowsActivationButNotMenusOrDialogs) {
  const Window one = OpenDocument("One", kLeft);
  const Window two = OpenDocument("Two", kRightSide);
  // The window that loses the focus hears of it before the one that gains it.
  EXPECT_THAT(TakeFocus(), ElementsAre(Pair(one, true), Pair(one, false), Pair(two, true)));
  driver.Click(one);
  EXPECT_THAT(TakeFocus(), ElementsAre(Pair(two, false), Pair(one, true)));

  driver.PickMenu(kNew);
  // Arranged before Note, which shows the dialog it answers.
  driver.AnswerDialog();
  Note("Hello");
  driver.Settle();
  EXPECT_THAT(TakeFocus(), IsEmpty());
  EXPECT_THAT(DocumentWindows(), ElementsAre(one, two));

  // Closing a maximized document hands on both the focus and the maximized state, though two was
  // never maximized itself.
  driver.Maximize(one);
  CloseWindow(one);
  driver.Settle();
  EXPECT_THAT(TakeFocus(), ElementsAre(Pair(one, false), Pair(two, true)));
  EXPECT_TRUE(IsMaximized(two));
}

TEST_F(WindowTest, AWindowMayCloseInsideItsOwnHandlerAndUnderADialog) {
  const Window window = OpenDocument("One", kLeft, [](Window self, const Event& event) {
    if (event.type != EventType::MouseDown) return;
    // The reference is taken before the window closes and used after the dialog, so the canvas has
    // to last until the handler returns.
    Canvas& canvas = CanvasOf(self);
    TrapMouse(self);
    SetTimer(self, 10);
    CloseWindow(self);
    Note("Closed");
    canvas.Clear(kRed);
  });
  driver.AnswerDialog();
  driver.Click(window);
  EXPECT_FALSE(IsOpen(window));
  // Closing has to give up the mouse trap and the timer that the handler had just set.
  EXPECT_FALSE(MouseTrapper());
  EXPECT_EQ(driver.RunningTimers(), 0);
}

TEST_F(WindowTest, HoweverDocumentsAreShuffledExactlyTheFrontOneHasTheFocus) {
  Window focused;
  const EventHandler handler = [&focused](Window self, const Event& event) {
    if (event.type == EventType::Close) CloseWindow(self);
    if (event.type == EventType::Focus) {
      // A gain is right only when no window has the focus, and a loss only for the window that has
      // it. Two gains in a row, or a loss reported to the wrong window, fail here.
      EXPECT_EQ(focused, event.active ? Window{} : self);
      focused = event.active ? self : Window{};
    }
    return 0L;
  };
  // The fixed seed makes a failing step come up again on the next run.
  std::mt19937 random(1);
  for (int step = 0; step < 300 && !HasFailure(); ++step) {
    const std::vector<Window> open = DocumentWindows();
    const Window some = open.empty() ? Window{} : open[random() % open.size()];
    // With no document open the action is forced to 0, which creates one, so the cases that need a
    // window always have one. Otherwise the range is 0 to 8, and 8 falls to the default case.
    const unsigned action = some ? random() % 9 : 0;
    SCOPED_TRACE(testing::Message() << "step " << step << ", action " << action);
    switch (action) {
      case 0:
      case 1: CreateWindow({.style = {.maximized = random() % 2 == 0}}, handler); break;
      // This closes by way of the handler's Close branch, while the next case closes directly.
      case 2: driver.ClickCloseBox(GetFrontWindow()); break;
      case 3: CloseWindow(some); break;
      case 4: SetFrontWindow(some); break;
      case 5: driver.Maximize(some); break;
      case 6: driver.Iconize(some); break;
      case 7: driver.Restore(some); break;
      default: driver.PickMenu(random() % 2 == 0 ? kTileTag : kCascadeTag);
    }
    // Focus changes may still be pending after the action, so they are let through before the
    // comparison.
    driver.Settle();
    EXPECT_EQ(focused, GetFrontWindow());
    EXPECT_EQ(DocumentWindows().empty(), !focused);
  }
  // The handler holds a reference to the local `focused`, so the windows must be gone before this
  // function returns.
  driver.CloseAll();
}

TEST_F(WindowTest, ClosingTheTaskWindowDestroysWhatItOwnsFirst) {
  const Window task = TaskWindow();
  const Window one = OpenDocument("One", kLeft);
  const Window two = OpenDocument("Two", kRightSide);
  CloseWindow(task);
  // Documents go in reverse order of opening, and the task window last.
  EXPECT_THAT(Take(EventType::Destroy, [](const Heard& heard) { return heard.window; }),
              ElementsAre(two, one, task));
  // Once the task window is gone no window can be created, and the result is a null handle.
  EXPECT_FALSE(CreateWindow({}, Logger()));
}

TEST_F(WindowTest, RunWaitsForTheTaskWindowWhichMayAgreeToQuit) {
  // Ends the task that SetUp started, so that the Run below can start one with its own handler.
  driver.CloseAll();
  bool agrees = false;
  driver.OnRunning([&] {
    // The handler ignores Quit while agrees is false, and no answer counts as a refusal.
    EXPECT_FALSE(RequestQuit());
    agrees = true;
    EXPECT_TRUE(RequestQuit());
    EXPECT_FALSE(TaskWindow());
  });
  platform::Run(Config(), Logger([&](Window self, const Event& event) {
                  // Quit comes in two steps: with query set it asks, and QuitOk consents; without
                  // it the window is to close.
                  if (event.type == EventType::Quit && agrees)
                    event.query ? QuitOk() : CloseWindow(self);
                }));
  // Shows that the callback ran at all; without this, its checks could be skipped unnoticed.
  EXPECT_TRUE(agrees);
}

TEST_F(WindowTest, EachWindowHasItsOwnMenuStateAndTheFrontOneGetsTheCommands) {
  // Config names only File, Edit and Help; the Window menu is added before Help.
  EXPECT_THAT(driver.MenuTitles(), ElementsAre("&File", "&Edit", "&Window", "&Help"));
  // This changes the task window's state alone. The documents opened next start from Config, where
  // New is enabled.
  EnableMenuItem(TaskWindow(), kNew, false);
  EXPECT_FALSE(driver.IsMenuEnabled(kNew));
  const Window one = OpenDocument("One", kLeft);
  const Window two = OpenDocument("Two", kRightSide);
  CheckMenuItem(one, kCut, false);
  SetMenuText(one, kCut, "Snip");
  EXPECT_TRUE(driver.IsMenuEnabled(kNew));

  // Two is in front, so it gets the commands, and its Cut is still checked although one's is not.
  driver.PickMenu(kCut);
  driver.PickMenu(kRight);
  EXPECT_TRUE(driver.IsMenuChecked(kCut));
  EXPECT_THAT(Take(EventType::Command,
                   [](const Heard& heard) { return std::pair(heard.window, heard.event.id); }),
              ElementsAre(Pair(two, kCut), Pair(two, kRight)));

  // Alt+W opens the Window menu and 1 picks the first document in it, which brings one forward
  // along with its own menu state.
  driver.Press(Alt('w'));
  driver.Press('1');
  EXPECT_EQ(GetFrontWindow(), one);
  EXPECT_FALSE(driver.IsMenuChecked(kCut));
  EXPECT_EQ(driver.MenuText(kCut), "Snip");
  CloseWindow(one);
  CloseWindow(two);
  // With no documents left the menu shows the task window's state again, where New was disabled
  // above.
  EXPECT_THAT(driver.EnabledMenuTags(), testing::Not(testing::Contains(kNew)));
}

TEST_F(WindowTest, KeysAreAcceleratorsOrCharacters) {
  OpenDocument("One", kLeft);
  // Five strokes give four commands: Ctrl+S gives none because Save is grayed. Letter case does
  // not matter, Shift+'+' matches the plain '+' entry, and Escape gives kKeyOnly, the first of its
  // two entries.
  for (const KeyStroke stroke :
       {Ctrl('n'), Ctrl('s'), Alt(Key::Right), Shift('+'), KeyStroke(Key::Escape)}) {
    driver.Press(stroke);
  }
  EXPECT_THAT(TakeIds(EventType::Command), ElementsAre(kNew, kRight, kExpand, kKeyOnly));

  // None of these is in the accelerator table; Right alone, for one, is not Alt+Right. Each must
  // arrive as one Char event from which the same stroke can be rebuilt.
  for (const KeyStroke stroke : {KeyStroke(Key::Right), Ctrl(Key::PageDown), Ctrl('q'),
                                 KeyStroke('R'), KeyStroke(Key::LineEnd), KeyStroke(Key::F3)}) {
    driver.Press(stroke);
    const auto heard = Take(EventType::Char, [](const Heard& one) {
      return one.event.control ? Ctrl(one.event.key) : KeyStroke(one.event.key);
    });
    EXPECT_THAT(heard, ElementsAre(stroke));
  }

  // While a dialog is up its keys are its own: neither stroke may reach the accelerators behind
  // it.
  driver.OnDialog([](DialogDriver& dialog) {
    dialog.Press(Ctrl('n'));
    dialog.Press(Key::Escape);
  });
  Note("Mine");
  EXPECT_THAT(TakeIds(EventType::Command), IsEmpty());
}

TEST_F(WindowTest, TheWindowMenuTilesOverlapsAndArrangesIcons) {
  // The area is 900 wide and 600 high, the figures checked after tiling.
  SetDocumentArea({0, 50, 900, 650});
  const Window one = OpenDocument("One", kLeft);
  const Window two = OpenDocument("Two", kLeft);
  // Tiling has to take a maximized document out of that state first, or the widths would not add
  // up to 900.
  driver.Maximize(two);
  driver.PickMenu(kTileTag);
  EXPECT_EQ(GetOuterRect(one).Width() + GetOuterRect(two).Width(), 900);
  EXPECT_NE(GetOuterRect(one).left, GetOuterRect(two).left);
  EXPECT_EQ(GetOuterRect(two).Height(), 600);

  driver.PickMenu(kCascadeTag);
  const int step = GetSystemMetrics().cascadeStep.height;
  // Equal rectangles but for the move, so the sizes match too. The step's height serves for both
  // directions.
  EXPECT_EQ(GetOuterRect(two), GetOuterRect(one).Moved({step, step}));

  driver.Iconize(one);
  // The area is now 400 high, and the icon's bottom edge is measured from the area's top: 450 - 50
  // = 400.
  SetDocumentArea({0, 50, 900, 450});
  driver.PickMenu(kArrangeIconsTag);
  EXPECT_EQ(GetOuterRect(one).bottom, 400);
  // The Window menu's own entries are carried out without telling the documents.
  EXPECT_THAT(TakeIds(EventType::Command), IsEmpty());
}

// A drag from a document's icon lets go over Move on the menu that the icon opens.
TEST_F(WindowTest, MovingADocumentFromItsOwnMenuLastsUntilAClick) {
  const Window one = OpenDocument("One", kLeft);
  // Points are relative to the client area, so a y of -21 lies above it, in the caption.
  driver.BeginDrag(one, {18, -21}, one, {18, 32});
  driver.Drop();
  ASSERT_TRUE(driver.IsMovingADocument());
  driver.Click(one, {40, 40});
  EXPECT_FALSE(driver.IsMovingADocument());
  // A command that gets through shows that the move no longer holds the mouse or the keyboard.
  driver.PickMenu(kCut);
  EXPECT_THAT(TakeIds(EventType::Command), ElementsAre(kCut));
}

// Escape belongs to a move or a size while one lasts: it ends that, and puts the window back.
TEST_F(WindowTest, EscapeCallsOffAMoveOrASizeFromTheDocumentsOwnMenu) {
  const Window one = OpenDocument("One", kLeft);
  const Rect before = GetOuterRect(one);
  // Move, then Size: one keeps the size, the other the corner.
  for (const auto& [item, moves] :
       {std::pair(Point{18, 32}, true), std::pair(Point{18, 52}, false)}) {
    driver.BeginDrag(one, {18, -21}, one, item);
    driver.Drop();
    ASSERT_TRUE(driver.IsMovingADocument());
    driver.MouseMove(one, {200, 150});
    const Rect followed = GetOuterRect(one);
    EXPECT_NE(followed, before);
    // For Move the size stays and the corner changes; for Size it is the other way round.
    // Comparing with `moves` covers both with one pair of checks.
    EXPECT_EQ(followed.GetSize() == before.GetSize(), moves);
    EXPECT_EQ(followed.TopLeft() == before.TopLeft(), !moves);
    driver.Press(Key::Escape);
    ASSERT_TRUE(IsOpen(one));
    EXPECT_FALSE(driver.IsMovingADocument());
    EXPECT_EQ(GetOuterRect(one), before);
  }
  // The Escapes that ended the move and the size must not also count as the accelerator; the next
  // one, with neither going on, does.
  EXPECT_THAT(TakeIds(EventType::Command), IsEmpty());
  driver.Press(Key::Escape);
  EXPECT_THAT(TakeIds(EventType::Command), ElementsAre(kKeyOnly));
}

// Qt takes a move onto a submenu's entry for no move when the desktop's pointer, which Move on a
// document's own menu puts in the middle of its caption, is at hand; then only a timer opens it.
TEST_F(WindowTest, ASubmenuMayOpenLate) {
  const Window one = OpenDocument("One", {47, 37, 147, 137});
  driver.BeginDrag(one, {18, -21}, one, {18, 32});
  driver.Drop();
  driver.Click(one, {40, 40});
  // Right is inside the Insert submenu of Edit, so picking it needs that submenu to have opened.
  driver.PickMenu(kRight);
  EXPECT_THAT(TakeIds(EventType::Command), ElementsAre(kRight));
}

TEST_F(WindowTest, AnIconizedDocumentPassesTheFrontToAnOpenOne) {
  const Window one = OpenDocument("One", kLeft);
  const Window two = OpenDocument("Two", kRightSide);
  driver.Iconize(two);
  EXPECT_EQ(GetFrontWindow(), one);
  // No open document is left to take over, so one stays in front although it is an icon.
  driver.Iconize(one);
  EXPECT_EQ(GetFrontWindow(), one);
  EXPECT_TRUE(IsIconized(two));
}

TEST_F(WindowTest, ATrappedMouseReportsAcrossWindowsWithItsOwnCursor) {
  const Cursor cursor{kRedSquare, {1, 1}};
  const Window other = OpenDocument("Two", kRightSide);
  const Window window = OpenDocument("One", kLeft);
  SetCursor(window, cursor);
  TrapMouse(window);
  // The pointer is over the other document throughout, yet the trapping window hears the events
  // and its cursor shows.
  driver.BeginDrag(other, {5, 5}, other, {10, 20}, {.control = true});
  EXPECT_EQ(driver.ShownCursor(), cursor);
  driver.Drop({.control = true});
  const Heard up = log.back();
  EXPECT_EQ(up.window, window);
  EXPECT_EQ(up.event.type, EventType::MouseUp);
  // The point is in the trapping window's coordinates: x is 10 + 420 - 20 = 410, and y stays 20
  // because both tops are at 40.
  EXPECT_EQ(up.event.point, (Point{410, 20}));
  EXPECT_TRUE(up.event.control);

  ReleaseMouse();
  EXPECT_EQ(driver.ShownCursor(), kArrowCursor);
  // Puts the pointer in place first, so that the move it causes is cleared from the log and only
  // the clicks remain.
  driver.MouseMove(window, {7, 7});
  log.clear();
  driver.DoubleClick(window, {7, 7});
  std::vector<EventType> types;
  for (const Heard& heard : log) types.push_back(heard.event.type);
  using enum EventType;
  // The second press comes as MouseDouble instead of another MouseDown.
  EXPECT_THAT(types, ElementsAre(MouseDown, MouseUp, MouseDouble, MouseUp));
}

TEST_F(WindowTest, ScrollBarsAskAndMoveOnlyWhenTold) {
  using enum ScrollAction;
  const Window window = OpenDocument("One", kLeft);
  SetScrollRange(window, ScrollBar::Vertical, {0, 1000});
  // A thumb of 100 in a range to 1000 can go no further than 900, so the 950 asked for below is
  // reported as 900.
  SetScrollProportion(window, ScrollBar::Vertical, 100);
  SetScrollPos(window, ScrollBar::Vertical, 400);
  for (const ScrollAction action : {LineUp, LineDown, PageUp, PageDown, Thumb}) {
    driver.Scroll(window, ScrollBar::Vertical, action, 950);
  }
  const auto scroll = [](const Heard& heard) {
    return std::pair(heard.event.scroll.action, heard.event.scroll.position);
  };
  // Only the thumb actions carry a position; the others report 0. Letting go of the thumb gives a
  // ThumbTrack before the final Thumb.
  EXPECT_THAT(Take(EventType::VScroll, scroll),
              ElementsAre(Pair(LineUp, 0), Pair(LineDown, 0), Pair(PageUp, 0), Pair(PageDown, 0),
                          Pair(ThumbTrack, 900), Pair(Thumb, 900)));
  // The bar only reports. It stays at 400 because no handler calls SetScrollPos.
  EXPECT_EQ(GetScrollPos(window, ScrollBar::Vertical), 400);

  // One notch gives two line events, and Shift turns them to the horizontal bar.
  SetWheelLines(window, 2);
  driver.Wheel(window, 1);
  EXPECT_THAT(Take(EventType::VScroll, scroll), ElementsAre(Pair(LineDown, 0), Pair(LineDown, 0)));
  driver.Wheel(window, -1, {.shift = true});
  EXPECT_THAT(Take(EventType::HScroll, scroll), ElementsAre(Pair(LineUp, 0), Pair(LineUp, 0)));
}

TEST_F(WindowTest, EachDocumentShowsItsOwnIconOrElseTheProgramsOne) {
  static constexpr Picture kGreen{
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16">
           <rect width="16" height="16" fill="#0f0"/>
         </svg>)"};
  const auto open = [this](Picture icon) {
    return CreateWindow({.title = "doc", .clientRect = {0, 0, 200, 100}, .icon = icon}, Logger());
  };
  const Window green = open(kGreen);
  const Window plain = open({});
  EXPECT_EQ(driver.IconColor(green), Color::FromRgb(0x00FF00));
  // Blue stands for kRedSquare, the icon in Config, whose right half is blue. An empty picture
  // falls back to it.
  EXPECT_EQ(driver.IconColor(plain), kBlue);
  EXPECT_EQ(driver.IconColor(TaskWindow()), kBlue);
}

TEST_F(WindowTest, TimersRepeatUntilKilled) {
  const TimerId fast = SetTimer(TaskWindow(), 100);
  const TimerId slow = SetTimer(TaskWindow(), 250);
  driver.AdvanceTime(300);
  // Fast is due at 100, 200 and 300 and slow at 250, which gives this order.
  EXPECT_THAT(TakeIds(EventType::Timer), ElementsAre(fast, fast, slow, fast));
  KillTimer(fast);
  // Time goes on from 300 to 500. Slow is due at 500, and the killed timer's 400 and 500 must not
  // come.
  driver.AdvanceTime(200);
  EXPECT_THAT(TakeIds(EventType::Timer), ElementsAre(slow));
}

TEST_F(WindowTest, TheBackgroundIsTiledFromTheCornerOrTheMiddle) {
  SetDocumentArea({0, 30, 96, 200});
  SetBackground(kRedSquare);
  // Tiles start at the area's left edge, so x = 16 is the first, red column of the second tile.
  // The row above, y = 29, is outside the area.
  EXPECT_EQ(driver.Pixel(TaskWindow(), {16, 30}), kRed);
  EXPECT_EQ(driver.Pixel(TaskWindow(), {16, 29}), kButtonFace);
  SetBackground(kRedSquare, TileOrigin::Center);
  // The area's middle is x = 48, and a 16 wide tile centred there starts at 40 with red. Column 39
  // is the last, blue one of the tile before.
  EXPECT_EQ(driver.Pixel(TaskWindow(), {40, 30}), kRed);
  EXPECT_EQ(driver.Pixel(TaskWindow(), {39, 30}), kBlue);
}

TEST_F(WindowTest, TheSplashIsCentredAndDialogsStandOverTheMiddleOfTheFrame) {
  const Window splash = CreateSplash(kRedSquare);
  // The splash is 16 by 16, so its corner is 8 up and 8 left of the screen's middle.
  EXPECT_EQ(TranslateRect(splash, ScreenWindow(), GetClientRect(splash)),
            Rect::At(GetClientRect(ScreenWindow()).Center() - Point{8, 8}, {16, 16}));
  const Rect splashPlace = GetOuterRect(splash);
  driver.OnDialog([&](DialogDriver& dialog) {
    const Point off =
        GetOuterRect(dialog.GetWindow()).Center() - GetOuterRect(TaskWindow()).Center();
    EXPECT_LE(std::abs(off.x), 1);  // a middle between two pixels
    EXPECT_LE(std::abs(off.y), 1);
    EXPECT_EQ(GetOuterRect(splash), splashPlace);  // nowhere near it
    dialog.Ok();
  });
  Note("Welcome");
}

TEST_F(WindowTest, TheSplashGivesWayToADialogOverIt) {
  const Rect screen = GetClientRect(ScreenWindow());
  // Keeps the frame around the middle of the screen, so that a dialog over it would cover the
  // splash there.
  MoveWindow(TaskWindow(), screen.Inset(200, 200));
  const Window splash = CreateSplash(kRedSquare);
  driver.OnDialog([&](DialogDriver& dialog) {
    const Rect place = GetOuterRect(dialog.GetWindow());
    // A dialog over half the screen high cannot fit below a splash in the middle, so these checks
    // hold together only if the splash has moved up. On a screen 1000 high, a splash left at 492
    // to 508 leaves 492 below it, less than the dialog needs.
    EXPECT_GT(place.Height(), screen.Height() / 2);
    EXPECT_LE(place.bottom, screen.bottom);
    EXPECT_GT(place.top, GetOuterRect(splash).bottom);
    dialog.Ok();
  });
  Note("Tall" + std::string(50, '\n') + "note");
}

TEST_F(WindowTest, ADialogGoesBelowATallSplashOrInFrontOfIt) {
  constexpr Picture kTallSplash{
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="400" height="700"/>)"};
  const Rect screen = GetClientRect(ScreenWindow());
  struct Case {
    std::string note;
    bool fitsBelow;
    bool putOnTheSplash;  // by the program, before it shows, as a page where the one before stood
  };
  // A short note goes below the splash even if the program put it on top; a tall one has no room
  // there and must stand in front.
  for (const Case& c : {Case{"Short", true, false}, Case{"Short", true, true},
                        Case{"Tall" + std::string(50, '\n') + "note", false, false},
                        Case{"Tall" + std::string(50, '\n') + "note", false, true}}) {
    SCOPED_TRACE(c.note + (c.putOnTheSplash ? ", put on the splash" : ""));
    const Window splash = CreateSplash(kTallSplash);
    // Both callbacks refer to locals of this round, so the dialog has to be over before the round
    // ends.
    driver.OnDialog([&](DialogDriver& dialog) {
      const Rect place = GetOuterRect(dialog.GetWindow());
      EXPECT_LE(place.bottom, screen.bottom);
      EXPECT_EQ(place.top > GetOuterRect(splash).bottom, c.fitsBelow);
      // The splash stays on top of other windows, so a dialog that overlaps it needs the same to
      // be seen.
      EXPECT_EQ(driver.StaysOnTop(dialog.GetWindow()), !c.fitsBelow);
      EXPECT_TRUE(driver.StaysOnTop(splash));
      CloseWindow(splash);  // and the dialog stays above no other program's windows
      EXPECT_FALSE(driver.StaysOnTop(dialog.GetWindow()));
      EXPECT_TRUE(IsVisible(dialog.GetWindow()));
      dialog.Ok();
    });
    using namespace templates;
    const DialogTemplate note = Dialog(1, "Note", Column(Paragraph(c.note), Buttons(Ok())));
    CreateDialog(note, Modality::Modal, [&](Window self, const Event& event) {
      if (event.type == EventType::Create && c.putOnTheSplash) {
        const Size size = GetClientRect(self).GetSize();
        const Point middle = GetOuterRect(splash).Center();
        MoveWindow(self, Rect::At(middle - Point{size.width / 2, size.height / 2}, size));
      }
      // The OK button arrives as a Control event; the dialog closes only because this handler does
      // it.
      if (event.type == EventType::Control || event.type == EventType::Close) CloseWindow(self);
      return 0L;
    });
  }
}

TEST_F(WindowTest, TheClipboardCarriesBytesAndOpensOnce) {
  // Zeros at both ends and a carriage return with a line feed show that the data is neither cut at
  // a zero nor converted as text.
  const std::vector<std::uint8_t> bytes{0, 255, 13, 10, 0};
  const Clipboard clipboard;
  EXPECT_EQ(clipboard.Get("ONE"), std::nullopt);
  ASSERT_TRUE(clipboard.Put("ONE", bytes));
  EXPECT_EQ(clipboard.Get("ONE"), bytes);
  // The temporary object cannot open the clipboard while the first one still holds it.
  EXPECT_FALSE(Clipboard().Put("TWO", bytes));
  ASSERT_TRUE(clipboard.Put("TWO", bytes));
  // Putting a new format replaces the whole contents, so the earlier one is gone.
  EXPECT_FALSE(Clipboard::Has("ONE"));
}

TEST(RunTest, WithoutADriverAPlainFrameIsPaintedAndItsTimersTick) {
  // There is no fixture here, so the display has to be set up before Run.
  ConnectTestDisplay();
  Rect painted;
  int ticks = 0;
  platform::Run({.clientRect = {50, 50, 350, 250}, .documentArea = false},
                [&](Window self, const Event& event) {
                  if (event.type == EventType::Update) {
                    painted = event.area;
                    // Starts the timer through a posted call instead of inside the paint handler;
                    // self is copied, as the call may run after this event is over.
                    PostCall([self] { SetTimer(self, 1); });
                  }
                  // Ticks are counted for Timer events only, since the && stops before the
                  // increment for others. Closing at the second lets Run return.
                  if (event.type == EventType::Timer && ++ticks == 2) CloseWindow(self);
                  return 0L;
                });
  // The whole client area is painted, in its own coordinates: 350 - 50 by 250 - 50.
  EXPECT_EQ(painted, (Rect{0, 0, 300, 200}));
  EXPECT_EQ(ticks, 2);
}

}  // namespace
}  // namespace platform
