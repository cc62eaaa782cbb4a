/*
 * Opens the pages of setup without a script and checks their texts, layout, answers and results. A
 * handler is queued on the driver before a page runs, since Run returns only when the page ends;
 * pages that appear on top of it are queued with Expect from inside the handler. Progress pages
 * are the exception: they are created, looked at and closed by the test itself.
 */
#include <sstream>

#include "platform/gui/canvas.h"
#include "setup/fixture.h"
#include "setup/pages/choice_dialog.h"
#include "setup/pages/entry_dialog.h"
#include "setup/pages/path_dialog.h"
#include "setup/pages/progress_dialog.h"

namespace vtdsetup {
namespace {

using namespace control;
using namespace platform::templates;
using platform::DialogDriver;
using testing::IsEmpty;

using PagesTest = SetupTest;

// The lines into which the pages break a text of that width.
std::vector<std::string> Lines(const platform::Canvas& canvas, const std::string& text, int width) {
  // Fills each line with as many words as fit. A word wider than the line gets a line of its own
  // rather than being split.
  std::vector<std::string> lines;
  std::istringstream words(text);
  for (std::string word; words >> word;) {
    if (!lines.empty() && canvas.TextWidth(lines.back() + ' ' + word) <= width) {
      lines.back() += ' ' + word;
    } else {
      lines.push_back(word);
    }
  }
  return lines;
}

TEST_F(PagesTest, EveryPageFitsItsTextsEvenWithLongPaths) {
  for (const char* name : {"DESTDIR", "DESTFILE", "SRCFILE", "CurrentDisk"}) {
    // One unbroken run of 150 letters and some separate words, so both a path that cannot be
    // broken and one that can are tried.
    variables.Get(name) = "/home/" + std::string(150, 'w') + "/and more words/FILE.EXE";
  }
  int pages = 0;
  driver.OnEveryDialog([&](DialogDriver& page) {
    // Counted here because a page without a template shows no dialog and must not count.
    ++pages;
    EXPECT_THAT(page.LayoutFaults(), IsEmpty()) << page.TemplateId();
    // A dollar sign left in a text would be a reference that was not replaced.
    EXPECT_THAT(page.AllText(), testing::Not(testing::HasSubstr("$")));
    // This desktop has an application menu, and no program of the old platform to keep groups.
    EXPECT_THAT(page.AllText(), testing::Not(testing::ContainsRegex("Windows|Program Manager")));
    const platform::Rect place = platform::GetOuterRect(page.GetWindow());
    // The expected place is computed from the size that the page really has, as this depends on
    // its texts.
    EXPECT_EQ(place, PagePlace(place.GetSize(), platform::GetClientRect(platform::ScreenWindow())));
    page.Press(platform::Key::Escape);
  });
  for (int id = 0; id <= static_cast<int>(PageId::Removing); ++id) {
    const auto page = static_cast<PageId>(id);
    // Escape makes a page end with Cancel. An id without a template ends with Exit and shows
    // nothing.
    EXPECT_EQ(RunPage(page, &variables), PageTemplate(page) ? Result::Cancel : Result::Exit);
  }
  EXPECT_EQ(pages, 21);
  // Centred across: (640 - 200) / 2 is 220. Of the 380 left over in height, 142 go above the page,
  // so it stands higher than the middle, which would be at 190.
  EXPECT_EQ(PagePlace({200, 100}, {0, 0, 640, 480}), (platform::Rect{220, 142, 420, 242}));
}

TEST_F(PagesTest, NoQuestionAfterInstallingEndsInALineOfOneWord) {
  driver.OnEveryDialog([&](DialogDriver& page) {
    platform::Canvas& canvas = platform::CanvasOf(page.GetWindow());
    // Widths depend on the font, so it has to be set before anything is measured.
    canvas.SetFont(platform::kDialogFont);
    for (const platform::Window text : platform::GetControls(page.GetWindow())) {
      if (platform::GetWindowType(text) != platform::WindowType::Text) continue;
      // Each line of the title is broken on its own, as a line break in the text starts a new
      // paragraph.
      std::istringstream paragraphs(platform::GetTitle(text));
      for (std::string paragraph; std::getline(paragraphs, paragraph);) {
        const auto lines = Lines(canvas, paragraph, platform::GetOuterRect(text).Width());
        // A text of one line passes. Otherwise a space in the last line shows that it holds at
        // least two words.
        EXPECT_TRUE(lines.size() < 2 || lines.back().find(' ') != std::string::npos)
            << page.TemplateId() << ": " << testing::PrintToString(lines);
      }
    }
    page.Press(platform::Key::Escape);
  });
  for (const PageId page : {PageId::Group, PageId::GroupFailed, PageId::RunNow}) {
    RunPage(page, &variables);
  }
}

TEST_F(PagesTest, TheDestinationLabelStandsInLineWithItsField) {
  driver.OnDialog([](DialogDriver& page) {
    // Relies on the label being the first control of the page; the assertion after it stops the
    // test if that changes.
    const platform::Window label = platform::GetControls(page.GetWindow()).front();
    ASSERT_EQ(platform::GetTitle(label), "Please specify the &destination directory.");
    EXPECT_EQ(platform::GetOuterRect(label).left, platform::GetOuterRect(page.Control(kPath)).left);
    page.Press(platform::Key::Escape);
  });
  RunPage(PageId::Destination, &variables);
}

TEST_F(PagesTest, TheDestinationCheckRefusesWithTheRightPage) {
  home.Write("file");
  // Exists but cannot be written to, so it serves both as a destination to refuse and as a parent
  // in which nothing can be created.
  home.MakeReadOnly(home.MakeFolder("locked"));
  const struct {
    // Blanks at either end, control characters, invisible or direction-changing characters and
    // empty parts of a path make it invalid. Since such characters cannot be seen on the page,
    // they are refused and not quietly removed.
    std::string typed;
    // The pages in order. The last one is the refusal, and those before it are answered with Ok.
    std::vector<PageId> pages;
    // When false, a folder that does not exist is refused without the question whether to create
    // it.
    bool mayCreate = true;
  } refusals[] = {
      {"", {PageId::InvalidPath}},
      {" ", {PageId::InvalidPath}},
      {" dest", {PageId::InvalidPath}},
      {"dest/new ", {PageId::InvalidPath}},
      {"dest/new\tdir", {PageId::InvalidPath}},
      {"dest/new\r\n", {PageId::InvalidPath}},
      {"\u00A0" + home.Path("dest"), {PageId::InvalidPath}},
      {"dest/new\u200B", {PageId::InvalidPath}},
      {"dest/\uFEFFnew", {PageId::InvalidPath}},
      {"dest/new\u2028dir", {PageId::InvalidPath}},
      {"dest/new\uFE0F", {PageId::InvalidPath}},
      {"\u3164" + home.Path("dest"), {PageId::InvalidPath}},
      {"~/VAR\u202ETLON", {PageId::InvalidPath}},
      {"dest/VAR\u200BNOLT", {PageId::InvalidPath}},
      {"dest/VAR\u2066NOLT", {PageId::InvalidPath}},
      {"dest//sub", {PageId::InvalidPath}},
      {"dest/", {PageId::InvalidPath}},
      {"C:\\VARNOLT", {PageId::NoSuchDrive}},
      {"new", {PageId::NoSuchDirectory}, false},
      {"file/sub", {PageId::AskToCreate, PageId::CannotCreate}},
      {"locked/sub", {PageId::AskToCreate, PageId::CannotCreate}},
      {"locked", {PageId::NotWritable}},
  };
  for (const auto& refusal : refusals) {
    SCOPED_TRACE(refusal.typed);
    // Ok on the refusal leaves the user on the page, with the text unchanged; Exit ends it.
    driver.OnDialog([&](DialogDriver& page) {
      // As a paste puts it there, control characters and all.
      platform::SetTitle(page.Control(kPath), refusal.typed);
      // The first round shows that the page stays open with its text. The second leaves through
      // Exit on the refusal, which ends the page below as well.
      for (const int answer : {kOk, kExit}) {
        EXPECT_EQ(page.Text(kPath), refusal.typed);
        for (const PageId id : refusal.pages)
          Expect({{id, id == refusal.pages.back() ? answer : kOk}});
        page.Ok();
      }
    });
    EXPECT_EQ(
        PathDialog(PageId::Destination, PageId::None, &variables, "", refusal.mayCreate).Run(),
        Result::Exit);
  }
}

TEST_F(PagesTest, AMissingDestinationIsAcceptedOnlyWithCreateAndIsNotMadeYet) {
  for (const auto& [answer, result] : {std::pair(kOk, Result::Ok), {kExit, Result::Exit}}) {
    driver.OnDialog([&, last = answer](DialogDriver& page) {
      // Cancel on the question leads back to the destination page, so the same page can be tried
      // again with the final answer.
      for (const int button : {kCancel, last}) {
        Expect({{PageId::AskToCreate, button}});
        page.Ok();
      }
    });
    // The path mixes a variable, the wrong letter case and a "." part; GetPath must give the plain
    // path with the existing folder's own spelling.
    PathDialog page(PageId::Destination, PageId::None, &variables, "$WINDRIVE;/DEST/./new", true);
    EXPECT_EQ(page.Run(), result);
    EXPECT_EQ(page.GetPath(), home.Path("dest/new"));
    // Even after Ok the folder is only agreed upon, and this page does not make it.
    EXPECT_THAT(NamesIn("dest"), IsEmpty());
  }
}

TEST_F(PagesTest, HelpOpensOnlyWhenThePageHasSome) {
  for (const PageId help : {PageId::None, PageId::Help}) {
    driver.OnDialog([&](DialogDriver& page) {
      // Without help no page is expected, so the click must do nothing and the page must still
      // accept Ok.
      if (help != PageId::None) Expect({{help, kOk, "intentionally left blank"}});
      page.Click(kHelp);
      page.Ok();
    });
    EXPECT_EQ(SetupDialog(PageId::Skeleton, help, nullptr).Run(), Result::Ok);
  }
}

TEST_F(PagesTest, APageMayRefuseToEndAndHearsHowItEnds) {
  struct Stubborn : SetupDialog {
    using SetupDialog::SetupDialog;
    // Ok asks this first and leaves the page open on false. Exit ends the page all the same, so
    // the test cannot get stuck.
    bool Validate() override { return false; }
    void OnEnd(Result result) override { ends.push_back(result); }
    std::vector<Result> ends;
  } page(PageId::Confirm, PageId::None, nullptr);
  driver.OnDialog([](DialogDriver& shown) {
    shown.Ok();
    shown.Click(kExit);
  });
  page.Run();
  // A single entry: the refused Ok must not be reported as an end.
  EXPECT_THAT(page.ends, testing::ElementsAre(Result::Exit));
}

TEST_F(PagesTest, ChoicesAndEntriesAreReadBack) {
  // One form serves both dialogs. It has controls for the first and the last of ten ids and none
  // in between.
  const auto form = Dialog(1, "",
                           Column(Radio(kFirstChoice, "a"), Radio(kFirstChoice + 9, "b"),
                                  Edit(kFirstEntry), Edit(kFirstEntry + 9), Ok()));
  driver.OnDialog([](DialogDriver& page) {
    // Selected by the 0 passed to the constructor; clicking the other button has to clear it.
    EXPECT_TRUE(page.IsChecked(kFirstChoice));
    page.Click(kFirstChoice + 9);
    EXPECT_FALSE(page.IsChecked(kFirstChoice));
    EXPECT_TRUE(page.IsChecked(kFirstChoice + 9));
    page.Ok();
  });
  ChoiceDialog choice(form, PageId::None, nullptr, 0);
  EXPECT_EQ(choice.Run(), Result::Ok);
  // The choice is counted from kFirstChoice, so the button at + 9 gives 9.
  EXPECT_EQ(choice.GetChoice(), 9);

  driver.OnDialog([](DialogDriver& page) {
    page.SetText(kFirstEntry, "first");
    page.SetText(kFirstEntry + 9, "last");
    page.Ok();
  });
  EntryDialog entry(form, PageId::None, nullptr);
  EXPECT_EQ(entry.Run(), Result::Ok);
  // The result has ten places. Ids that have no field on the form read as empty, so the position
  // of an entry does not depend on the form.
  EXPECT_THAT(entry.GetEntries(),
              testing::ElementsAre("first", "", "", "", "", "", "", "", "", "last"));
}

TEST_F(PagesTest, AProgressPageGivesHelpAndStaysOpenUntilItIsClosed) {
  struct Listening : ProgressDialog {
    using ProgressDialog::ProgressDialog;
    // Notes whether the window still exists at this moment, since a derived page may want to read
    // its controls when it ends.
    void OnEnd() override { endedWhileOpen = platform::IsOpen(GetWindow()); }
    bool endedWhileOpen = false;
  } page(PageId::Help, nullptr);
  ASSERT_TRUE(page.Create(PageId::Skeleton));
  const DialogDriver shown(page.GetWindow());
  Expect({{PageId::Help}});
  shown.Click(kHelp);
  EXPECT_EQ(page.GetState(), Result::Ok);
  // The click is only recorded in the state; the window stays until Close, so that the work in
  // progress can stop in its own time.
  shown.Click(kExit);
  EXPECT_EQ(page.GetState(), Result::Exit);

  page.Close();
  EXPECT_TRUE(page.endedWhileOpen);
  EXPECT_FALSE(shown.IsOpen());
}

TEST_F(PagesTest, TheBarShowsItsShareOfTheTotal) {
  ProgressBarDialog page(PageId::None, nullptr, kBar);
  // This id has no template, so nothing is created. The same object can be used for a real page
  // afterwards.
  EXPECT_FALSE(page.Create(PageId::None));
  ASSERT_TRUE(page.Create(PageId::Copying));
  const struct {
    int done, total, width;
  } steps[] = {{1, 2, 169}, {5, 0, 0},   {7, 7, 338},
               {-1, 7, 0},  {9, 7, 338}, {1'000'000, 3'000'000, 113}};
  for (const auto& [done, total, width] : steps) {
    page.SetProgress(done, total);
    EXPECT_EQ(platform::GetOuterRect(platform::GetControl(page.GetWindow(), kBar)).Width(), width);
  }
  driver.Press(platform::Key::Escape);
  EXPECT_EQ(page.GetState(), Result::Cancel);

  // The first number over the third, times the second: 1 of 3 on 200 is 66.67, rounded to 67. A
  // share above the whole is held at 200, and 0 of 0 gives 0.
  EXPECT_EQ(ScaleLong(1, 200, 3), 67);
  EXPECT_EQ(ScaleLong(100'000, 200, 400'000), 50);
  EXPECT_EQ(ScaleLong(5, 200, 1), 200);
  EXPECT_EQ(ScaleLong(0, 200, 0), 0);
}

}  // namespace
}  // namespace vtdsetup
