/*
 * Exercises the commands that change a tree: delete, cut, copy, paste, insert and populate, along
 * with the dialogs they call. A test shows a small model written as text, picks an item, presses a
 * key and compares the content, selection and status line. ExpectEdit and ExpectRefusal wrap this
 * for edits of the element "doc" and for keys that must change nothing. Dialogs are mocks, so a
 * test decides the answer, and an expectation has to be set before the key that opens the dialog.
 */
#include "views/tree/tree_test.h"

namespace varnolt {
namespace {

using testing::_;
using testing::FieldsAre;
using testing::Ref;
using testing::Return;

class EditCommandsTest : public TreeTest {
 protected:
  // Presses the key, and expects that it changes the root's content as one undo step.
  void ExpectEdit(KeyStroke key, std::string_view content) {
    // The undo journal must be empty before the call: after a single Undo nothing may be left to
    // undo, which proves that the key made just one step. The item has to be picked beforehand,
    // and picked again for the next edit.
    Model& model = Front().Model();
    const std::string before = Snapshot(model);
    driver.Press(key);
    EXPECT_EQ(ContentOf(model, "doc"), content);
    EXPECT_TRUE(MirrorsItsModel(Front()));
    Undo();
    EXPECT_EQ(Snapshot(model), before);
    EXPECT_FALSE(model.Journal().CanUndo());
    EXPECT_TRUE(MirrorsItsModel(Front()));
  }

  void ExpectRefusal(KeyStroke key, std::string_view status, int beeps = 1) {
    const std::string before = Snapshot(Front().Model());
    // Messages and beeps left over from earlier steps are cleared first, so what is compared comes
    // from this key alone.
    app.StatusBar()->ClearMessage();
    driver.TakeBeeps();
    driver.Press(key);
    EXPECT_EQ(Status(), status);
    EXPECT_EQ(driver.TakeBeeps(), beeps);
    EXPECT_EQ(Snapshot(Front().Model()), before);
  }

  ModelNode& Node(std::string_view definition, std::string_view text = {}) {
    return *NodeIn(Front().Model(), definition, text);
  }
};

TEST_F(EditCommandsTest, RemoveAndDeleteTakeWhatTheItemStandsFor) {
  const struct {
    // Removing takes the item with all below it, while deleting a group lifts its members into the
    // parent: "(b | c)+" leaves "(a, b, c, d)". Deleting an element reference takes its other
    // copies too, so both "b?" and "b" go.
    std::string_view content, item, removed, deleted;
  } cases[] = {
      {"(a, (b | c)+, d)", "(b | c)+", "(a, d)", "(a, b, c, d)"},
      {"(a, #PCDATA)", "#PCDATA", "(a)", "(a)"},
      {"(a, b?, b)", "b?", "(a, b)", "(a)"},
      {"a+", "a+", "", ""},
  };
  EXPECT_CALL(dialogs, ConfirmDelete).WillRepeatedly(Return(true));
  for (const auto& row : cases) {
    SCOPED_TRACE(row.content);
    Show({{"doc", row.content}});
    Pick("doc", row.item);
    ExpectEdit(Ctrl(Key::Delete), row.removed);
    Pick("doc", row.item);
    ExpectEdit(Key::Delete, row.deleted);
  }
}

TEST_F(EditCommandsTest, DeleteAsksAboutCopiesAndCountsTheReadOnlyOnesApart) {
  Show({{"doc", "(a, a, a?, b, b?, c, c, %g)"}, {"spare", "EMPTY"}});
  // The mark goes on the reference below the "?", not on the indicator. Of three references to a,
  // two then count as regular and one as protected.
  Node("doc", "a?").FirstChild()->SetReadOnly(true);
  Node("doc", "b?").FirstChild()->SetReadOnly(true);
  const struct {
    std::string_view item, message, kind, name;
  } cases[] = {
      {"a",
       "There are 2 regular copies of this object, and 1 that cannot be modified.  Delete all "
       "regular copies?",
       "Element", "a"},
      {"b",
       "There is 1 regular copy of this object, and 1 that cannot be modified.  Delete the regular "
       "copy?",
       "Element", "b"},
      {"c", "There are 2 copies of this object.  Delete them all?", "Element", "c"},
      {"%g", "There is 1 copy of this object.  Delete it?", "Named Group", "g"},
  };
  for (const auto& row : cases) {
    EXPECT_CALL(dialogs, ConfirmDelete(FieldsAre(row.message, row.kind, row.name, _)))
        .WillOnce(Return(false));
    Pick("doc", row.item);
    driver.Press(Key::Delete);
  }
  EXPECT_FALSE(Front().Model().IsModified());

  // On a root, Delete clears the content and keeps the element. It does so without a question, as
  // another dialog call would match none of the expectations above.
  Pick("spare");
  driver.Press(Key::Delete);
  EXPECT_EQ(Content("spare"), "<undefined>");
}

TEST_F(EditCommandsTest, PasteGoesInFourDirectionsAsTheTreeLies) {
  Show({{"doc", "(a, (b | c))"}, {"spare", "(&)"}});
  EXPECT_FALSE(driver.IsMenuEnabled(Command::PasteDown));
  Pick("spare", "(&)");
  driver.Press(Ctrl('C'));
  EXPECT_EQ(Status(), "Copied onto the clipboard");
  EXPECT_TRUE(driver.IsMenuEnabled(Command::PasteDown));
  // Plain paste has no direction, so it changes nothing and points to the menu.
  driver.Press(Ctrl('V'));
  EXPECT_EQ(Status(), "Please specify direction to paste. (see EDIT menu for options)");

  const struct {
    Command orientation;
    // Siblings lie below each other in a horizontal tree and side by side in a vertical one, so
    // the four keys swap their roles with the orientation.
    Key before, after, above, inside;
  } layouts[] = {{Command::HorizontalTree, Key::Up, Key::Down, Key::Left, Key::Right},
                 {Command::VerticalTree, Key::Left, Key::Right, Key::Up, Key::Down}};
  for (const auto& keys : layouts) {
    driver.PickMenu(keys.orientation);
    Pick("doc", "b");
    ExpectEdit(Shift(keys.before), "(a, ((&) | b | c))");
    Pick("doc", "b");
    ExpectEdit(Shift(keys.after), "(a, (b | (&) | c))");
    Pick("doc", "b");
    // Pasting above puts the clipboard's group in the place of b and takes b into it.
    ExpectEdit(Shift(keys.above), "(a, ((b) | c))");
    Pick("doc", "b");
    // This paste changes the definition of b, while ExpectEdit compares the content of doc; hence
    // the separate check and the explicit Undo.
    driver.Press(Shift(keys.inside));
    EXPECT_EQ(Content("b"), "(&)");
    EXPECT_EQ(Selected(), "()");
    Undo();
  }
}

TEST_F(EditCommandsTest, InsertGoesInFourDirectionsAsTheTreeLies) {
  Show({{"doc", "(a, b)"}});
  driver.PickMenu(Command::ObjectSelection);
  const struct {
    Command orientation;
    Key before, after, above, inside;
  } layouts[] = {{Command::HorizontalTree, Key::Up, Key::Down, Key::Left, Key::Right},
                 {Command::VerticalTree, Key::Left, Key::Right, Key::Up, Key::Down}};
  for (const auto& keys : layouts) {
    driver.PickMenu(keys.orientation);
    Pick("doc", "b");
    ExpectEdit(Alt(keys.before), "(a, (|), b)");
    Pick("doc", "b");
    ExpectEdit(Alt(keys.after), "(a, b, (|))");
    Pick("doc", "b");
    ExpectEdit(Alt(keys.above), "(a, (b))");
    Pick("doc", "b");
    driver.Press(Alt(keys.inside));
    EXPECT_EQ(Content("b"), "(|)");
    Undo();
    EXPECT_EQ(Content("b"), "");
  }
}

TEST_F(EditCommandsTest, CutAndPasteCarryASubtreeToAnotherModelAsFarAsItWasOpen) {
  Select("header", "date?");
  driver.Press(Ctrl('X'));
  EXPECT_EQ(Content("header"), "((to* & from), (subject | keyword+))");

  Show({{"doc", "(a, year)"}, {"year", "EMPTY"}});
  Pick("doc", "a");
  driver.Press(Shift(Key::Down));
  EXPECT_EQ(Selected(), "date{%dateprt{(year, month{#PCDATA}, day{#PCDATA})}}?");
  // The target already defines year, so its EMPTY stays and the definition that came with the
  // clipboard is dropped, which the status line reports.
  EXPECT_EQ(Content("year"), "EMPTY");
  EXPECT_EQ(Status(), "Redefinition(s) ignored.");
}

TEST_F(EditCommandsTest, CutOnARootOnlyCopiesAndARootCanBePastedBesideAnother) {
  Select("memo");
  // A root is not taken out by a cut, but it does reach the clipboard, as the pastes below show.
  driver.Press(Ctrl('X'));
  EXPECT_FALSE(Memo().IsModified());
  ExpectRefusal(Shift(Key::Down), "Cannot insert duplicate roots.");

  Show({{"doc", "a"}, {"spare", "b"}});
  Pick("spare");
  driver.Press(Shift(Key::Up));
  EXPECT_THAT(Shown(), testing::MatchesRegex(R"(doc\{a\} memo\{.*#PCDATA.*\} spare\{b\})"));
}

TEST_F(EditCommandsTest, ReadOnlyNodesRefuseWhatWouldChangeThem) {
  constexpr std::string_view kReadOnly = "Invalid operation on Read-only node.";
  Show({{"doc", "(a, b)"}, {"a", "(c, d)"}});
  // This protects the definition of a, not the places that refer to it. Pasting into a is refused,
  // while pasting beside it changes only doc and goes through.
  SetReadOnlyMark(true, false, &Node("a"));
  Pick("doc", "b");
  driver.Press(Ctrl('C'));

  Pick("doc", "a");
  ExpectRefusal(Shift(Key::Right), kReadOnly);
  ExpectEdit(Shift(Key::Down), "(a, b, b)");

  Pick("a", "c");
  for (const KeyStroke key : {Ctrl('X'), Shift(Key::Down), Alt(Key::Down)}) {
    ExpectRefusal(key, kReadOnly);
  }
  // These three refuse without a beep. The plain keys are wrapped because a braced list in a loop
  // needs elements of one type.
  for (const KeyStroke key : {Ctrl(Key::Delete), KeyStroke(Key::Delete), KeyStroke(Key::Enter)}) {
    ExpectRefusal(key, kReadOnly, 0);
  }
}

TEST_F(EditCommandsTest, AContractedElementTakesNoContent) {
  Select("header", "from");
  driver.Press(Ctrl('C'));
  driver.Press('-');
  ExpectRefusal(Shift(Key::Right), "Cannot insert into contracted element.");
  // Inserting is refused as well, but with a beep and no message.
  ExpectRefusal(Alt(Key::Right), "");
}

TEST_F(EditCommandsTest, ExceptionsGoIntoTheElementInTheirOwnOrder) {
  const struct {
    // Exclusions come before inclusions, and both follow the content, whatever was there first: an
    // exclusion added to "a +(x)" lands in front of "+(x)", and so does a terminal added to "+(x)"
    // alone.
    std::string_view content;
    Command object;
    std::string_view result;
  } cases[] = {
      {"a", Command::ObjectInclusion, "a +()"},
      {"a -(x)", Command::ObjectInclusion, "a -(x) +()"},
      {"a +(x)", Command::ObjectExclusion, "a -() +(x)"},
      {"+(x)", Command::ObjectTerminal, "#PCDATA +(x)"},
  };
  for (const auto& row : cases) {
    Show({{"doc", row.content}});
    driver.PickMenu(row.object);
    ExpectEdit(Alt(row.object == Command::ObjectTerminal ? Key::Right : Key::Down), row.result);
  }
}

TEST_F(EditCommandsTest, AnIndicatorStaysBehindWhereOnlyItsContentMayGo) {
  Show({{"doc", "a+ -(x)"}});
  Pick("doc", "a+");
  driver.Press(Ctrl('C'));
  Pick("doc", "x");
  driver.Press(Shift(Key::Down));
  // The list of exclusions takes the bare a; its "+" is left out.
  EXPECT_EQ(Shown(), "doc{a+ -(x | a)}");
}

TEST_F(EditCommandsTest, AnIndicatorThatComesUnderAnotherReplacesIt) {
  Show({{"doc", "(a?, +)"}});
  Pick("doc", "a?");
  driver.Press(Ctrl('C'));
  Pick("doc", "+");
  // The pasted "?" takes the place of the waiting "+", so the two are not stacked.
  ExpectEdit(Shift(Key::Right), "(a?, a?)");
}

TEST_F(EditCommandsTest, AnInsertionKeepsAFoldedRunTogether) {
  Show({{"doc", "(a, b, c, d)"}});
  driver.PickMenu(Command::ObjectTerminal);
  // Marks b and c as one folded run. Nothing can go inside it, and an insertion after b lands
  // behind c, not between the two.
  for (const std::string_view name : {"b", "c"}) {
    Pick("doc", name);
    driver.Press('.');
  }
  Pick("doc", "b");
  ExpectRefusal(Alt(Key::Right), "");
  ExpectEdit(Alt(Key::Down), "(a, b, c, #PCDATA, d)");
}

TEST_F(EditCommandsTest, ANewReferenceIsNamedOrTakenBack) {
  Model& model = Show({{"doc", "(a, b)"}}).Model();
  driver.PickMenu(Command::ObjectElement);
  driver.PickMenu(Command::OccurrenceOneOrMore);

  Pick("doc", "a");
  EXPECT_CALL(dialogs, ChooseElement).WillOnce([&](ViewPort&, ModelNode& node) {
    // The dialog gets the new indicator node, and the reference to be named is its child. Naming
    // belongs to the same undo step as the insertion, so one Undo takes both back.
    return model.RetargetElementReference(node.FirstChild(), "b");
  });
  driver.Press(Alt(Key::Down));
  EXPECT_EQ(Shown(), "doc{(a, b+, b)}");
  EXPECT_EQ(Selected(), "b+");
  Undo();
  EXPECT_EQ(Shown(), "doc{(a, b)}");

  Pick("doc", "a");
  // A cancelled dialog has to leave the model exactly as it was, without the nameless reference.
  EXPECT_CALL(dialogs, ChooseElement).WillOnce(Return(false));
  ExpectRefusal(Alt(Key::Down), "");
}

TEST_F(EditCommandsTest, ANewRootIsNamedOrTakenBackAndLosesItsIndicator) {
  Model& model = Show({{"doc", "a"}, {"spare", "a"}}).Model();
  driver.PickMenu(Command::ObjectElement);
  driver.PickMenu(Command::OccurrenceZeroOrOne);
  // The first answer cancels and the second one names the root. The chosen "?" is dropped, as the
  // new root appears as plain "fresh".
  EXPECT_CALL(dialogs, EditElement)
      .WillOnce(Return(false))
      .WillOnce(
          [&](ViewPort&, ElementNode& element) { return model.RenameElement(&element, "fresh"); });
  ExpectRefusal(Alt(Key::Down), "");
  Pick("doc");
  driver.Press(Alt(Key::Down));
  EXPECT_EQ(Shown(), "doc{a} fresh spare{a}");
  EXPECT_EQ(Selected(), "fresh");
}

TEST_F(EditCommandsTest, DialogsGetWhatTheSelectionStandsFor) {
  ViewPort& view = MemoView();
  Select("header", "date?");
  // Ref compares identity, so an equal node elsewhere would not do. Enter hands over the selected
  // "date?" itself, while Ctrl+Enter goes on to the definition of date.
  EXPECT_CALL(dialogs, ChooseForSelection(Ref(Node("header", "date?")), Ref(view)));
  driver.Press(Key::Enter);
  EXPECT_CALL(dialogs, EditElement(Ref(view), Ref(*Memo().FindDefinition("date"))));
  driver.Press(Ctrl(Key::Enter));
  EXPECT_CALL(dialogs, FindReplace(Ref(view)));
  driver.Press(Ctrl('F'));
  EXPECT_CALL(dialogs, EditSubstitutions(Ref(Memo())));
  driver.PickMenu(Command::Substitutions);
  EXPECT_CALL(dialogs, EditInsertions(Ref(Memo())));
  driver.PickMenu(Command::Insertions);

  Select("memo");
  ExpectRefusal(Key::Enter, "", 1);
  // A group has no element to edit, so the command beeps and opens no dialog.
  Select("header", "(to* & from)");
  view.SendCommand(Command::EditElement);
  EXPECT_EQ(driver.TakeBeeps(), 1);
}

TEST_F(EditCommandsTest, AViewMayCloseUnderItsOwnDialog) {
  Select("header", "from");
  EXPECT_CALL(dialogs, ChooseElement).WillOnce([](ViewPort& view, ModelNode&) {
    // The view is closed while its own insert command still waits for the answer. After that
    // answer the command must not touch the view again, not even to take the insertion back.
    view.Close();
    return false;
  });
  driver.PickMenu(Command::ObjectElement);
  driver.Press(Alt(Key::Down));
  EXPECT_EQ(app.ViewPorts().size(), 2U);
}

TEST_F(EditCommandsTest, PopulateFillsEveryEmptyElementAndOpensThoseInSight) {
  Model& model = Show({{"doc", "(a, b, %g)"}, {"b", "hidden"}, {"spare", ""}}).Model();
  const std::string before = Snapshot(model);
  Pick("doc", "b");
  // With b contracted, hidden is out of sight: it gets filled like the others, but b stays closed.
  driver.Press('-');
  EXPECT_CALL(dialogs, ChooseTerminal)
      .WillOnce(Return(std::nullopt))
      .WillOnce(Return(NodeKind::Empty));
  driver.PickMenu(Command::PopulateUndefined);
  EXPECT_FALSE(model.IsModified());

  driver.PickMenu(Command::PopulateUndefined);
  // The named group %g is not an element and stays as it is. The filled elements form one undo
  // step, so a single Undo restores the snapshot.
  EXPECT_EQ(Shown(), "doc{(a{EMPTY}, b, %g)} spare{EMPTY}");
  EXPECT_EQ(Content("hidden"), "EMPTY");
  Undo();
  EXPECT_EQ(Snapshot(model), before);
}

TEST_F(EditCommandsTest, AViewWithoutItemsRefusesPolitely) {
  // With no item there is no selection either, so each command has to cope without one. Even the
  // orientation stays horizontal, and the menu falls back to its general text.
  ViewPort& view = Open(std::make_unique<Model>());
  ExpectRefusal(Ctrl('C'), "An object must be selected.", 0);
  ExpectRefusal(Alt(Key::Down), "");
  driver.Press(Key::Down);
  driver.PickMenu(Command::VerticalTree);
  EXPECT_EQ(view.Orientation(), ViewType::HorizontalTree);
  EXPECT_EQ(view.GetTreeExtent(), Rect());
  EXPECT_EQ(driver.MenuText(Command::Choose), "C&hoose...\tEnter");
}

}  // namespace
}  // namespace varnolt
