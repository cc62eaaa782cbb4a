/*
 * Drives the attribute list dialog, the group chooser and the attribute browser with scripted
 * input, and compares what they show with what the model holds. A script is queued before the
 * command that opens its dialog; EditListOf does this and presses Done on a dialog left open.
 * Checks inside a script see the open dialog, and those after it see what the model kept.
 */
#include "att_list_test.h"
#include "dialogs/attributes/browse_attributes_dlg.h"
#include "model/foundation/format.h"
#include "resources/dialogs/common.h"
#include "support/app/fake_database.h"
#include "support/app/tree_view_check.h"
#include "support/model/model_notation.h"

namespace varnolt {
namespace {

using namespace att_list_item;
using platform::ScrollAction;
using testing::ElementsAre;
using testing::EndsWith;
namespace browse = browse_attributes_item;

void JoinFirstGroup(DialogDriver& group) {
  group.ClickRow(group_item::kMembers, 0);
  group.Ok();
}

TEST_F(AttListTest, TheCommandNeedsAnElement) {
  for (ViewNode* item : {Select("header").FirstChild(), &Select("%dateprt")}) {
    // Cleared in each round, so that the message for the first item cannot pass for that of the
    // second.
    app.SetStatusText("", false);
    MemoView().SelectNode(item);
    app.OnCommand(MenuItem(app, Command::AttributeList), {});
    EXPECT_EQ(Status(), "Select an Element");
  }

  // The item of the occurrence indicator stands for its element, so the command edits date. Escape
  // then has to leave no list behind: the model still has just the one that body and para share.
  MemoView().SelectNode(OccurrenceItemOf(&Select("header", "date?")));
  driver.OnDialog([](DialogDriver& dialog) {
    EXPECT_EQ(dialog.Title(), "Edit Attribute List       selected element:  date");
    dialog.Press(platform::Key::Escape);
  });
  driver.PickMenu(Command::AttributeList);
  EXPECT_EQ(ListOf("date"), nullptr);
  EXPECT_EQ(Memo().ElementAttLists().size(), 1U);
}

TEST_F(AttListTest, TheViewFollowsWhenANewListReordersAnUnreferencedCycle) {
  ViewPort& view = Open(ModelOf({{"doc", "#PCDATA"}, {"a", "(b)"}, {"b", "(a)"}}));
  Select(view, "a");
  driver.OnDialog([&](DialogDriver& dialog) {
    EXPECT_TRUE(MirrorsItsModel(view));
    dialog.Ok();
  });
  driver.PickMenu(Command::AttributeList);
}

TEST_F(AttListTest, AnElementJoinsAGroupAndLeavesItWithACopy) {
  EditListOf("from", [&](DialogDriver& dialog) {
    EXPECT_TRUE(IsWellMade(dialog));
    EXPECT_EQ(dialog.Text(kTitle), "Company Memorandum - Attribute List-000");
    EXPECT_THAT(dialog.Rows(kMembers), ElementsAre("from"));
    EXPECT_FALSE(dialog.IsEnabled(kUngroup));

    Through(dialog, kGroup, [](DialogDriver& group) { group.Cancel(); });
    Through(dialog, kGroup, JoinFirstGroup);
    EXPECT_EQ(ListOf("from"), ListOf("para"));
    EXPECT_EQ(Memo().ElementAttLists().size(), 1U);
    EXPECT_EQ(dialog.Text(kTitle), "Security Attributes");
    EXPECT_THAT(dialog.Rows(kMembers), ElementsAre("body", "from", "para"));
    EXPECT_FALSE(dialog.IsEnabled(kGroup));
    // A click on another member does not move the selection: from, the element being edited, stays
    // selected at row 1, though para was clicked at row 2.
    dialog.ClickRow(kMembers, "para");
    EXPECT_EQ(dialog.SelectedRow(kMembers), 1);

    dialog.Click(kUngroup);
    EXPECT_EQ(dialog.Text(kTitle), "Security Attributes-000");
    EXPECT_THAT(dialog.Rows(kMembers), ElementsAre("from"));
    EXPECT_FALSE(dialog.IsEnabled(kGroup) || dialog.IsEnabled(kUngroup));
  });
  // The copy holds the very same Attribute object, so an edit of security still reaches both
  // lists.
  EXPECT_THAT(ListOf("from")->Attributes(), ElementsAre(&Security()));
  EXPECT_EQ(ListOf("para")->Objects().size(), 2U);
  EXPECT_TRUE(IsMarked());
  EXPECT_FALSE(Memo().Journal().CanUndo());
}

TEST_F(AttListTest, OnlyDoneAppliesTheTitleAndItMustBeFree) {
  NewList("Taken", {"to"}, {&Security()});
  EditListOf("para", [&](DialogDriver& dialog) {
    dialog.SetText(kTitle, "Dropped");
    dialog.ClickCloseBox();
  });
  EditListOf("para", [&](DialogDriver& dialog) {
    EXPECT_EQ(dialog.Text(kTitle), "Security Attributes");
    // Differs from Taken only in case, which is enough for a refusal. The dialog stays open, so
    // the script can enter another title, which the Done of EditListOf applies.
    dialog.SetText(kTitle, "TAKEN");
    dialog.Ok();
    EXPECT_EQ(Status(), "Attribute List Title [TAKEN] already exists");
    EXPECT_EQ(dialog.FocusedId(), kTitle);
    dialog.SetText(kTitle, "Access");
  });
  EXPECT_EQ(ListOf("body")->Title(), "Access");

  // Opening such a list and pressing Done without an edit must not cut its title to what the field
  // takes.
  const std::string tooLongForItsField(80, 't');
  Memo().RetitleAttList(*ListOf("para"), tooLongForItsField, false);
  EditListOf("para", [](DialogDriver&) {});
  EXPECT_EQ(ListOf("para")->Title(), tooLongForItsField);
}

TEST_F(AttListTest, AttributesOfTheModelAreAddedAndRemoved) {
  Attribute& language = Register("lang", "Language");
  // Has the name of the security already in the list but for its case, so adding it is refused
  // below.
  Register("SECURITY", "Another");
  Memo().SetModified(false);
  const auto pick = [](std::string_view title) {
    return [=](DialogDriver& dialog) {
      dialog.ClickRow(browse::kTitles, title);
      dialog.Ok();
    };
  };
  EditListOf("para", [&](DialogDriver& dialog) {
    dialog.Click(kEdit);
    EXPECT_EQ(Status(), "Select an attribute");
    Through(dialog, kAdd, pick("Another"));
    EXPECT_EQ(Status(), "Attribute Name [SECURITY] already exists");
    Through(dialog, kAdd, [](DialogDriver& browser) {
      browser.ClickRow(browse::kNames, "lang");
      browser.Cancel();
    });
    EXPECT_FALSE(Memo().IsModified());

    Through(dialog, kAdd, pick("Language"));
    EXPECT_THAT(dialog.Rows(kAttributes), ElementsAre("lang", "security"));
    EXPECT_EQ(dialog.SelectedRow(kAttributes), 0);
    EXPECT_TRUE(Memo().IsModified());

    dialog.ClickRow(kAttributes, "security");
    dialog.Click(kRemove);
    dialog.Click(kRemove);
    WriteSummary(dialog, "For text.");
  });
  EXPECT_THAT(ListOf("body")->Attributes(), ElementsAre(&language));
  EXPECT_THAT(ListOf("body")->Summary(), ElementsAre("For text."));
  // Removing an attribute from a list leaves it registered: security, lang and SECURITY are all
  // still in the model.
  EXPECT_EQ(Memo().Attributes().size(), 3U);
}

TEST_F(AttListTest, WhatIsReadOnlyCanBeReadAndUngrouped) {
  // An element can leave a read-only list, since it gets a copy of its own, but not if the element
  // itself is read-only. Hence Ungroup is off for body and works for para.
  ListOf("para")->SetReadOnly(true);
  Memo().FindDefinition("body")->SetReadOnly(true);
  EditListOf("body", [](DialogDriver& dialog) { EXPECT_FALSE(dialog.IsEnabled(kUngroup)); });

  Security().SetReadOnly(true);
  Memo().AddAttributeToAttList(Register("lang", "Language"), *ListOf("para"));
  EditListOf("para", [&](DialogDriver& dialog) {
    for (const int id : {kTitle, kNew, kAdd, kRemove}) EXPECT_FALSE(dialog.IsEnabled(id)) << id;
    dialog.ClickRow(kAttributes, "lang");
    EXPECT_FALSE(dialog.IsVisible(kEdit));
    Through(dialog, kRead, [](DialogDriver& attribute) {
      EXPECT_EQ(attribute.Title(), "Attribute        Read-only: cannot edit");
      EXPECT_EQ(attribute.UsableControls().size(), 3U);  // Summary, Cancel and Help
      attribute.Cancel();
    });

    dialog.Click(kUngroup);
    EXPECT_TRUE(dialog.IsEnabled(kNew) && dialog.IsVisible(kEdit) && !dialog.IsVisible(kRead));
    dialog.ClickRow(kAttributes, "security");
    EXPECT_TRUE(dialog.IsVisible(kRead) && !dialog.IsVisible(kEdit));
    EXPECT_TRUE(IsWellMade(dialog));
  });
  EXPECT_TRUE(ListOf("body")->IsReadOnly());
}

// A lookup that ignored case could remove security instead. The check compares object addresses,
// so similar names cannot hide a wrong choice.
TEST_F(AttListTest, RemoveTakesTheSelectedOneOfTwoNamesThatDifferInCase) {
  Memo().AddAttributeToAttList(Register("SECURITY", "Another"), *ListOf("para"));
  EditListOf("para", [](DialogDriver& dialog) {
    dialog.ClickRow(kAttributes, "SECURITY");
    dialog.Click(kRemove);
  });
  EXPECT_THAT(ListOf("para")->Attributes(), ElementsAre(&Security()));
}

TEST_F(AttListTest, UngroupReportsThatTheModelRefused) {
  AttList& shared = *ListOf("para");
  EditListOf("para", [&](DialogDriver& dialog) {
    // Taking para out of the list behind the dialog's back makes the ungrouping fail. No copy may
    // remain from the attempt, so the shared list is the only one at the end.
    Memo().RemoveElementFromAttList("para", shared);
    dialog.Click(kUngroup);
    EXPECT_EQ(Status(), "Error delete element");
  });
  EXPECT_THAT(Memo().ElementAttLists(), ElementsAre(&shared));
}

// keyword is deleted while it belongs to Addresses. Then to empties that list, and in the second
// round also joins another group, so the list is gone before Undo restores keyword, which must not
// point to it. Undo also gives the second round its keyword back.
TEST_F(AttListTest, AnElementThatUndoBringsBackHasNoListThatWasDeletedMeanwhile) {
  for (const bool byGrouping : {false, true}) {
    NewList("Addresses", {"to", "keyword"}, {&Security()});
    Memo().DeleteDefinition(Memo().FindDefinition("keyword"));
    EditListOf("to", [&](DialogDriver& dialog) {
      dialog.ClickRow(kAttributes, 0);
      dialog.Click(kRemove);
      if (byGrouping) Through(dialog, kGroup, JoinFirstGroup);
    });
    EXPECT_EQ(Memo().FindElementAttList("Addresses"), nullptr);

    driver.PickMenu(Command::Undo);
    EXPECT_EQ(ListOf("keyword"), nullptr) << byGrouping;
  }
}

// A block is as many rows high as the taller of its two sides, and a blank row fills up the
// shorter one. Tall needs two rows for its members and one for security; Wide needs one for to and
// two for its attributes. A star marks the first row of a block.
TEST_F(AttListTest, GroupsAreShownAsLevelBlocksAndChosenWhole) {
  AttList& tall = NewList("Tall", {"keyword", "subject", "header", "month", "year"}, {&Security()});
  NewList("Wide", {"to"}, {&Register("introductory", "A"), &Register("concluding", "B")});
  EditListOf("from", [&](DialogDriver& dialog) {
    Through(dialog, kGroup, [&](DialogDriver& group) {
      EXPECT_TRUE(IsWellMade(group));
      EXPECT_TRUE(group.IsEnabled(group_item::kScrollBar));
      EXPECT_THAT(group.Rows(group_item::kMembers),
                  ElementsAre("*    body  para", "*    keyword  subject",
                              "     header  month  year", "*    to", ""));
      EXPECT_THAT(group.Rows(group_item::kAttributes),
                  ElementsAre("*    security", "*    security", "", "*    introductory",
                              "     concluding"));
      group.Ok();
      EXPECT_EQ(Status(), "Select an element group");

      const auto selected = [&](int list) { return ListSelection(group.Control(list)); };
      // Row 4 is the second row of Wide, so rows 3 and 4 are selected opposite, the blank one
      // included.
      group.ClickRow(group_item::kAttributes, 4);
      EXPECT_THAT(selected(group_item::kMembers), ElementsAre(3, 4));
      group.ClickRow(group_item::kMembers, 1);
      group.Press(platform::Key::Down);
      group.Press(platform::Key::Down);
      EXPECT_THAT(selected(group_item::kAttributes), ElementsAre(3, 4));
      group.ClickRow(group_item::kMembers, 2);
      EXPECT_THAT(selected(group_item::kMembers), ElementsAre(1, 2));
      EXPECT_THAT(selected(group_item::kAttributes), ElementsAre(1, 2));
      group.Ok();
    });
  });
  EXPECT_EQ(ListOf("from"), &tall);
}

TEST_F(AttListTest, ScrollingTakesTheSelectionAwayButKeepsTheChoice) {
  for (int number = 10; number < 40; ++number) {
    NewList({}, {Format("e%d", number)}, {&Register(Format("a%d", number), Format("T%d", number))});
  }
  const auto chooseAndScroll = [](int left, int right, int bar, int page) {
    return [=](DialogDriver& dialog) {
      dialog.ClickRow(right, 1);
      EXPECT_EQ(dialog.SelectedRow(left), 1);
      // Both columns scroll together. The chosen row 1 is then above the top row and no row shows
      // as selected, yet Ok still has to return it.
      dialog.Scroll(bar, ScrollAction::PageDown);
      EXPECT_EQ(dialog.TopRow(left), page);
      EXPECT_EQ(dialog.TopRow(right), page);
      EXPECT_EQ(dialog.SelectedRow(left), platform::kNoRow);
      dialog.Ok();
    };
  };
  EditListOf("from", [&](DialogDriver& dialog) {
    Through(
        dialog, kGroup,
        chooseAndScroll(group_item::kMembers, group_item::kAttributes, group_item::kScrollBar, 13));
    Through(dialog, kAdd, chooseAndScroll(browse::kNames, browse::kTitles, browse::kScrollBar, 14));
    // Row 1 of the groups was e10, below body and para; row 1 of the browser was a11, after a10.
    EXPECT_THAT(dialog.Rows(kMembers), ElementsAre("e10", "from"));
    EXPECT_THAT(dialog.Rows(kAttributes), ElementsAre("a10", "a11"));
  });
}

TEST_F(AttListTest, TheBrowserSortsByNameAndCanFetchFromADatabase) {
  // The titles follow the order of the names, so First, though registered before the others, is
  // shown third.
  Register("b", "First");
  Register("A", "Second");
  Register("a", "Third");
  FakeDatabase database;
  // Its title matches First but for case, so the browser leaves it out and offers only lang.
  database.OfferAttribute("known", "FIRST");
  database.OfferAttribute("lang", "Language");
  driver.OnDialog([&](DialogDriver& dialog) {
    EXPECT_TRUE(IsWellMade(dialog));
    EXPECT_THAT(dialog.Rows(browse::kNames), ElementsAre("A", "a", "b", "security"));
    EXPECT_THAT(dialog.Rows(browse::kTitles),
                ElementsAre("Second", "Third", "First", EndsWith("Level")));
    // A row chosen in the model does not carry over to the database: Ok asks for a choice again.
    dialog.ClickRow(browse::kNames, 0);

    dialog.Click(common_item::kDatabase);
    EXPECT_EQ(dialog.Text(common_item::kDatabase), "Model");
    EXPECT_THAT(dialog.Rows(browse::kNames), ElementsAre("lang"));
    dialog.Ok();
    EXPECT_EQ(Status(), "Select an attribute");
    dialog.ClickRow(browse::kNames, 0);
    dialog.Ok();
  });
  BrowseAttributesDlg browser(Memo(), &database);
  browser.Run();
  ASSERT_NE(browser.Choice(), nullptr);
  EXPECT_EQ(browser.Choice(), Memo().FindAttributeByTitle("Language"));
}

}  // namespace
}  // namespace varnolt
