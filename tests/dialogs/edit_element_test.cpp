/*
 * Checks the dialogs that edit an element or named group: which names and titles they refuse, what
 * they fill in themselves, and what a cancel or an undo takes back. Name and title change together
 * as one undoable step. Omitted tags and the summary behave differently: undo does not revert
 * them, and a summary is stored even if the element dialog is then cancelled.
 */
#include "dialogs/common/summary_dlg.h"
#include "editing_test.h"

namespace varnolt {
namespace {

using namespace element_item;
using testing::ElementsAre;

class EditElementTest : public EditingTest {
 protected:
  void Edit(Script script) { Work(Command::EditElement, DialogId::EditElement, std::move(script)); }
};

TEST_F(EditElementTest, RefusesBadNamesAndTitlesAndChangesGoodOnesInOneStep) {
  const std::string before = Snapshot(Memo());
  Pick("header", "from");
  Edit([&](DialogDriver& dialog) {
    // Clashes with the existing "to", because names are compared without regard to case. The focus
    // goes to the field at fault.
    dialog.SetText(kName, "TO");
    ExpectRefusal(dialog, "Element Name [TO] already exists.");
    EXPECT_EQ(dialog.FocusedId(), kName);
    // In turn: blank, starting with a digit, containing a space, starting with a percent sign, and
    // using letters outside ASCII.
    for (const char* name : {"   ", "2nd", "a b", "%group", "größe"}) {
      dialog.SetText(kName, name);
      ExpectRefusal(dialog, "Invalid name to replace.");
    }
    // The spaces around the name are trimmed, so it is stored as "sender". The refusal that
    // follows concerns only the title.
    dialog.SetText(kName, "  sender ");
    dialog.SetText(kTitle, "DAY");
    ExpectRefusal(dialog, "Element Title [DAY] already exists.");
    EXPECT_EQ(dialog.FocusedId(), kTitle);
    EXPECT_FALSE(IsMarked());

    // The ampersand has to be kept as plain text and not be taken for a shortcut mark.
    dialog.SetText(kTitle, "R&D sender");
    dialog.Press(Key::Enter);
  });
  EXPECT_EQ(Defined("sender").Title(), "R&D sender");
  EXPECT_TRUE(IsMarked());
  Undo();
  EXPECT_EQ(Snapshot(Memo()), before);
}

TEST_F(EditElementTest, AMissingTitleBecomesTheName) {
  Pick("header", "from");
  Edit([](DialogDriver& dialog) {
    // A lone percent sign counts as no title, so leaving the name field fills in the name.
    dialog.SetText(kTitle, " %");
    dialog.SetText(kName, "sender");
    dialog.Press(Key::Tab);
    EXPECT_EQ(dialog.SelectedText(kTitle), "sender");

    dialog.SetText(kTitle, "");
    dialog.Press(Alt('N'));
    EXPECT_EQ(dialog.FocusedId(), kName);
    // An element may take its own name in another case without clashing with itself. Enter comes
    // straight from the name field, so here the empty title is filled in on acceptance.
    dialog.SetText(kName, "FROM");
    dialog.Press(Key::Enter);
  });
  EXPECT_EQ(Defined("from").Name(), "FROM");
  EXPECT_EQ(Defined("from").Title(), "FROM");
}

TEST_F(EditElementTest, OmittedTagsChangeOnOkAndUndoLeavesThem) {
  Defined("from").SetOmitTags(kOmitEndTag);
  Pick("header", "from");
  // Cancel comes first. The second round finds the end tag box still checked, which proves that
  // the cancelled clicks were dropped.
  for (const int button : {kCancelButton, kOkButton}) {
    Edit([button](DialogDriver& dialog) {
      EXPECT_TRUE(dialog.IsChecked(kOmitEnd));
      dialog.Click(kOmitStart);
      dialog.Click(kOmitEnd);
      EXPECT_TRUE(dialog.IsChecked(kOmitStart));
      dialog.Click(button);
    });
  }
  ASSERT_TRUE(Memo().Journal().CanUndo());
  // The accepted edit has left a step to undo, but undoing it does not touch the tag flags.
  Undo();
  EXPECT_EQ(Defined("from").OmitTagFlags(), kOmitStartTag);
}

TEST_F(EditElementTest, ANamedGroupIsEditedWithoutItsPercentSign) {
  Pick("date", "%dateprt");
  Work(Command::EditElement, DialogId::EditNamedGroup, [](DialogDriver& dialog) {
    EXPECT_EQ(dialog.Text(kName), "dateprt");
    // Does not clash with the element "date", since the group is stored as "%date".
    dialog.SetText(kName, "date");
    dialog.SetText(kTitle, "Any date");
    dialog.Ok();
  });
  EXPECT_EQ(Content("date"), "%date");
  EXPECT_EQ(Defined("%date").Title(), "Any date");
}

// Find/Replace makes names that are longer than the other dialogs' fields.
TEST_F(EditElementTest, ANameTooLongForItsFieldStaysWholeWhileItIsUntouched) {
  // Longer than the name fields hold. If a dialog read its shortened text back on Ok, the
  // references checked below would lose the end of the name.
  const std::string name(80, 'n');
  Model& model = Open(ModelOf({{"doc", "(a, b)"}})).Model();
  model.RetargetElementReference(NodeIn(model, "doc", "a"), name);
  model.SetName(name);
  driver.PickMenu(Command::ExpandAll);
  const auto accept = [](DialogDriver& dialog) { dialog.Ok(); };
  const auto browse = [&](DialogDriver& dialog) {
    Expect(DialogId::BrowseElements,
           [&](DialogDriver& browser) { browser.DoubleClickRow(browse_item::kNames, name); });
    dialog.Click(common_item::kBrowse);
    // A pick in the browser already closes some dialogs, as it does ChooseElement. The check lets
    // this script serve those that stay open too.
    if (dialog.IsOpen()) dialog.Ok();
  };

  Pick("doc", name);
  Edit(accept);
  ASSERT_NE(model.FindDefinition(name), nullptr);
  EXPECT_EQ(Defined(name).Title(), name);
  Work(Command::Choose, DialogId::ChooseElement, accept);
  Pick("doc", "b");
  Work(Command::Choose, DialogId::ChooseElement, browse);
  EXPECT_EQ(Content("doc"), "(" + name + ", " + name + ")");

  Work(Command::EditModel, DialogId::Model, browse);
  Work(Command::EditModel, DialogId::Model, accept);
  EXPECT_EQ(model.GetRootName(), name);
  EXPECT_EQ(model.Name(), name);
}

TEST_F(EditElementTest, AReadOnlyDefinitionCanOnlyBeRead) {
  Defined("from").SetReadOnly(true);
  Pick("header", "from");
  Edit([&](DialogDriver& dialog) {
    for (const int id : {kName, kTitle, kOmitStart, kOmitEnd}) EXPECT_FALSE(dialog.IsEnabled(id));
    // The summary of a read-only definition can still be opened, but its text is locked.
    Expect(DialogId::Summary, [](DialogDriver& summary) {
      EXPECT_FALSE(summary.IsEnabled(summary_item::kText));
      summary.Ok();
    });
    dialog.Click(common_item::kSummary);
    dialog.Ok();
  });
  EXPECT_FALSE(Memo().IsModified());
}

TEST_F(EditElementTest, AChangedSummarySurvivesCancelAndMarksTheModel) {
  Pick("header", "from");
  Edit([&](DialogDriver& dialog) {
    // Accepting a summary without changing it does not modify the model.
    ExpectAndAnswer(DialogId::Summary, kOkButton);
    dialog.Click(common_item::kSummary);
    EXPECT_FALSE(Memo().IsModified());

    Expect(DialogId::Summary, [](DialogDriver& summary) {
      // Typing starts before the existing text, so Enter pushes the old line down to become the
      // second one.
      summary.Type("Grüße");
      summary.Press(Key::Enter);
      summary.Ok();
    });
    dialog.Click(common_item::kSummary);
    // Escape cancels only the element dialog. The summary was stored by its own Ok and adds no
    // step to undo.
    dialog.Press(Key::Escape);
  });
  EXPECT_THAT(Defined("from").Description(), ElementsAre("Grüße", "Who has authored the document"));
  EXPECT_TRUE(IsMarked());
  EXPECT_FALSE(Memo().Journal().CanUndo());
}

TEST(SummaryTest, LinesEndAtEveryKindOfBreak) {
  EXPECT_THAT(SplitLines(""), ElementsAre());
  // A carriage return and a line feed together make one break in either order, and each alone
  // makes one too. A break at the very end adds an empty last line, whereas empty text has no
  // lines at all.
  EXPECT_THAT(SplitLines("a\r\nb\n\rc\rd\n"), ElementsAre("a", "b", "c", "d", ""));
  // The same character twice is two breaks, with an empty line between them.
  EXPECT_THAT(SplitLines("a\r\rb\n\nc"), ElementsAre("a", "", "b", "", "c"));
}

}  // namespace
}  // namespace varnolt
