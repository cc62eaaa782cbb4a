/*
 * Drives the dialogs that edit, browse, save and introduce a model, and checks what each leaves in
 * the model, the window and the status line. A test queues a script for the dialog it expects,
 * then picks the command or calls the function that opens it. The script plays while that call
 * runs, so the lines after the call see the final state. Nested dialogs follow the same order
 * inside the outer script.
 */
#include "dialogs/elements/browse_elements_dlg.h"
#include "dialogs/model/save_changes_dlg.h"
#include "editing_test.h"
#include "model/foundation/format.h"
#include "support/app/fake_database.h"

namespace varnolt {
namespace {

using namespace browse_item;
using testing::ElementsAre;

using ModelDialogsTest = EditingTest;

// Holds a figure and a paragraph, lists an element that it has lost, and counts the models that it
// is given.
class Library : public FakeDatabase {
 public:
  std::vector<Entry> Definitions(NodeCategory /*category*/) const override {
    return {{"para", "Paragraph"}, {"figure", "Figure"}, {"lost", "Lost"}};
  }
  // The name test comes first, so a request for "lost" fails with the model untouched, although
  // Definitions offers that name.
  bool FetchDefinition(std::string_view name, Model& into) const override {
    return name != "lost" && Define(into, name, "(caption)") != nullptr;
  }
  bool SaveModel(const Model& /*model*/) override { return ++saved > 0; }

  int saved = 0;
};

TEST_F(ModelDialogsTest, TheRootMustExistAndNothingIsUndoable) {
  Work(Command::EditModel, DialogId::Model, [&](DialogDriver& dialog) {
    EXPECT_EQ(dialog.Text(model_item::kRoot), "memo");
    dialog.SetText(model_item::kTitle, "Kopf & Fuß");
    // A refused root stores nothing, not even the valid title typed before it, so the model keeps
    // its old name.
    dialog.SetText(model_item::kRoot, "%dateprt");
    ExpectRefusal(dialog, "The element name entered does not exist.", /*beeps=*/0);
    EXPECT_EQ(dialog.SelectedText(model_item::kRoot), "%dateprt");
    EXPECT_EQ(Front().Model().Name(), "Company Memorandum");

    // Queued before the click on Browse, which opens the browser from within this dialog. The
    // chosen title row stands for the element header, which replaces the refused root.
    Expect(DialogId::BrowseElements, [](DialogDriver& browser) {
      browser.ClickRow(kTitles, "Company Memo Header");
      browser.Ok();
    });
    dialog.Click(common_item::kBrowse);
    Expect(DialogId::Summary, [](DialogDriver& summary) {
      summary.SetText(summary_item::kText, "");
      summary.Ok();
    });
    dialog.Click(common_item::kSummary);
    dialog.Ok();
  });
  const Model& model = Front().Model();
  EXPECT_THAT(Front().GetTitle().Str(), testing::HasSubstr("Kopf & Fuß"));
  EXPECT_THAT(ShownTrees(Front()), testing::StartsWith("header"));
  EXPECT_TRUE(model.Summary().empty());
  EXPECT_FALSE(model.Journal().CanUndo());
}

// The summary is already stored when the outer dialog is cancelled, so Cancel does not take it
// back.
TEST_F(ModelDialogsTest, AChangedSummarySurvivesCancelAndMarksTheModel) {
  Work(Command::EditModel, DialogId::Model, [&](DialogDriver& dialog) {
    WriteSummary(dialog, "Internal\nmemo");
    dialog.Cancel();
  });
  EXPECT_THAT(Front().Model().Summary(), ElementsAre("Internal", "memo"));
  EXPECT_TRUE(IsMarked());
  EXPECT_FALSE(Front().Model().Journal().CanUndo());
}

// With 35 elements the top row can reach 20 at most, and the bar spans 0 to 100, hence five units
// a row. A line moves 2 rows and a page 14: from 2 a page down gives 16, the next would give 30
// and stops at 20, and a page up returns to 6. Thumb position 50 is halfway, so row 10.
TEST_F(ModelDialogsTest, BrowsingScrollsBothListsTogether) {
  const auto model = ModelOf({{"n00", ""}});
  for (int n = 34; n > 0; --n) model->FindOrCreateElement(Format("n%02d", n));
  using enum ScrollAction;
  const struct {
    ScrollAction action;
    int position;
    int top;
  } steps[] = {{LineUp, 0, 0}, {LineDown, 0, 2}, {PageDown, 0, 16}, {PageDown, 0, 20},
               {PageUp, 0, 6}, {Thumb, 50, 10},  {PageUp, 0, 0}};

  Expect(DialogId::BrowseElements, [&](DialogDriver& dialog) {
    for (const auto& [action, position, top] : steps) {
      dialog.Scroll(kScrollBar, action, position);
      EXPECT_EQ(dialog.TopRow(kNames), top);
      EXPECT_EQ(dialog.TopRow(kTitles), top);
      EXPECT_EQ(dialog.ScrollPos(kScrollBar), top * 5);
    }
    // With nothing selected, Ok puts a message in the status line and leaves the dialog open for
    // the rest of the script.
    dialog.Ok();
    EXPECT_EQ(Status(), "Select an Element");

    dialog.ClickRow(kNames, 0);
    dialog.Press(Key::End);
    EXPECT_EQ(dialog.TopRow(kTitles), 20);
    EXPECT_EQ(dialog.ScrollPos(kScrollBar), 100);
    dialog.Press(Key::Enter);
  });
  EXPECT_EQ(BrowseElements(*model, NodeCategory::Element), "n34");
}

TEST_F(ModelDialogsTest, AShortListIsSortedWithoutCaseAndStaysPut) {
  const auto model = ModelOf({{"b", "(B, %g, a, C)"}});
  Expect(DialogId::BrowseElements, [](DialogDriver& dialog) {
    EXPECT_FALSE(dialog.IsEnabled(common_item::kDatabase));
    EXPECT_FALSE(dialog.IsEnabled(kScrollBar));
    EXPECT_EQ(dialog.ScrollPos(kScrollBar), 0);
    // The group %g is left out of the elements, and b precedes B where case alone differs.
    EXPECT_THAT(dialog.Rows(kNames), ElementsAre("a", "b", "B", "C"));
    EXPECT_EQ(dialog.SelectedRow(kTitles), 0);
    // The keys of a list, and a bar that someone else scrolls, find nothing to scroll.
    dialog.Press(Key::End);
    for (const ScrollAction action : {ScrollAction::PageDown, ScrollAction::Thumb}) {
      // Sent straight to the window, past the disabled bar, so the dialog itself has to cope with
      // a list that has no hidden rows.
      platform::DispatchEvent(
          dialog.GetWindow(),
          {.type = platform::EventType::Control,
           .id = kScrollBar,
           .info = {.type = platform::WindowType::VScrollBar, .scroll = {action, 100}}});
      EXPECT_EQ(dialog.TopRow(kNames), 0);
      EXPECT_EQ(dialog.ScrollPos(kScrollBar), 0);
    }
    dialog.ClickCloseBox();
  });
  EXPECT_EQ(BrowseElements(*model, NodeCategory::Element), std::nullopt);
}

TEST_F(ModelDialogsTest, ADatabaseOffersWhatTheModelLacks) {
  Expect(DialogId::BrowseElements, [&](DialogDriver& dialog) {
    dialog.Click(common_item::kDatabase);
    EXPECT_EQ(dialog.Text(common_item::kDatabase), "Model");
    // The memo already has para, so two of the three names on offer remain.
    EXPECT_THAT(dialog.Rows(kNames), ElementsAre("figure", "lost"));
    driver.TakeBeeps();
    dialog.DoubleClickRow(kNames, "lost");
    ASSERT_TRUE(dialog.IsOpen());
    EXPECT_EQ(driver.TakeBeeps(), 1);
    EXPECT_FALSE(Memo().IsModified());
    dialog.DoubleClickRow(kNames, "figure");
  });
  const Library library;
  EXPECT_EQ(BrowseElementsDlg(Memo(), NodeCategory::Element, &library).Pick(), "figure");
  EXPECT_EQ(Content("figure"), "(caption)");
}

TEST_F(ModelDialogsTest, OnlyABrowserThatCannotBeMadeSaysSo) {
  // A cancelled browser and one that can't be created both return no name. The status line tells
  // them apart, so it has to start empty.
  app.StatusBar()->ClearMessage();
  ExpectAndAnswer(DialogId::BrowseElements, kCancelButton);
  BrowseElements(Memo(), NodeCategory::Element);
  EXPECT_EQ(Status(), "");

  BrowseElementsDlg withoutTemplate(Memo(), NodeCategory::Element, nullptr, DialogId{});
  EXPECT_EQ(withoutTemplate.Pick(), std::nullopt);
  EXPECT_EQ(Status(), "Can't show dialog.");
}

// Ok and the close box leave the modified memo open, so three windows remain after the first
// dialog. No in the second brings the count down to 2.
TEST_F(ModelDialogsTest, OnlyNoClosesAModifiedModel) {
  Memo().SetModified(true);
  Work(Command::CloseWindow, DialogId::SaveChanges, [](DialogDriver& dialog) {
    EXPECT_EQ(dialog.Text(save_item::kModelName), "Company Memorandum");
    EXPECT_EQ(dialog.Text(save_item::kPath), "");
    EXPECT_FALSE(dialog.IsEnabled(save_item::kToDatabase));
    dialog.Ok();
    ASSERT_TRUE(dialog.IsOpen());
    dialog.ClickCloseBox();
  });
  EXPECT_EQ(app.DocWindowCount(), 3);

  Memo().SetSaveToFile(false);
  Work(Command::CloseWindow, DialogId::SaveChanges, [](DialogDriver& dialog) {
    EXPECT_TRUE(dialog.IsChecked(save_item::kToDatabase));
    dialog.Ok();
    ASSERT_TRUE(dialog.IsOpen());
    dialog.Click(kNoButton);
  });
  EXPECT_EQ(app.DocWindowCount(), 2);
}

TEST_F(ModelDialogsTest, YesSavesToTheChosenDestination) {
  Library library;
  const SaveDestinations destinations{[](Model&) { return true; }, &library};
  Memo().RecordCheckpoint();
  Memo().SetPath("/a rather long way down/through folders with long names/of many words/memo.vtm");
  // The order matters: a save to the database keeps the undo journal, whereas a save to a file
  // clears it. The library counts 1 after the first pass and must stay at 1 through the second.
  for (const int destination : {save_item::kToDatabase, save_item::kToFile}) {
    Expect(DialogId::SaveChanges, [destination](DialogDriver& dialog) {
      EXPECT_EQ(dialog.Text(save_item::kPath), ".../of many words/memo.vtm");
      dialog.Click(destination);
      dialog.Ok();
    });
    EXPECT_EQ(RunDialog<SaveChangesDlg>(Memo(), destinations), EndCode::Ok);
    EXPECT_EQ(library.saved, 1);
    EXPECT_EQ(Memo().SavesToFile(), destination == save_item::kToFile);
    EXPECT_EQ(Memo().Journal().CanUndo(), destination == save_item::kToDatabase);
  }
}

// The path has 14 characters and fits in 14. With room for 13 the first folder goes, which leaves
// 12 characters. With room for 2 nothing fits, and the name behind the dots is returned all the
// same.
TEST(ShortenPathTest, DropsLeadingFoldersButNeverTheName) {
  const auto within = [](std::size_t room) {
    return ShortenPath("/home/ann/memo",
                       [room](std::string_view text) { return text.size() <= room; });
  };
  EXPECT_EQ(within(14), "/home/ann/memo");
  EXPECT_EQ(within(13), ".../ann/memo");
  EXPECT_EQ(within(2), ".../memo");
}

TEST_F(ModelDialogsTest, AboutLeadsOnToTheIntroduction) {
  Expect(DialogId::About, [](DialogDriver& dialog) { dialog.Press(Key::Enter); });
  ExpectAndAnswer(DialogId::IntroductionFirst, kCancelButton);
  driver.PickMenu(Command::About);
}

}  // namespace
}  // namespace varnolt
