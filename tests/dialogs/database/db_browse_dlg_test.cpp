/*
 * Checks the browser that lists the declarations a database offers and brings the chosen one into
 * the model. FakeDatabase holds the offers, a script registered beforehand makes the choice, and
 * the call that opens the browser returns the declaration, or null if none was taken. Offers that
 * would clash with the model's own names or titles are not listed.
 */
#include "dialogs/database/db_browse_dlg.h"

#include "resources/dialogs/database.h"
#include "support/app/app_test.h"
#include "support/app/dialog_check.h"
#include "support/app/fake_database.h"

namespace varnolt {
namespace {

using namespace db_browse_item;
using enum DeclarationKind;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

class DbBrowseTest : public AppTest {
 protected:
  FakeDatabase database;
};

TEST_F(DbBrowseTest, ListsByNameAndFetchesThePickedDeclaration) {
  // Offered out of order. "Alpha" and "alpha" differ only in case and still count as two entries,
  // which the titles tell apart.
  database.Offer(DataTypes, "beta", "Second");
  database.Offer(DataTypes, "Alpha", "Upper");
  database.Offer(DataTypes, "alpha", "Lower");
  driver.OnDialog([](DialogDriver& dialog) {
    EXPECT_TRUE(IsWellMade(dialog));
    EXPECT_THAT(dialog.Rows(kNames), ElementsAre("Alpha", "alpha", "beta"));
    EXPECT_THAT(dialog.Rows(kTitles), ElementsAre("Upper", "Lower", "Second"));
    dialog.ClickRow(kNames, "alpha");
    // Moves the selection from "alpha" in row 1 to "beta" in row 2, so Ok fetches the title
    // "Second".
    dialog.Scroll(kScrollBar, ScrollAction::LineDown);
    dialog.Ok();
  });
  const DataType* taken = TakeDataTypeFromDatabase(Memo(), &database);
  ASSERT_NE(taken, nullptr);
  EXPECT_EQ(taken, Memo().FindDataTypeByTitle("Second"));
}

TEST_F(DbBrowseTest, LeavesOutWhatTheModelHasByNameOrTitle) {
  Memo().FindOrCreateEntity("parameter", true)->SetTitle("Parameter Title");
  Memo().FindOrCreateEntity("general", false)->SetTitle("General Title");
  Memo().FindOrCreateDataType("notation")->SetTitle("Notation Title");
  // Names clash only within one kind, so "general" is missing for substitutions alone. Titles
  // ignore case and are shared by insertions and substitutions: "GENERAL TITLE" hides "a" from
  // both, while "notation title" hides "b" only from data types.
  const struct {
    DeclarationKind kind;
    std::string caption;
    std::vector<std::string> listed;
  } cases[] = {
      {Insertions, " Insertions", {"b", "general", "notation"}},
      {Substitutions, " Substitutions", {"b", "notation", "parameter"}},
      {DataTypes, " DataTypes", {"a", "general", "parameter"}},
  };
  for (const auto& test : cases) {
    for (const char* name : {"parameter", "general", "notation"}) {
      database.Offer(test.kind, name, "New");
    }
    database.Offer(test.kind, "a", "GENERAL TITLE");
    database.Offer(test.kind, "b", "notation title");
    driver.OnDialog([&](DialogDriver& dialog) {
      EXPECT_THAT(dialog.Title(), EndsWith(test.caption));
      EXPECT_EQ(dialog.Rows(kNames), test.listed);
      dialog.Cancel();
    });
    String title;
    EXPECT_EQ(RunDialog<DbBrowseDlg>(Memo(), &database, test.kind, title), EndCode::Cancel);
  }
}

TEST_F(DbBrowseTest, WithoutAConnectionOkNeverSucceeds) {
  driver.OnDialog([](DialogDriver& dialog) {
    EXPECT_THAT(dialog.Rows(kNames), IsEmpty());
    // With no database there is nothing to fetch, so Ok leaves the browser open and only Cancel
    // ends it.
    dialog.Ok();
    EXPECT_TRUE(dialog.IsOpen());
    dialog.Cancel();
  });
  EXPECT_EQ(TakeInsertionFromDatabase(Memo(), nullptr), nullptr);
}

}  // namespace
}  // namespace varnolt
