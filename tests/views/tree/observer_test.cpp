/*
 * Changes models directly or by key and checks that the open views follow: which trees are shown,
 * which references are open, where folds lie and what is selected. The early tests each pin one
 * rule with a small model. The last one mixes random edits, undo and redo with random browsing in
 * two views of one model, and compares both views with the model after each step.
 */
#include <random>

#include "support/model/random_editor.h"
#include "views/tree/tree_test.h"

namespace varnolt {
namespace {

using ObserverTest = TreeTest;

TEST_F(ObserverTest, EveryRootTreeThatShowsANodeGetsItsChange) {
  // The edits depend on their order, because nodes are looked up by their current text: b+ can be
  // found only once SetOccurrence has changed b.
  Model& model = Show({{"doc", "shared"}, {"spare", "shared"}, {"shared", "(a, b)"}}).Model();
  Pick("spare");
  driver.Press('*');
  model.SetOccurrence(NodeIn(model, "shared", "b"), NodeKind::OneOrMore);
  model.RemoveSubtree(NodeIn(model, "shared", "a"));
  model.ChangeNodeKind(NodeIn(model, "shared")->FirstChild(), NodeKind::Selection);
  model.InsertRelative(NodeIn(model, "shared", "b+"), model.MakeReference("a"), InsertMode::After);
  EXPECT_EQ(Shown(), "doc{shared{(b+ | a)}} spare{shared{(b+ | a)}}");
}

// The heir is the next sibling, else the previous one, else the parent: a hands over to (b | c),
// (d) back to (b | c), and the only child d to its group. If the children stay, the first of them
// inherits, here b.
TEST_F(ObserverTest, TheSelectionLeavesARemovedItemForItsNearestRelative) {
  const struct {
    std::string_view selected, removed;
    bool childrenStay;
    std::string_view heir;
  } cases[] = {
      {"a", "a", false, "(b | c)"},      {"(d)", "(d)", false, "(b | c)"},
      {"c", "(b | c)", false, "(d)"},    {"d", "d", false, "()"},
      {"(b | c)", "(b | c)", true, "b"},
  };
  for (const auto& row : cases) {
    Model& model = Show({{"doc", "(a, (b | c), (d))"}}).Model();
    Pick("doc", row.selected);
    ModelNode* node = NodeIn(model, "doc", row.removed);
    ASSERT_TRUE(row.childrenStay ? model.RemoveNode(node) : model.RemoveSubtree(node));
    EXPECT_EQ(Selected(), row.heir) << "without " << row.removed;
  }
}

TEST_F(ObserverTest, TheSelectionLeavesADeletedDefinitionForTheNextRootOrElseThePrevious) {
  Show({{"doc", "EMPTY"}, {"a", "ANY"}, {"b", "ANY"}, {"c", "ANY"}});
  Pick("b");
  // Deleting b leads on to c. As c is the last root, its deletion leads back to a, and then to
  // doc.
  for (const std::string_view heir : {"c{ANY}", "a{ANY}", "doc{EMPTY}"}) {
    driver.Press(Key::Delete);
    EXPECT_EQ(Selected(), heir);
  }
}

TEST_F(ObserverTest, ANewNodeIsSelectedOnlyInTheFrontView) {
  ModelViewPort& behind = MemoView();
  Select(behind, "body");
  ModelViewPort& front = OpenSecondMemoView();
  Memo().InsertRelative(NodeIn(Memo(), "header", "from"), Memo().MakeReference("cc"),
                        InsertMode::After);
  EXPECT_EQ(ShownTree(front.SelectedNode()), "cc");
  EXPECT_EQ(behind.SelectedNode(), &ItemIn(behind, "body"));
}

TEST_F(ObserverTest, RootsFollowWhatIsReferenced) {
  Model& model = Show({{"doc", "(a, b)"}, {"a", "EMPTY"}, {"spare", "b"}}).Model();
  model.RemoveSubtree(NodeIn(model, "doc", "a"));
  EXPECT_EQ(Shown(), "doc{(b)} spare{b} a{EMPTY}");

  Pick("spare", "b");
  // spare is now referenced and loses its root tree, and the selected item in that tree goes with
  // it.
  model.RetargetElementReference(NodeIn(model, "doc", "b"), "spare");
  EXPECT_EQ(Shown(), "doc{(spare)} a{EMPTY}");
  EXPECT_EQ(Selected(), "doc{(spare)}");
}

TEST_F(ObserverTest, AReferenceClosesWhenItGetsANewTarget) {
  Model& model = Show({{"doc", "(a, b)"}, {"a", "EMPTY"}, {"b", "ANY"}}).Model();
  model.RetargetElementReference(NodeIn(model, "doc", "a"), "b");
  EXPECT_EQ(Shown(), "doc{(b, b{ANY})} a{EMPTY}");
}

TEST_F(ObserverTest, AFoldedRunThatLosesItsMarkGetsANewOne) {
  Model& model = Show({{"doc", "(a, b, c, a)"}}).Model();
  Pick("doc", "c");
  driver.Press('!');
  // The mark for the folded a and b belongs to a, the node removed here, so b needs a mark that
  // can still be picked and opened.
  model.RemoveSubtree(NodeIn(model, "doc", "a"));
  Pick("doc", "b");
  driver.Press('+');
  EXPECT_EQ(Shown(), "doc{(b, c, ...)}");
}

TEST_F(ObserverTest, TheSelectionNeverEndsUpInsideAFold) {
  Show({{"doc", "(a, b, c)"}});
  Pick("doc", "c");
  driver.Press('!');
  driver.PickMenu(Command::Remove);
  EXPECT_EQ(Selected(), "...");
}

// What a user might do to a view between edits.
void Browse(ViewPort& view, std::mt19937& random) {
  // Expand and ExpandAll are listed twice, so four picks in ten open something and the trees do
  // not stay mostly closed.
  constexpr Command kCommands[] = {
      Command::Expand,       Command::Expand,        Command::ExpandAll, Command::ExpandAll,
      Command::Contract,     Command::HideStructure, Command::ShowPath,  Command::FitSubtree,
      Command::VerticalTree, Command::HorizontalTree};
  std::vector<ViewNode*> items;
  for (ViewNode* root : view.RootViewNodes()) {
    for (ViewNode* item : root->Subtree()) items.push_back(item);
  }
  view.ChangeSelection(OccurrenceItemOf(items[random() % items.size()]));
  view.SendCommand(kCommands[random() % std::size(kCommands)]);
  view.MoveSelectionByKey(random() % 2 ? Key::Down : Key::Right);
}

// A definition that was made for a reference which was then refused is announced to nobody.
class UnannouncedDefinitions : public ModelObserver {
 public:
  explicit UnannouncedDefinitions(Model& model) : model_(model) { model.AttachView(*this); }
  ~UnannouncedDefinitions() override { model_.DetachView(*this); }

  void Announce() {
    // Compares with the count at the last notification, and the notification sent here updates
    // known_ in turn, so one new definition is not announced again.
    if (model_.Definitions().size() > known_)
      model_.NotifyViews(nullptr, ModelChange::SubtreeChanged);
  }

  bool OnModelChanged(ModelNode* /*node*/, ModelChange /*change*/) override {
    known_ = model_.Definitions().size();
    return false;
  }
  void UpdateTitle() override {}
  void SetModifiedMark(bool /*on*/) override {}

 private:
  Model& model_;
  std::size_t known_ = 0;
};

class RandomEditsTest : public TreeTest, public testing::WithParamInterface<unsigned> {};

TEST_P(RandomEditsTest, EveryViewKeepsMirroringTheModel) {
  ViewPort* const views[] = {&MemoView(), &OpenSecondMemoView()};
  RandomEditor editor(Memo(), GetParam());
  UnannouncedDefinitions unannounced(Memo());
  std::mt19937 random(GetParam());
  for (int step = 0; step < 250; ++step) {
    Browse(*views[random() % 2], random);
    const std::string edit = editor.EditUndoOrRedo();
    // Has to come before the comparison, or a view would be blamed for a definition it was not
    // told about.
    unannounced.Announce();
    for (const ViewPort* view : views) {
      ASSERT_TRUE(MirrorsItsModel(*view)) << "step " << step << ": " << edit;
    }
    if (step % 25 == 0) Activate(*views[random() % 2]);
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomEditsTest, testing::Values(1U, 2U, 3U));

}  // namespace
}  // namespace varnolt
