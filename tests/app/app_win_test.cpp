/*
 * Checks the application as a whole: its start and end, its frame, menus, shelf, status line,
 * drags and help. The tests named Main run the program's entry point, so they hand the driver
 * their handlers for the dialogs and the running program beforehand; Main returns only when the
 * program is over. The AppTest ones begin with an application that already has its three sample
 * models open, and act on it by keys, menu picks, clicks and direct calls.
 */
#include "app/app_win.h"

#include <vector>

#include "app/window_progress.h"
#include "platform/system/folders.h"
#include "resources/dialogs/bars.h"
#include "support/app/app_test.h"
#include "support/app/reports.h"
#include "support/app/tree_view_check.h"
#include "views/prefs.h"
#include "wind/bitmap_button.h"

namespace varnolt {
namespace {

using platform::HelpCommand;
using platform::HelpRequest;
using testing::ElementsAre;
using testing::EndsWith;

int Id(DialogId id) { return static_cast<int>(id); }

TEST(Main, ShowsTheSplashAndTheIntroductionAndEndsWithANotice) {
  const TempHome home;
  platform::Driver driver;
  std::vector<int> shown;
  driver.OnEveryDialog([&](DialogDriver& dialog) {
    shown.push_back(dialog.TemplateId());
    EXPECT_THAT(dialog.LayoutFaults(), ElementsAre());
    EXPECT_EQ(bool(driver.Splash()), shown.size() <= 2);
    // The splash is still up on the first two pages; the time moved on here takes it away before
    // the third one opens.
    if (shown.size() == 2) driver.AdvanceTime(5000);
    // OK on the third page leads back to the first, which is the fourth dialog. Cancel there ends
    // the introduction, and the fifth dialog is the closing notice.
    dialog.Click(shown.size() == 4 ? kCancelButton : kOkButton);
  });
  driver.OnRunning([&] { driver.PickMenu(Command::Exit); });

  EXPECT_EQ(Main(0, nullptr), 0);
  EXPECT_THAT(shown, ElementsAre(Id(DialogId::IntroductionFirst), Id(DialogId::IntroductionSecond),
                                 Id(DialogId::IntroductionThird), Id(DialogId::IntroductionFirst),
                                 Id(DialogId::Closing)));
  EXPECT_EQ(WindowAllocator::LiveCount(), 0);
}

TEST(Main, TheIntroductionsPagesShareOnePlaceOverTheMiddleOfTheFrame) {
  const TempHome home;
  platform::Driver driver;
  std::vector<platform::Rect> places;
  driver.OnEveryDialog([&](DialogDriver& dialog) {
    places.push_back(platform::GetOuterRect(dialog.GetWindow()));
    if (places.size() == 1) {
      EXPECT_EQ(places[0].Center(), platform::GetOuterRect(platform::TaskWindow()).Center());
    }
    if (places.size() <= 3) {  // the introduction, while the splash shows
      EXPECT_TRUE(driver.Splash());
      EXPECT_LT(platform::GetOuterRect(driver.Splash()).bottom, places.back().top);
    }
    // The third page is cancelled, so a fourth dialog is no longer part of the introduction, and
    // its place is recorded but not compared.
    dialog.Click(places.size() == 3 ? kCancelButton : kOkButton);
  });
  driver.OnRunning([&] { driver.PickMenu(Command::Exit); });

  EXPECT_EQ(Main(0, nullptr), 0);
  ASSERT_GE(places.size(), 3U);
  EXPECT_EQ(places[1], places[0]);
  EXPECT_EQ(places[2], places[0]);
}

TEST(Main, ACommandTakesTheSplashAway) {
  const TempHome home;
  platform::Driver driver;
  driver.OnDialog([&](DialogDriver& introduction) {
    EXPECT_TRUE(driver.Splash());
    // Sent while the introduction is still open, so it is the command, and neither the
    // introduction's end nor a resize, that takes the splash away.
    TheAppWin->SendCommand(Command::Reserved);
    EXPECT_FALSE(driver.Splash());
    introduction.Cancel();
  });
  driver.OnRunning([] {});
  Main(0, nullptr);
}

TEST(Main, AResizeTakesTheSplashAwayOnlyOnceTheIntroductionIsOver) {
  const TempHome home;
  platform::Driver driver;
  driver.OnDialog([&](DialogDriver& introduction) {
    // A resize with the page still open must leave the splash alone; the one made once the program
    // runs must not.
    driver.Resize(platform::TaskWindow(), {900, 700});
    EXPECT_TRUE(driver.Splash());
    introduction.Cancel();
  });
  driver.OnRunning([&] {
    driver.Resize(platform::TaskWindow(), {800, 600});
    EXPECT_FALSE(driver.Splash());
  });
  Main(0, nullptr);
}

TEST(Main, TheFramesFirstSizeTakesTheSplashAwayWithTheIntroduction) {
  const TempHome home;
  platform::Driver driver;
  driver.AnswerDialog(kCancelButton);
  // Nothing is resized by hand here, unlike in the test above, and yet the splash must be gone by
  // the time the program runs.
  driver.OnRunning([&] { EXPECT_FALSE(driver.Splash()); });
  Main(0, nullptr);
}

TEST(Main, TheApplicationTakesAnOpenFrameWithIt) {
  const TempHome home;
  platform::Driver driver;
  driver.AnswerDialog(kCancelButton);
  // Nothing picks Exit here, so the frame is still open when the program ends and has to go with
  // it.
  Main(0, nullptr);
  EXPECT_FALSE(platform::TaskWindow());
  EXPECT_EQ(WindowAllocator::LiveCount(), 0);
}

TEST_F(AppTest, RemembersTheFramesLastOrdinaryRectangle) {
  app.Move({100, 100, 900, 700});
  driver.Settle();
  const Rect ordinary = app.GetOuterRect();
  driver.Maximize(app.GetWindow());
  // Without this check, a maximize that changed nothing would let the test pass for the wrong
  // reason.
  ASSERT_NE(app.GetOuterRect(), ordinary);
  EXPECT_EQ(ThePrefs.lastFrameRect, ordinary);
}

TEST_F(AppTest, StartsWithThreeUnmodifiedSamplesAndThenRestsWithoutATimer) {
  std::vector<String> titles;
  for (ModelViewPort* view : app.ViewPorts()) {
    titles.push_back(view->GetTitle());
    EXPECT_FALSE(view->Model().IsModified());
    EXPECT_FALSE(view->Model().Journal().CanUndo());
    EXPECT_FALSE(view->Model().IsCaseSensitive());
  }
  EXPECT_THAT(titles,
              testing::UnorderedElementsAre("38784c Subset", "J2008 Subset", "Company Memorandum"));
  // Reading three samples leaves a single line in the history. What stands before the message in
  // that line is left open.
  ASSERT_EQ(app.StatusBar()->History().size(), 1);
  EXPECT_THAT(app.StatusBar()->History().front().Str(), EndsWith("> Model read successfully."));
  EXPECT_EQ(driver.RunningTimers(), 0);
}

TEST_F(AppTest, NewModelsAreNumberedForTheWholeRunAndStopAtNineWindows) {
  driver.Press(Ctrl('N'));
  EXPECT_EQ(Front().GetTitle(), "Untitled - 1");
  EXPECT_EQ(Front().Model().GetRootName(), "VTDoc");
  driver.Press(Key::Escape);
  // Three samples and six new models make nine windows. The one closed above had number 1, which
  // is not given out again, so these run from 2 to 7.
  for (int i = 0; i < 6; ++i) driver.Press(Ctrl('N'));
  EXPECT_EQ(Front().GetTitle(), "Untitled - 7");

  driver.OnDialog([](DialogDriver& dialog) {
    EXPECT_EQ(dialog.TemplateId(), Id(DialogId::WindowLimit));
    dialog.Ok();
  });
  driver.Press(Ctrl('N'));
  EXPECT_EQ(app.DocWindowCount(), 9);
  // The limit does not hold for another view of an open model, which becomes the tenth window.
  driver.PickMenu(Command::OpenAnotherViewPort);
  EXPECT_EQ(app.DocWindowCount(), 10);
}

TEST_F(AppTest, TreeCommandsAndTheShelfNeedATreeView) {
  const auto usable = [&] {
    return std::vector{driver.IsMenuEnabled(Command::CloseWindow),
                       driver.IsMenuEnabled(Command::Undo), app.Shelf()->IsEnabled()};
  };
  // Three presses close the samples, and the fourth finds no document window left.
  for (int i = 0; i < 4; ++i) driver.Press(Key::Escape);
  EXPECT_THAT(usable(), testing::Each(false));
  app.SendCommand(Command::Undo);
  EXPECT_EQ(Status(), "No Model available");

  driver.Press(Ctrl('N'));
  EXPECT_THAT(usable(), testing::Each(true));
  // These stay gray even with a model open and its tree in front.
  for (const Command grayed :
       {Command::Open, Command::Save, Command::SaveAs, Command::OpenModel, Command::SaveModel,
        Command::SaveModelAs, Command::DatabaseSetup, Command::Import, Command::Export,
        Command::Print, Command::PrintSetup, Command::ValidateModel, Command::ValidateElement}) {
    EXPECT_FALSE(driver.IsMenuEnabled(grayed));
  }
}

TEST_F(AppTest, TheToolsMenuAndTheShelfShowTheSameLatchedKinds) {
  // First, a key and a menu pick must show on the shelf. Then a click on the shelf must move the
  // check mark of the object kind in the menu, with the occurrence kept as it was.
  driver.Press(Shift(Key::F4));
  driver.PickMenu(Command::ObjectSelection);
  EXPECT_EQ(app.Shelf()->OccurrenceKind(), NodeKind::ZeroOrMore);
  EXPECT_EQ(app.Shelf()->ObjectKind(), NodeKind::Selection);

  driver.Click(ShelfItem(shelf_item::kPcdata));
  Activate(ManualView());
  EXPECT_TRUE(driver.IsMenuChecked(Command::OccurrenceZeroOrMore));
  EXPECT_TRUE(driver.IsMenuChecked(Command::ObjectTerminal));
  EXPECT_FALSE(driver.IsMenuChecked(Command::ObjectSelection));
}

TEST_F(AppTest, TheShelfsConnectorsLieAsTheFrontTreeDoes) {
  const auto glyph = [&] {
    return ControlOfDialogItem<BitmapButton>(app.Shelf()->GetWindow(), shelf_item::kOrdered)
        ->Bitmap();
  };
  driver.PickMenu(Command::VerticalTree);
  EXPECT_EQ(glyph(), PictureId::OrderedVertical);
  Activate(ManualView());
  EXPECT_EQ(glyph(), PictureId::OrderedHorizontal);
  // Closing the manual's view brings the vertical tree back to the front, and the shelf follows
  // it: each view keeps its own direction.
  driver.Press(Key::Escape);
  EXPECT_EQ(glyph(), PictureId::OrderedVertical);
}

TEST_F(AppTest, OnlyKnownNoticesReachTheStatusLine) {
  app.ShowRedefinitionNotice(RedefinitionNotice::ContentDropped, false);
  EXPECT_EQ(Status(), "Redefinition(s) ignored.");
  app.ShowRedefinitionNotice(RedefinitionNotice::DefinitionRefused, true);
  // Neither this notice nor the empty status below may touch the line: the text and the highlight
  // of the refused definition stay.
  app.ShowRedefinitionNotice(RedefinitionNotice::None, false);
  app.SetStatus(StringId::None, false);
  EXPECT_EQ(Status(), "Attempted redefinition ignored.");
  EXPECT_TRUE(app.StatusBar()->IsHighlighted());
}

TEST_F(AppTest, APumpHoldsTheMouseAndTheStatusLineUntilItEnds) {
  const platform::Window view = MemoView().GetWindow();
  const platform::Cursor before = platform::GetCursor(view);
  app.StatusBar()->SetText("below");

  WindowProgress progress(view, app.StatusBar());
  progress.BeginBusy();
  progress.ShowBusyCursor(18);
  progress.BeginGauge();
  progress.SetGauge(50, /*troubled=*/true);
  EXPECT_EQ(platform::GetCursor(view), ToPlatform(CursorId::BusyLast));
  EXPECT_TRUE(app.StatusBar()->IsHighlighted());
  // Escape would close the view in front, as other tests rely on; during the pump it must have no
  // effect.
  driver.Press(Key::Escape);
  ASSERT_TRUE(platform::IsOpen(view));

  progress.EndBusy();
  progress.EndGauge();
  EXPECT_EQ(platform::GetCursor(view), before);
  EXPECT_FALSE(platform::MouseTrapper());
  EXPECT_EQ(Status(), "below");
}

TEST_F(AppTest, DropsAreTakenOnAnyMonitor) {
  const std::unique_ptr<ShadowNode> item = app.NewShelfItem();
  const platform::Window trash = ShelfItem(shelf_item::kTrashCan);
  const int screenWidth = platform::GetClientRect(platform::ScreenWindow()).Width();
  // The frame starts on the screen, then lies wholly past its right edge, then wholly past its
  // left one, from -1000 to -100, where coordinates are negative.
  for (const int left : {100, screenWidth + 100, -1000}) {
    app.Move({left, 100, left + 900, 700});
    driver.Settle();
    const platform::Point middle = platform::GetClientRect(trash).Center();
    const Point point =
        FromPlatform(platform::TranslatePoint(trash, platform::ScreenWindow(), middle));

    app.BeginDrag(*item, nullptr, /*move=*/false);
    EXPECT_EQ(app.DragOver({left - 50, point.V()}), CursorId::None) << left;
    EXPECT_EQ(app.DragOver(point), CursorId::DropHere) << left;
    EXPECT_TRUE(app.Drop(/*accepted=*/true, nullptr)) << left;
  }
}

TEST_F(AppTest, AReportInFrontKeepsDropsFromTheTreeThatItCovers) {
  const std::unique_ptr<ShadowNode> item = app.NewShelfItem();
  ModelViewPort& memo = MemoView();
  const platform::Window window = memo.GetWindow();
  const Point onHeader = FromPlatform(platform::TranslatePoint(
      window, platform::ScreenWindow(), PointOn(memo, ItemIn(memo, "memo", "header"))));
  app.BeginDrag(*item, nullptr, /*move=*/false);
  const CursorId uncovered = app.DragOver(onHeader);
  // The point must take drops to begin with, or the None expected under the report would prove
  // nothing.
  ASSERT_NE(uncovered, CursorId::None);
  app.Drop(/*accepted=*/false, nullptr);

  ReportWindow& report = OpenReport(*this, Memo());
  driver.Restore(report.GetWindow());
  // The report gets the very rectangle of the memo's window, so it covers the point that was
  // worked out before.
  platform::MoveWindow(report.GetWindow(), platform::GetOuterRect(window));
  driver.Settle();
  app.BeginDrag(*item, nullptr, /*move=*/false);
  EXPECT_EQ(app.DragOver(onHeader), CursorId::None);
  EXPECT_FALSE(app.Drop(/*accepted=*/true, nullptr));

  Activate(memo);
  app.BeginDrag(*item, nullptr, /*move=*/false);
  EXPECT_EQ(app.DragOver(onHeader), uncovered);
  app.Drop(/*accepted=*/false, nullptr);
}

TEST_F(AppTest, HelpCommandsNameTheirTopics) {
  const struct {
    Command command;
    HelpCommand request;
    int context;
  } cases[] = {
      {Command::HelpCurrent, HelpCommand::Context, 4},
      {Command::HelpCommands, HelpCommand::Context, 4},
      {Command::HelpKeyboard, HelpCommand::Context, 5},
      {Command::HelpProcedures, HelpCommand::Context, 3},
      {Command::HelpContents, HelpCommand::Index, 0},
      {Command::HelpUsingHelp, HelpCommand::HelpOnHelp, 0},
  };
  home.Write(platform::ProgramFolder() + "/VARNOLT.HLP");
  for (const auto& [command, request, context] : cases) {
    driver.PickMenu(command);
    // Exactly one request for each command, with those of the earlier commands already taken.
    EXPECT_THAT(driver.TakeHelpRequests(),
                ElementsAre(HelpRequest{"VARNOLT.HLP", request, context}));
  }
}

TEST_F(AppTest, QuittingAsksNothingAboutAModifiedModel) {
  Select("header", "date?");
  driver.PickMenu(Command::Remove);
  ASSERT_TRUE(Memo().IsModified());

  driver.OnDialog([](DialogDriver& dialog) {
    // The first dialog to open is already the closing notice, so no question about the unsaved
    // change came before it.
    EXPECT_EQ(dialog.TemplateId(), Id(DialogId::Closing));
    dialog.Ok();
  });
  EXPECT_TRUE(platform::RequestQuit());
  EXPECT_TRUE(app.IsGone());
}

}  // namespace
}  // namespace varnolt
