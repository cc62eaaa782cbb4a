/*
 * Checks the dialog that lists a model's data types, and the dialogs it opens to create, edit,
 * delete and group them. EditDataTypes opens the list from the menu, runs a script and presses Ok,
 * so a script holds just the steps in between and works inner dialogs with Through. Names and
 * titles stand in two lists that share one selection and one scroll bar. Having no selection is a
 * state of its own, in which the buttons that act on a row are disabled.
 */
#include "dialogs/data_types/data_types_dlg.h"

#include <string>

#include "dialogs/editing_test.h"
#include "model/foundation/format.h"
#include "resources/command.h"
#include "resources/dialogs/attributes.h"
#include "resources/dialogs/common.h"
#include "support/app/fake_database.h"

namespace varnolt {
namespace {

using namespace data_types_item;
using namespace data_type_item;
using platform::ScrollAction;
using testing::ElementsAre;
using testing::IsEmpty;

class DataTypesTest : public EditingTest {
 protected:
  void EditDataTypes(const Script& script) {
    // The script has to be registered before the menu command, which runs the dialog to its end
    // before it returns. That is also why capturing by reference is enough.
    driver.OnDialog([&](DialogDriver& dialog) {
      script(dialog);
      dialog.Ok();
    });
    driver.PickMenu(Command::DataTypes);
  }

  // Also serves as a lookup: a second call with the same name returns the existing data type. A
  // name that is missing is created, so this cannot be used to test for absence.
  DataType& Declare(std::string_view name) const { return *Memo().FindOrCreateDataType(name); }
};

bool OffersNothingForARow(const DialogDriver& dialog) {
  return dialog.SelectedRow(kNames) == kNoRow && !dialog.IsEnabled(kEdit) &&
         !dialog.IsEnabled(kDelete) && !dialog.IsEnabled(kAttributes);
}

TEST_F(DataTypesTest, ANewDataTypeIsCheckedAndThenSelectedInItsPlace) {
  Declare("tiff").SetTitle("jpeg");
  Declare("Bmp");
  // The declarations above modify the model. The flag is cleared so that the check after the
  // cancelled New has a meaning.
  Memo().SetModified(false);
  EditDataTypes([&](DialogDriver& list) {
    EXPECT_TRUE(IsWellMade(list));
    EXPECT_FALSE(list.IsEnabled(common_item::kDatabase));
    EXPECT_TRUE(OffersNothingForARow(list));
    // A row is selected first to show that even a cancelled New drops the selection.
    list.ClickRow(kNames, 0);
    Through(list, kNew, [](DialogDriver& dialog) { dialog.Cancel(); });
    EXPECT_TRUE(OffersNothingForARow(list));
    EXPECT_FALSE(Memo().IsModified());

    Through(list, kNew, [&](DialogDriver& dialog) {
      EXPECT_TRUE(IsWellMade(dialog));
      // With a blank title the name doubles as the title. That is why "JPEG" below collides with
      // the title "jpeg" of "tiff", and why "gif" is later listed under its own name in both
      // columns.
      dialog.SetText(kTitle, "  ");
      // Titles and names are compared without regard to case, and a name cannot begin with a
      // digit. Each refusal leaves the dialog open, so the loop can go on to the next name.
      for (const auto& [name, refusal] :
           {std::pair{"JPEG", "Data Type Title [JPEG] already exists"},
            {"1gif", "Invalid name"},
            {"TIFF", "Data Type Name [TIFF] already exists"}}) {
        dialog.SetText(kName, name);
        dialog.Ok();
        EXPECT_EQ(Status(), refusal);
      }
      dialog.SetText(kName, "gif");
      dialog.Ok();
    });
    // The newest entry goes to its sorted place, row 1, instead of the end, and the selection goes
    // with it in both lists.
    EXPECT_THAT(list.Rows(kNames), ElementsAre("Bmp", "gif", "tiff"));
    EXPECT_THAT(list.Rows(kTitles), ElementsAre("Bmp", "gif", "jpeg"));
    EXPECT_EQ(list.SelectedRow(kTitles), 1);
    EXPECT_TRUE(list.IsEnabled(kEdit) && list.IsEnabled(kDelete) && list.IsEnabled(kAttributes));
  });
  const DataType& gif = Declare("gif");
  // Untouched identifier fields yield a system identifier that is present but empty, which differs
  // from having none.
  EXPECT_TRUE(gif.HasSystemId() && gif.SystemId().IsEmpty() && !gif.HasPublicId());
  EXPECT_TRUE(IsMarked());
}

TEST_F(DataTypesTest, EditingStoresLongIdentifiersWholeAndKeepsTheAttributeList) {
  DataType& gif = Declare("gif");
  gif.SetSystemId("viewer");
  Declare("png");
  AttList* attributes = Memo().FindOrCreateAttList("Sizes", AttListKind::DataTypes);
  Memo().AddDataTypeToAttList("gif", *attributes);
  // This is as much as the field keeps: of the 244 characters entered below, the last four are cut
  // off.
  const std::string longest(240, 'p');

  EditDataTypes([&](DialogDriver& list) {
    list.ClickRow(kTitles, "gif");
    Through(list, kEdit, [&](DialogDriver& dialog) {
      EXPECT_EQ(dialog.Text(kSystemId), "viewer");
      // Clears the box that "viewer" had set, which also empties and disables the field beside it.
      dialog.Click(kHasSystemId);
      EXPECT_TRUE(dialog.Text(kSystemId).empty() && !dialog.IsEnabled(kSystemId));
      dialog.Click(kHasPublicId);
      dialog.SetText(kPublicId, longest + "more");
      dialog.SetText(kName, "xbm");
      WriteSummary(dialog, "Bitmaps.");
      dialog.Ok();
    });
    EXPECT_THAT(list.Rows(kNames), ElementsAre("png", "xbm"));
    // No click is needed before this edit. The rename moved the entry from row 0 to row 1, behind
    // "png", and the selection followed it.
    Through(list, kEdit, [&](DialogDriver& dialog) {
      EXPECT_EQ(dialog.Text(kPublicId), longest);
      dialog.SetText(kName, "dropped");
      dialog.Cancel();
    });
  });
  // The reference taken before the dialog still holds, because a rename changes the data type in
  // place. Its membership of the attribute list is kept as well.
  EXPECT_EQ(gif.Name(), "xbm");
  EXPECT_EQ(gif.PublicId(), longest);
  EXPECT_FALSE(gif.HasSystemId());
  EXPECT_THAT(gif.Summary(), ElementsAre("Bitmaps."));
  EXPECT_EQ(gif.AttList(), attributes);
}

TEST_F(DataTypesTest, DeletingTakesItFromSubstitutionsUnlessItIsReadOnly) {
  Entity& logo = *Memo().FindOrCreateEntity("logo", false);
  // The entity points at the data type, so deleting "gif" must also clear this pointer.
  logo.SetDataType(&Declare("gif"));
  Declare("png").SetReadOnly(true);
  EditDataTypes([&](DialogDriver& list) {
    list.ClickRow(kNames, "png");
    // For a read-only entry kRead takes the place of kEdit and opens the same fields locked.
    EXPECT_FALSE(list.IsEnabled(kEdit));
    Through(list, kRead, [](DialogDriver& dialog) {
      EXPECT_EQ(dialog.Title(), "Data Type        Read-only: cannot edit");
      EXPECT_EQ(dialog.UsableControls().size(), 3U);  // Summary, Cancel and Help
      dialog.Cancel();
    });
    driver.TakeBeeps();
    list.Click(kDelete);
    EXPECT_EQ(Status(), "Read-only: cannot delete");
    EXPECT_EQ(driver.TakeBeeps(), 1);

    list.ClickRow(kNames, "gif");
    // Deletion asks no question, and as the last check shows, it leaves no step to undo.
    list.Click(kDelete);
    EXPECT_THAT(list.Rows(kTitles), ElementsAre("png"));
    EXPECT_TRUE(OffersNothingForARow(list));
  });
  EXPECT_EQ(logo.DataType(), nullptr);
  EXPECT_FALSE(Memo().Journal().CanUndo());
}

TEST_F(DataTypesTest, DataTypesShareAttributeListsAmongThemselves) {
  Declare("png");
  AttList& sizes = *Memo().FindOrCreateAttList("Sizes", AttListKind::DataTypes);
  // Adding by name is enough here: "gif" has not been declared before, yet it shows up as a group
  // member below.
  Memo().AddDataTypeToAttList("gif", sizes);
  // Gives the shared list one attribute, so that there is something to remove after the
  // ungrouping.
  Memo().AddAttributeToAttList(*Memo().Attributes().First(), sizes);
  EditDataTypes([&](DialogDriver& list) {
    list.ClickRow(kNames, "png");
    Through(list, kAttributes, [&](DialogDriver& dialog) {
      EXPECT_EQ(dialog.Title(), "Edit Attribute List       selected data type:  png");
      EXPECT_EQ(dialog.Text(att_list_item::kMembersLabel), "Data &Types in this Group");
      EXPECT_TRUE(IsWellMade(dialog));
      Through(dialog, att_list_item::kGroup, [](DialogDriver& group) {
        EXPECT_EQ(group.Title(), "Group       selected data type:  png");
        EXPECT_EQ(group.Text(group_item::kMembersLabel), "Data T&ype Groups");
        EXPECT_TRUE(IsWellMade(group));
        EXPECT_THAT(group.Rows(group_item::kMembers), ElementsAre("*    gif"));
        group.ClickRow(group_item::kMembers, 0);
        group.Ok();
      });
      // Joining the group takes effect as soon as the inner dialog is accepted, before the outer
      // one closes.
      EXPECT_EQ(Declare("png").AttList(), &sizes);
      // Ungrouping gives "png" a list of its own with the same attributes, titled after the shared
      // one with a number added.
      dialog.Click(att_list_item::kUngroup);
      ASSERT_NE(Declare("png").AttList(), nullptr);
      EXPECT_EQ(Declare("png").AttList()->Title(), "Sizes-000");
      // Removing the only attribute leaves that private list empty, and on Ok an empty list is
      // dropped. "png" ends with no list, while the shared one remains.
      dialog.ClickRow(att_list_item::kAttributes, 0);
      dialog.Click(att_list_item::kRemove);
      dialog.Ok();
    });
  });
  EXPECT_THAT(Memo().DataTypeAttLists(), ElementsAre(&sizes));
  EXPECT_EQ(Declare("png").AttList(), nullptr);
}

TEST_F(DataTypesTest, TheScrollBarMovesTheSelectionOfBothLists) {
  // Makes 48 entries, more than the lists can show at once. Two digits throughout keep the
  // alphabetical order the same as the numerical one.
  for (int number = 10; number < 58; ++number) Declare(Format("t%d", number));
  EditDataTypes([&](DialogDriver& list) {
    // Scrolling starts with no selection and creates one, which is what enables the edit button.
    list.Scroll(kScrollBar, ScrollAction::LineDown);
    list.Scroll(kScrollBar, ScrollAction::PageDown);
    EXPECT_EQ(list.SelectedRow(kNames), 3);
    EXPECT_TRUE(list.IsEnabled(kEdit));

    list.ClickRow(kTitles, 5);
    list.Press(platform::Key::PageDown);
    list.Press(platform::Key::PageDown);
    // Makes sure that the list has really scrolled. Otherwise the next comparison would hold with
    // both lists still at row 0.
    EXPECT_GT(list.TopRow(kTitles), 0);
    EXPECT_EQ(list.TopRow(kNames), list.TopRow(kTitles));
    EXPECT_EQ(list.ScrollPos(kScrollBar), list.SelectedRow(kNames));

    // A thumb position before the first row is taken as row 0. Only a step up from row 0 clears
    // the selection.
    list.Scroll(kScrollBar, ScrollAction::Thumb, kNoRow);
    EXPECT_EQ(list.SelectedRow(kNames), 0);
    list.Scroll(kScrollBar, ScrollAction::LineUp);
    EXPECT_TRUE(OffersNothingForARow(list));
  });
}

// No selection shows as the first row, which leaves a single row nothing to scroll.
TEST_F(DataTypesTest, TheScrollBarsThumbStandsWhereTheSelectedRowDoes) {
  for (const char* name : {"gif", "jpeg", "png"}) Declare(name);
  EditDataTypes([&](DialogDriver& list) {
    // Compares the drawn bar, since the thumb as the user sees it is what matters here.
    const auto bar = [&] { return driver.Pixels(list.Control(kScrollBar)); };
    const std::vector<platform::Color> none = bar();
    list.ClickRow(kNames, 0);
    EXPECT_EQ(bar(), none);
    list.ClickRow(kNames, 2);
    EXPECT_NE(bar(), none);

    for (const char* name : {"png", "jpeg"}) {
      list.ClickRow(kNames, name);
      list.Click(kDelete);
    }
    // Taken with one row left and nothing selected, as deleting clears the selection. Selecting
    // that row must not move the thumb.
    const std::vector<platform::Color> single = bar();
    list.ClickRow(kNames, "gif");
    EXPECT_EQ(bar(), single);
    list.Scroll(kScrollBar, ScrollAction::LineUp);
    EXPECT_TRUE(OffersNothingForARow(list));
    // The bar still works with a single row: a step up clears the selection and a step down brings
    // it back, though the thumb stays put.
    list.Scroll(kScrollBar, ScrollAction::LineDown);
    EXPECT_EQ(list.SelectedRow(kNames), 0);
  });
}

TEST_F(DataTypesTest, OneTakenFromADatabaseIsSelected) {
  FakeDatabase database;
  database.Offer(DeclarationKind::DataTypes, "gif", "Picture");
  driver.OnDialog([&](DialogDriver& list) {
    EXPECT_THAT(list.Rows(kNames), IsEmpty());
    // Ok without a click takes the one declaration on offer.
    Through(list, common_item::kDatabase, [](DialogDriver& browser) { browser.Ok(); });
    EXPECT_TRUE(list.IsEnabled(kEdit));
    list.Ok();
  });
  // Built directly in order to pass in a database; the dialog opened from the menu in the first
  // test has its database button disabled.
  DataTypesDlg dialog(Memo(), &database);
  dialog.Run();
  // The selection can still be read after the dialog has closed, which tells the caller what was
  // chosen.
  ASSERT_NE(dialog.Current(), nullptr);
  EXPECT_EQ(dialog.Current()->Title(), "Picture");
}

}  // namespace
}  // namespace varnolt
