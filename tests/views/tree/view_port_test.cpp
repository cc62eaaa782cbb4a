/*
 * Works the tree view through its menu, keys and commands, and reads the outcome from titles, menu
 * states, the visible rectangle and the text of the shown trees. The tests cover titles and
 * closing, moving the selection and scrolling, expanding and folding, and the modes that fit the
 * tree or a subtree into the window. Menu picks and keys act on the front window, so a test brings
 * the view it means to the front first or opens it there.
 */
#include <algorithm>
#include <functional>

#include "views/tree/tree_test.h"

namespace varnolt {
namespace {

using testing::Ref;
using testing::Return;

using ViewPortTest = TreeTest;

TEST_F(ViewPortTest, ASecondViewIsNumberedAndSharesEditsAndTheMark) {
  ModelViewPort& first = MemoView();
  ModelViewPort& second = OpenSecondMemoView();
  EXPECT_EQ(first.GetTitle(), "Company Memorandum : 1");
  EXPECT_EQ(second.GetTitle(), "Company Memorandum : 2");

  Select(second, "header", "date?");
  driver.PickMenu(Command::Remove);
  for (ModelViewPort* view : {&first, &second}) {
    EXPECT_THAT(ShownTrees(*view), testing::Not(testing::HasSubstr("date?")));
  }
  EXPECT_EQ(first.GetTitle(), "* Company Memorandum : 1");
  EXPECT_EQ(second.GetTitle(), "* Company Memorandum : 2");

  // The first view still shows the modified model, so nothing is asked; a question would fail on
  // the strict mock. The number goes, the mark stays.
  driver.PickMenu(Command::CloseWindow);
  EXPECT_EQ(first.GetTitle(), "* Company Memorandum");
}

TEST_F(ViewPortTest, TheMarkIsNotConfusedByANameThatBeginsWithAStar) {
  Memo().SetName("*star");
  Model& model = Front().Model();
  driver.PickMenu(Command::Expand);
  EXPECT_EQ(Front().GetTitle(), "* *star");
  model.SetModified(false);
  // The second call finds no mark to take off. Were the title's leading star taken for one, the
  // name would shrink to \"star\".
  model.SetModified(false);
  EXPECT_EQ(Front().GetTitle(), "*star");
}

TEST_F(ViewPortTest, OnlyTheLastViewOfAModifiedModelAsksBeforeClosing) {
  Memo().SetModified(true);
  EXPECT_CALL(dialogs, SaveChanges(Ref(Memo()))).WillOnce(Return(false)).WillOnce(Return(true));
  driver.Press(Key::Escape);
  EXPECT_EQ(app.ViewPorts().size(), 3U);
  driver.Press(Key::Escape);
  EXPECT_EQ(app.ViewPorts().size(), 2U);
  driver.Press(Key::Escape);
  EXPECT_EQ(app.ViewPorts().size(), 1U);
}

TEST_F(ViewPortTest, TheEditMenuSuitsTheSelection) {
  // Covers the kinds of item that the menu tells apart. Remove needs an item inside some content,
  // so the root spare can be deleted but not removed. With doc, neither the element nor its
  // outermost group can be deleted, though the group can be removed.
  Show({{"doc", "((a, b), c?, %g, (#PCDATA | a))"}, {"%g", "a"}, {"c", "EMPTY"}, {"spare", "a"}});
  const struct {
    std::string_view definition, item, choose, element;
    bool canChoose, canExpand, canRemove, canDelete;
  } cases[] = {
      {"doc", "", "C&hoose Element...", "&Element...", true, true, false, false},
      {"spare", "", "C&hoose Element...", "&Element...", true, true, false, true},
      {"doc", "c?", "C&hoose Element...", "&Element...", true, true, true, true},
      {"doc", "%g", "C&hoose Named Group...", "Nam&ed Group...", true, true, true, true},
      {"doc", "(a, b)", "C&hoose Connector...", "&Element/Named Group...", true, false, true, true},
      {"doc", "((a, b), c?, %g, (#PCDATA | a))", "C&hoose Connector...", "&Element/Named Group...",
       true, false, true, false},
      {"c", "EMPTY", "C&hoose Terminal...", "&Element/Named Group...", true, false, true, true},
      {"doc", "#PCDATA", "C&hoose Terminal...", "&Element/Named Group...", false, false, true,
       true},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(std::string(row.definition) + " " + std::string(row.item));
    Pick(row.definition, row.item);
    EXPECT_EQ(driver.MenuText(Command::Choose), std::string(row.choose) + "\tEnter");
    EXPECT_EQ(driver.MenuText(Command::EditElement), std::string(row.element) + "\tCtrl+Enter");
    EXPECT_EQ(driver.IsMenuEnabled(Command::Choose), row.canChoose);
    EXPECT_EQ(driver.IsMenuEnabled(Command::Expand), row.canExpand);
    EXPECT_EQ(driver.IsMenuEnabled(Command::Remove), row.canRemove);
    EXPECT_EQ(driver.IsMenuEnabled(Command::Delete), row.canDelete);
  }
}

TEST_F(ViewPortTest, ArrowKeysMoveTheSelectionAsTheTreeLies) {
  // The root is selected at first. The first Right reaches the group and the second its middle
  // child b?, not the first child a.
  Show({{"doc", "(a, b?, c)"}});
  driver.Press(Key::Right);
  driver.Press(Key::Right);
  EXPECT_EQ(Selected(), "b?");
  driver.Press(Key::Down);
  EXPECT_EQ(Selected(), "c");

  driver.PickMenu(Command::VerticalTree);
  EXPECT_TRUE(driver.IsMenuChecked(Command::VerticalTree));
  EXPECT_EQ(Selected(), "c");
  driver.Press(Key::Left);
  driver.Press(Key::Left);
  EXPECT_EQ(Selected(), "a");
  driver.Press(Key::Up);
  EXPECT_EQ(Selected(), "(a, b?, c)");
  driver.Press(Ctrl(Key::End));
  EXPECT_EQ(Selected(), "a");
  driver.Press(Ctrl(Key::Home));
  EXPECT_EQ(Selected(), "doc{(a, b?, c)}");
}

TEST_F(ViewPortTest, PagingKeysScrollAndOnlyATrackedSelectionIsFollowed) {
  ModelViewPort& view = VehicleView();
  Select(view, "j2008");
  driver.Resize(view.GetWindow(), {200, 150});
  const ViewNode* selection = view.SelectedNode();
  const struct {
    Key key;
    int h, v;
  } pages[] = {{Key::PageDown, 0, 1}, {Key::End, 1, 0}, {Key::PageUp, 0, -1}, {Key::Home, -1, 0}};
  // How far a key scrolls depends on the window, so each move is clamped to its sign. The order
  // matters: PageUp and Home need the room that PageDown and End have made.
  for (const auto& page : pages) {
    const Point before = view.GetVisibleRect().TopLeft();
    driver.Press(page.key);
    const Point moved = view.GetVisibleRect().TopLeft() - before;
    EXPECT_EQ(Point(std::clamp(moved.H(), -1, 1), std::clamp(moved.V(), -1, 1)),
              Point(page.h, page.v));
  }
  EXPECT_EQ(view.SelectedNode(), selection);

  // The first pick turns tracking off, so Ctrl+End moves the selection out of sight. The second
  // turns it on again, which must scroll to the selection at once, without another key.
  driver.PickMenu(Command::TrackSelected);
  driver.Press(Ctrl(Key::End));
  EXPECT_FALSE(view.GetVisibleRect().Intersects(view.SelectedNode()->GetBox()));
  driver.PickMenu(Command::TrackSelected);
  EXPECT_TRUE(view.GetVisibleRect().Intersects(view.SelectedNode()->GetBox()));
}

// A Ctrl+K alone does nothing, nor does one after \"pr\", where the r comes between the two keys.
TEST_F(ViewPortTest, ThePrintPreviewNeedsBothKeysInARow) {
  driver.Press(Ctrl('K'));
  driver.Type("pr");
  driver.Press(Ctrl('K'));
  EXPECT_FALSE(MemoView().IsPrinting());
  for (const bool printing : {true, false}) {
    driver.Type("p");
    driver.Press(Ctrl('K'));
    EXPECT_EQ(MemoView().IsPrinting(), printing);
  }
}

TEST_F(ViewPortTest, ExpandingAndContractingKeepOneCopyOfADefinitionOpen) {
  Show({{"doc", "(a, a+)"}, {"a", "b"}, {"b", "EMPTY"}});
  EXPECT_EQ(Shown(), "doc{(a{b{EMPTY}}, a+)}");
  // Opening a+ closes the first a, since a definition is open in one place of the tree at a time.
  // Contracting a+ afterwards does not open the first one again.
  Pick("doc", "a+");
  driver.Press('+');
  EXPECT_EQ(Shown(), "doc{(a, a{b}+)}");
  driver.Press('*');
  EXPECT_EQ(Shown(), "doc{(a, a{b{EMPTY}}+)}");
  driver.Press('-');
  EXPECT_EQ(Shown(), "doc{(a, a+)}");
  EXPECT_EQ(Selected(), "a+");
  EXPECT_FALSE(Front().Model().IsModified());
}

TEST_F(ViewPortTest, FoldsComeAndGoAndSurviveAChangeOfOrientation) {
  Show({{"doc", "(a, b, (c | d), e)"}, {"spare", "e"}});
  // Folding the rest keeps the path to c. Neighbours such as a and b share one mark, d and e get
  // their own, and the root spare is folded too.
  Pick("doc", "c");
  driver.Press('!');
  driver.PickMenu(Command::VerticalTree);
  EXPECT_EQ(Shown(), "doc{(..., (c | ...), ...)} ...");

  Pick("doc", "a");
  // Empties the count, so that each refused command can be checked for exactly one beep.
  driver.TakeBeeps();
  for (const Command refused : {Command::ExpandAll, Command::Copy, Command::Remove}) {
    driver.PickMenu(refused);
    EXPECT_EQ(driver.TakeBeeps(), 1);
  }
  driver.Press('+');
  EXPECT_EQ(Shown(), "doc{(a, b, (c | ...), ...)} ...");

  Pick("doc", "b");
  driver.Press('.');
  EXPECT_EQ(Shown(), "doc{(a, ..., (c | ...), ...)} ...");
  EXPECT_EQ(Selected(), "a");
}

TEST_F(ViewPortTest, AnOnlyRootCanBeFoldedAndStaysSelected) {
  Show({{"doc", "a"}});
  driver.Press('.');
  EXPECT_EQ(Selected(), "...");
  driver.Press('+');
  EXPECT_EQ(Selected(), "doc{a}");
}

TEST_F(ViewPortTest, AFoldedIndicatorIsTrackedWhereItsMarkIs) {
  // Builds a group of 41 x items, which makes the tree far larger than the window. The mark is
  // then in sight only if the view has scrolled to it after the turn.
  std::string content = "(x";
  for (int count = 0; count < 40; ++count) content += ", x";
  ViewPort& view = Show({{"doc", "(" + content + "), last?)"}});
  driver.Resize(view.GetWindow(), {300, 150});
  Pick("doc", "last?");
  driver.Press('.');
  driver.PickMenu(Command::VerticalTree);

  const ViewNode& mark = Pick("doc", "last?");
  EXPECT_TRUE(view.GetVisibleRect().Contains(mark.GetBox().Center()));
}

TEST_F(ViewPortTest, FullViewAndFitSubtreeExcludeEachOther) {
  ModelViewPort& view = MemoView();
  driver.Resize(view.GetWindow(), {400, 250});
  driver.Press(Ctrl('U'));
  EXPECT_TRUE(driver.IsMenuChecked(Command::FullView));
  const int fullWidth = view.GetVisibleRect().Width();
  EXPECT_GE(fullWidth, view.GetTreeExtent().Width());

  // Full view stays on while the tree changes: contracting makes the tree smaller, so the same
  // window shows a narrower part of it at a larger scale.
  driver.Press('-');
  EXPECT_LT(view.GetVisibleRect().Width(), fullWidth);
  driver.Press('*');
  EXPECT_EQ(view.GetVisibleRect().Width(), fullWidth);

  const ViewNode& body = Select("body");
  driver.Press(Ctrl('B'));
  EXPECT_TRUE(driver.IsMenuChecked(Command::FitSubtree));
  EXPECT_FALSE(driver.IsMenuChecked(Command::FullView));
  EXPECT_LT(view.GetVisibleRect().Width(), fullWidth);
  EXPECT_TRUE(view.GetVisibleRect().Contains(body.GetExtent().Center()));

  view.SendCommand(Command::ZoomToFullView);
  EXPECT_EQ(view.GetVisibleRect().Width(), fullWidth);
  EXPECT_FALSE(driver.IsMenuChecked(Command::FitSubtree));
}

TEST_F(ViewPortTest, AFittedSubtreeIsGivenUpWhenItIsLeftFoldedOrDeleted) {
  const std::function<void()> endings[] = {
      [&] { driver.Press(Ctrl('B')); },
      [&] {
        const ViewNode& outside = ItemIn(Front(), "body");
        // The fit may have left body outside the window, so it is brought to the middle before the
        // double click.
        Front().ScrollBy(Front().GetVisibleRect().Center() - outside.GetBox().Center());
        driver.DoubleClick(Front().GetWindow(), PointOn(Front(), outside));
      },
      [&] { driver.PickMenu(Command::Remove); },
      [&] { driver.Press('.'); },
  };
  for (const auto& end : endings) {
    Select("header", "from");
    driver.Press(Ctrl('B'));
    ASSERT_TRUE(driver.IsMenuChecked(Command::FitSubtree));
    end();
    EXPECT_FALSE(driver.IsMenuChecked(Command::FitSubtree));
    // Needed after the Remove ending, because the next round selects from again.
    Undo();
  }
}

TEST_F(ViewPortTest, AFittedSubtreeOutlastsItsIndicatorAndAChangeOfOrientation) {
  Select("header", "date?");
  driver.Press(Ctrl('B'));
  // Without its indicator the item reads date instead of date?, and the fit has to stay with it
  // under the new text.
  Memo().SetOccurrence(NodeIn(Memo(), "header", "date?"), NodeKind::One);
  driver.PickMenu(Command::VerticalTree);
  EXPECT_EQ(Front().ValidFitRoot(), &ItemIn(Front(), "header", "date"));
}

TEST_F(ViewPortTest, ATreeTooLargeIsContractedAtTheSelectionAndThenAtItsRoot) {
  std::string wide = "(x";
  // Makes 2501 items in a, too many to display. Opening a while it is selected closes just a. In
  // the second case spare is selected, so contracting there does not help, and the trees end up
  // closed at their roots.
  for (int count = 0; count < 2500; ++count) wide += ", x";
  wide += ")";
  Open(ModelOf({{"doc", "(a, b)"}, {"a", wide}, {"spare", "b"}}));
  Pick("doc", "a");
  driver.Press('+');
  EXPECT_EQ(Status(), "Tree too large for display.");
  EXPECT_EQ(Shown(), "doc{(a, b)} spare{b}");

  Pick("spare");
  EXPECT_TRUE(Front().ExpandNode(&ItemIn(Front(), "doc", "a"), ExpandMode::Expand));
  EXPECT_EQ(Shown(), "doc spare");
}

}  // namespace
}  // namespace varnolt
