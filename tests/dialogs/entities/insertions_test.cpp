/*
 * Works the list of insertions and its entity editor through scripts, then checks what arrived in
 * the memorandum. A script runs while its dialog is open, and the script for a further dialog has
 * to be registered before the click that opens it. The fixture removes the entities and clears the
 * modified mark first, so what a test finds at the end comes from its own declarations and dialog
 * steps.
 */
#include "dialogs/entities/edit_insertions_dlg.h"
#include "dialogs/entities/entity_test.h"
#include "support/app/fake_database.h"

namespace varnolt {
namespace {

using namespace entity_item;
using namespace entity_list_item;
using namespace insertion_order_item;
using testing::ElementsAre;
using testing::IsEmpty;

class InsertionsTest : public EntityTest {
 protected:
  InsertionsTest() : EntityTest(Command::Insertions) {}
};

TEST_F(InsertionsTest, CreatesOrdersEditsAndDeletes) {
  InList([&](DialogDriver& list) {
    EXPECT_TRUE(IsWellMade(list));
    for (const int button : {kEdit, kDelete, kAdd, kRemove, common_item::kDatabase}) {
      EXPECT_FALSE(list.IsEnabled(button)) << button;
    }
    for (const char* name : {"beta", "Zeta", "alpha"}) Create(list, name);
    // Names sort by character code here, so the capital Z comes before the small letters; the list
    // of substitutions ignores case.
    EXPECT_THAT(list.Rows(kNames), ElementsAre("Zeta", "alpha", "beta"));
    EXPECT_EQ(list.Rows(kTitles), list.Rows(kNames));

    // Each goes in before the selected row, and is then the selected one.
    for (const char* name : {"beta", "alpha", "Zeta", "beta"}) {
      list.ClickRow(kNames, name);
      list.Click(kAdd);
    }
    // The four additions give beta, Zeta, alpha, beta and then the blank end row, which is row 4.
    // It cannot be removed, and adding while it is selected appends.
    list.ClickRow(kOrderTitles, 4);
    EXPECT_FALSE(list.IsEnabled(kRemove));
    list.ClickRow(kNames, "alpha");
    list.Click(kAdd);
    EXPECT_THAT(list.Rows(kOrderNames), ElementsAre("beta", "Zeta", "alpha", "beta", "alpha", ""));

    list.ClickRow(kOrderNames, "Zeta");
    list.Click(kRemove);
    // The name picked last was alpha, at row 1. Row 0 is Zeta, so working the order moves the
    // selection among the names too.
    EXPECT_EQ(list.SelectedRow(kNames), 0);

    driver.OnDialog([](DialogDriver& editor) {
      EXPECT_TRUE(IsWellMade(editor));
      editor.SetText(kName, "Beta2");
      editor.SetText(kSystemId, "beta.ent");
      editor.Ok();
    });
    list.DoubleClickRow(kTitles, "beta");
    EXPECT_THAT(list.Rows(kNames), ElementsAre("Beta2", "Zeta", "alpha"));
    EXPECT_THAT(list.Rows(kOrderNames), ElementsAre("Beta2", "alpha", "Beta2", "alpha", ""));

    list.ClickRow(kNames, "alpha");
    // Deleting an entity also takes it out of the order wherever it stands, here from the second
    // and the fourth row.
    list.Click(kDelete);
    EXPECT_THAT(list.Rows(kOrderNames), ElementsAre("Beta2", "Beta2", ""));
    list.ClickCloseBox();
  });
  Entity* beta = Memo().FindEntity("Beta2", true);
  ASSERT_NE(beta, nullptr);
  EXPECT_THAT(Memo().Insertions(), ElementsAre(beta, beta));
  EXPECT_EQ(Memo().Entities().size(), 2);
  EXPECT_EQ(beta->SystemId(), "beta.ent");
  EXPECT_FALSE(beta->HasPublicId());
  EXPECT_FALSE(Memo().Journal().CanUndo());
}

// Of the three entities only chars is listed: general is no parameter entity, and local has a
// value of its own. Names and titles must still differ from those of all three.
TEST_F(InsertionsTest, RefusesBadNamesAndThoseOfAnyOtherEntity) {
  Declare("general", false);
  Declare("local", true).SetLocalValue("x");
  Memo().AddInsertion(Declare("chars", true));
  Memo().SetModified(false);
  InList([&](DialogDriver& list) {
    EXPECT_THAT(list.Rows(kNames), ElementsAre("chars"));
    Through(list, kNew, [&](DialogDriver& editor) {
      for (const char* name : {"", "1st", "#DEFAULT", "größe"}) {
        editor.SetText(kName, name);
        ExpectRefusalAt(editor, "Invalid name", kName);
      }
      for (const char* name : {"chars", "general"}) {
        editor.SetText(kName, name);
        ExpectRefusalAt(editor, "Duplicate name", kName);
      }
      editor.SetText(kName, "fresh");
      editor.SetText(kTitle, "TITLE OF LOCAL");
      ExpectRefusalAt(editor, "Duplicate title", kTitle);
      WriteSummary(editor, "Goes with the rest.");
      editor.Cancel();
    });
  });
  EXPECT_EQ(Memo().Entities().size(), 3);
  EXPECT_FALSE(Memo().IsModified());
}

TEST_F(InsertionsTest, EditsAreStoredWholeAndMarkTheModelAndTheSummaryOutlivesCancel) {
  Entity& chars = Declare("chars", true);
  chars.SetPublicId("-//Old//EN");
  const String cleanTitle = MemoView().GetTitle();
  const std::string longest(256, 's');
  Edit([&](DialogDriver& editor) {
    editor.SetText(kPublicId, "");
    // The field takes 256 characters, so the four that follow them are cut off.
    editor.SetText(kSystemId, longest + "more");
    editor.Ok();
  });
  EXPECT_FALSE(chars.HasPublicId());
  EXPECT_EQ(chars.SystemId(), longest);
  EXPECT_TRUE(Memo().IsModified());
  EXPECT_NE(MemoView().GetTitle(), cleanTitle);

  Edit([&](DialogDriver& editor) {
    editor.SetText(kName, "other");
    // The summary is stored by the OK of its own dialog, while the name waits for the editor's OK,
    // so Cancel drops only the name.
    WriteSummary(editor, "Accents");
    editor.Cancel();
  });
  EXPECT_EQ(chars.Name(), "chars");
  EXPECT_THAT(chars.Summary(), ElementsAre("Accents"));
}

TEST_F(InsertionsTest, AReadOnlyOneCanOnlyBeOrdered) {
  Entity& chars = Declare("chars", true);
  InList([&](DialogDriver& list) {
    chars.SetReadOnly(true);  // Delete is still enabled
    list.Click(kDelete);
    EXPECT_EQ(Status(), "Read-only: cannot delete");
  });
  // Opened again, the list takes the mark into account and disables both buttons. A double click
  // bypasses the Edit button, so it needs a refusal of its own.
  InList([&](DialogDriver& list) {
    EXPECT_THAT(list.Rows(kNames), ElementsAre("chars (read-only)"));
    EXPECT_FALSE(list.IsEnabled(kEdit) || list.IsEnabled(kDelete));
    list.DoubleClickRow(kNames, 0);
    EXPECT_EQ(Status(), "Read-only: cannot edit");
    list.Click(kAdd);
    EXPECT_THAT(list.Rows(kOrderNames), ElementsAre("chars", ""));
  });
  EXPECT_THAT(Memo().Insertions(), ElementsAre(&chars));
  EXPECT_TRUE(Memo().IsModified());
}

TEST_F(InsertionsTest, TakesADeclarationFromADatabase) {
  FakeDatabase database;
  database.Offer(DeclarationKind::Insertions, "tables", "Table Model");
  driver.OnDialog([&](DialogDriver& list) {
    Through(list, common_item::kDatabase, [](DialogDriver& browse) { browse.Cancel(); });
    EXPECT_THAT(list.Rows(kNames), IsEmpty());
    Through(list, common_item::kDatabase, [](DialogDriver& browse) { browse.Ok(); });
    EXPECT_THAT(list.Rows(kTitles), ElementsAre("Table Model"));
    list.Ok();
  });
  // InList opens the dialog by its menu command, which has no place for the fake database, so the
  // dialog is run directly.
  RunDialog<EditInsertionsDlg>(Memo(), &database);
}

}  // namespace
}  // namespace varnolt
