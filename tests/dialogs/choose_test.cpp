/*
 * Drives the dialogs that change the selected node of a model, from menus, keys and mouse drags,
 * and checks the outcome in content notation. Typically Pick selects a node, then Choose runs the
 * command with a script that plays the user in the dialog that opens. Dialogs nest, so the answer
 * to an inner dialog has to be registered before the key, click or drag that opens it. Snapshots
 * of the model from before a change show that cancelling or undoing leaves no trace.
 */
#include "dialogs/elements/choose_element_dlg.h"
#include "dialogs/elements/choose_for_selection.h"
#include "dialogs/elements/choose_terminal_dlg.h"
#include "editing_test.h"
#include "resources/dialogs/bars.h"

namespace varnolt {
namespace {

using namespace kind_item;
using element_item::kName;

class ChooseTest : public EditingTest {
 protected:
  void Choose(DialogId id, Script script) { Work(Command::Choose, id, std::move(script)); }
  void Show(std::initializer_list<DefinitionText> definitions) {
    Open(ModelOf(definitions));
    driver.PickMenu(Command::ExpandAll);
  }
  // Answers the dialogs that an inserted, unnamed element opens.
  void ExpectNewElement(const std::string& name) {
    // The name is copied into the script because the script runs only when a later key or drag
    // opens the dialog, after this function has returned.
    Expect(DialogId::ChooseElement, [this, name](DialogDriver& dialog) {
      dialog.Type(name);
      // Enter on an unknown name opens EditElement from within ChooseElement, so the inner answer
      // is registered before that key is pressed.
      Expect(DialogId::EditElement, [](DialogDriver& edit) { edit.Press(Key::Enter); });
      dialog.Press(Key::Enter);
    });
  }
};

TEST_F(ChooseTest, ANewNameIsCreatedThroughEditElementAndUndoneInOneStep) {
  const std::string before = Snapshot(Memo());
  Pick("header", "date?");
  Choose(DialogId::ChooseElement, [&](DialogDriver& dialog) {
    EXPECT_EQ(dialog.Text(kName), "date");
    EXPECT_TRUE(dialog.IsChecked(kZeroOrOne));
    dialog.SetText(kName, "");
    ExpectRefusal(dialog, "Element Name required", /*beeps=*/0);
    // The space makes this name invalid. Unlike the empty name above, which is refused silently,
    // it is refused with the default beep count of ExpectRefusal.
    dialog.SetText(kName, "no good");
    ExpectRefusal(dialog, "Invalid name to replace.");

    dialog.SetText(kName, "sent");
    dialog.Click(kOneOrMore);
    // Cancelling EditElement returns to ChooseElement with the typed name selected for another
    // try. The model is neither changed nor marked, because a new element comes into being only
    // when both dialogs are accepted.
    ExpectAndAnswer(DialogId::EditElement, kCancelButton);
    dialog.Ok();
    EXPECT_EQ(dialog.SelectedText(kName), "sent");
    EXPECT_EQ(Snapshot(Memo()), before);
    EXPECT_FALSE(IsMarked());

    Expect(DialogId::EditElement, [](DialogDriver& edit) {
      // The name was settled in the outer dialog, so only the other fields can be filled in here.
      EXPECT_FALSE(edit.IsEnabled(kName));
      edit.SetText(element_item::kTitle, "Sent on");
      edit.Ok();
    });
    dialog.Ok();
  });
  EXPECT_EQ(Content("header"), "((to* & from), sent+, (subject | keyword+))");
  EXPECT_EQ(Defined("sent").Title(), "Sent on");
  // A single undo takes back the new definition, its title and the replaced reference together, so
  // "sent+" becomes "date?" again.
  Undo();
  EXPECT_EQ(Snapshot(Memo()), before);
}

TEST_F(ChooseTest, BrowsingToADefinitionIsAsGoodAsOk) {
  Show({{"doc", "(%a?, %b)"}, {"%a", "(x)"}, {"%b", "(y)"}});
  Pick("doc", "%a?");
  Choose(DialogId::ChooseNamedGroup, [&](DialogDriver& dialog) {
    // The occurrence picked here is applied along with the browsed name: "%a?" ends as "%b",
    // without its question mark.
    dialog.Click(kOne);
    ExpectAndAnswer(DialogId::BrowseElements, kCancelButton);
    dialog.Click(common_item::kBrowse);
    EXPECT_EQ(dialog.Text(kName), "a");

    // No Ok follows in the outer script, since the double click closes the browser and accepts the
    // outer dialog as well. Both dialogs show group names without the percent sign.
    Expect(DialogId::BrowseElements, [](DialogDriver& browser) {
      EXPECT_EQ(browser.Title(), "Browse Named Groups");
      browser.DoubleClickRow(browse_item::kNames, "b");
    });
    dialog.Click(common_item::kBrowse);
  });
  EXPECT_EQ(Content("doc"), "(%b, %b)");
}

TEST_F(ChooseTest, ExceptionsHaveNoOccurrenceAndReadOnlyElementsKeepTheirName) {
  Show({{"doc", "(a) +(note)"}});
  Defined("note").SetReadOnly(true);
  Pick("doc", "note");
  Choose(DialogId::ChooseElement, [](DialogDriver& dialog) {
    EXPECT_TRUE(dialog.IsEnabled(kOne));
    // Two reasons meet in this list. An element inside an exception such as +(note) can occur only
    // once, which rules out the other occurrences, and the read-only definition locks the name and
    // the browse button.
    for (const int id : {kZeroOrOne, kOneOrMore, kZeroOrMore, kName, common_item::kBrowse}) {
      EXPECT_FALSE(dialog.IsEnabled(id)) << id;
    }
    dialog.Cancel();
  });
}

TEST_F(ChooseTest, AConnectorAndItsOccurrenceChangeInOneStep) {
  Show({{"doc", "(a, b)+"}});
  Pick("doc", "(a, b)+");
  Choose(DialogId::ChooseConnector, [](DialogDriver& dialog) {
    EXPECT_TRUE(dialog.IsChecked(kOrdered) && dialog.IsChecked(kOneOrMore));
    // Connector and occurrence are independent choices in one dialog: "," becomes "|" and the
    // trailing "+" goes. One undo has to restore both.
    dialog.Click(kSelection);
    dialog.Click(kOne);
    dialog.Ok();
  });
  EXPECT_EQ(Content("doc"), "(a | b)");
  Undo();
  EXPECT_EQ(Content("doc"), "(a, b)+");
}

TEST_F(ChooseTest, ATerminalTakesOnlyTheTypesThatFitItsPlace) {
  Show({{"doc", "(a, text)"}, {"a", "ANY +(b)"}, {"text", "(#PCDATA)"}});
  Pick("text", "#PCDATA");
  // Inside a group the terminal is refused on the status line, so no dialog script is registered
  // for this command.
  driver.PickMenu(Command::Choose);
  EXPECT_EQ(Status(), "This terminal cannot be modified.");
  EXPECT_EQ(Content("text"), "(#PCDATA)");

  Pick("a", "ANY");
  Choose(DialogId::ChooseTerminal, [](DialogDriver& dialog) {
    EXPECT_TRUE(dialog.IsChecked(kAny));
    // SGML allows exceptions only beside a content model, not beside declared content. With +(b)
    // present, CDATA, RCDATA and EMPTY are therefore disabled, while #PCDATA can replace ANY and
    // the exception stays.
    for (const int id : {kCdata, kRcdata, kEmpty}) EXPECT_FALSE(dialog.IsEnabled(id)) << id;
    dialog.Click(kPcdata);
    dialog.Ok();
  });
  EXPECT_EQ(Content("a"), "#PCDATA +(b)");
}

TEST_F(ChooseTest, ATerminalTypeThatTheModelRefusesIsReported) {
  const auto model = ModelOf({{"a", "ANY +(b)"}});
  Expect(DialogId::ChooseTerminal, [&](DialogDriver& dialog) {
    // The dialog disables this button because of the exception. Enabling it by hand gets past
    // that, so that the refusal by the model itself is reached.
    platform::EnableWindow(dialog.Control(kEmpty), true);
    dialog.Click(kEmpty);
    driver.OnDialog([](DialogDriver& note) {
      EXPECT_EQ(note.Message(), "Cannot change type");
      note.Ok();
    });
    dialog.Ok();
  });
  ChooseForSelection(*model, *NodeIn(*model, "a", "ANY"));
  EXPECT_EQ(ContentOf(*model, "a"), "ANY +(b)");
}

TEST_F(ChooseTest, NodesWithNothingToChooseOnlyBeep) {
  const auto model = ModelOf({{"doc", "(a, +) +(b)"}});
  // Discards the beeps counted so far, so that each count below belongs to one call alone.
  driver.TakeBeeps();
  ChooseForSelection(*model, *NodeIn(*model, "doc", "+(b)"));
  EXPECT_EQ(driver.TakeBeeps(), 2);
  ChooseForSelection(*model, *NodeIn(*model, "doc", "+"));
  EXPECT_EQ(driver.TakeBeeps(), 1);

  // ChooseForSelection only beeps for this node, so the dialog is run directly. Its Ok then
  // reports that the node is not of the kind it needs.
  Expect(DialogId::ChooseElement, [&](DialogDriver& dialog) {
    dialog.SetText(kName, "a");
    driver.OnDialog([](DialogDriver& note) {
      EXPECT_EQ(note.Message(), "type == ELDEF");
      note.Ok();
    });
    dialog.Ok();
  });
  RunDialog<ChooseElementDlg>(*model, *NodeIn(*model, "doc", "+"));
}

TEST_F(ChooseTest, ATerminalTypeMustBeChosen) {
  ModelNode node(NodeKind::Undefined);
  Expect(DialogId::ChooseTerminal, [](DialogDriver& dialog) {
    // An undefined node has no type to start from, so Ok leaves the dialog open until one is
    // clicked.
    dialog.Ok();
    ASSERT_TRUE(dialog.IsOpen());
    dialog.Click(kRcdata);
    dialog.Ok();
  });
  RunDialog<ChooseTerminalDlg>(node);
  EXPECT_EQ(node.Kind(), NodeKind::RCData);
}

TEST_F(ChooseTest, PopulateFillsEveryUndefinedElementInOneStep) {
  Activate(ManualView());
  const Model& model = Front().Model();
  const std::string before = Snapshot(model);
  // Collected before the command runs, since afterwards these elements have content and could no
  // longer be told from the rest.
  PtrList<ElementNode> undefined = model.Definitions();
  undefined.RemoveIf([](const ElementNode* definition) { return definition->HasContent(); });
  // With an empty list the loop below would pass without checking a thing.
  ASSERT_FALSE(undefined.IsEmpty());

  // One dialog serves for the whole set: the type chosen in it goes to each undefined element, and
  // one undo clears them all.
  Work(Command::PopulateUndefined, DialogId::ChooseTerminal, [](DialogDriver& dialog) {
    EXPECT_TRUE(dialog.IsChecked(kPcdata));
    dialog.Click(kEmpty);
    dialog.Ok();
  });
  for (const ElementNode* element : undefined) {
    EXPECT_EQ(ToNotation(*element), "EMPTY") << element->Name();
  }
  Undo();
  EXPECT_EQ(Snapshot(model), before);
}

TEST_F(ChooseTest, DeleteAsksAboutTheCopiesAndUndoBringsAllBack) {
  const std::string before = Snapshot(Memo());
  // Kept as a pointer to show that undo brings back the same attribute list object, not an equal
  // copy.
  const AttList* attributes = Defined("para").AttList();
  Pick("body", "para+");
  ExpectAndAnswer(DialogId::DeleteObject, kCancelButton);
  driver.Press(Key::Delete);
  EXPECT_EQ(Snapshot(Memo()), before);

  Work(Command::Delete, DialogId::DeleteObject, [](DialogDriver& dialog) {
    EXPECT_EQ(dialog.Text(delete_item::kName), "Element Name :  para");
    EXPECT_EQ(dialog.Text(delete_item::kTitle), "Title :  Paragraph (Standard)");
    // Only one reference was picked, but the deletion covers the copies elsewhere in the model
    // too, hence the question.
    EXPECT_EQ(dialog.Text(delete_item::kMessage),
              "There are 2 copies of this object.  Delete them all?");
    dialog.Ok();
  });
  EXPECT_EQ(Content("para"), "<undefined>");
  Undo();
  EXPECT_EQ(Snapshot(Memo()), before);
  EXPECT_EQ(Defined("para").AttList(), attributes);
}

TEST_F(ChooseTest, AModelIsBuiltWithTheKeyboardAlone) {
  driver.Press(Ctrl('N'));
  Expect(DialogId::EditElement, [](DialogDriver& dialog) {
    dialog.Type("letter");
    dialog.Press(Key::Enter);
  });
  driver.Press(Ctrl(Key::Enter));

  // Shift with a function key selects a tool, and Alt with an arrow places it: Right goes inside
  // the current node, Down goes after it. The steps give a connector in "letter", "to" inside it,
  // "line+" after "to", and #PCDATA inside "line". Placing an element opens its dialogs, so
  // ExpectNewElement comes between the two keys.
  driver.Press(Shift(Key::F7));
  driver.Press(Alt(Key::Right));
  driver.Press(Shift(Key::F5));
  ExpectNewElement("to");
  driver.Press(Alt(Key::Right));
  driver.Press(Shift(Key::F3));
  ExpectNewElement("line");
  driver.Press(Alt(Key::Down));
  driver.Press(Shift(Key::F12));
  driver.Press(Alt(Key::Right));

  EXPECT_EQ(Content("letter"), "(to, line+)");
  EXPECT_EQ(Content("line"), "#PCDATA");
}

TEST_F(ChooseTest, AModelIsBuiltWithTheMouse) {
  driver.PickMenu(Command::New);
  // The side of the target on which the tool is dropped decides the place: Right of "(|)" puts an
  // element inside the group, Down from "yes" puts one after it. An occurrence tool dropped on an
  // element changes that element, so "no" becomes "no*".
  const auto drag = [this](int tool, const ViewNode& target, Direction side) {
    const platform::Window source = ShelfItem(tool);
    driver.Drag(source, {8, 8}, Front().GetWindow(), PointOn(Front(), target, side));
  };
  drag(shelf_item::kSelection, ItemIn(Front(), "VTDoc"), Direction::Right);
  ExpectNewElement("yes");
  drag(shelf_item::kElement, ItemIn(Front(), "VTDoc", "(|)"), Direction::Right);
  ExpectNewElement("no");
  drag(shelf_item::kElement, ItemIn(Front(), "VTDoc", "yes"), Direction::Down);
  drag(shelf_item::kZeroOrMore, ItemIn(Front(), "VTDoc", "no"), Direction::Right);
  drag(shelf_item::kPcdata, ItemIn(Front(), "VTDoc", "yes"), Direction::Right);

  EXPECT_EQ(Content("VTDoc"), "(yes | no*)");
  EXPECT_EQ(Content("yes"), "#PCDATA");
}

}  // namespace
}  // namespace varnolt
