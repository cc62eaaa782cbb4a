/*
 * These cases check how view items are built, opened, closed and hidden over the definitions of a
 * model. Most write the visible tree as a short outline and compare it as a whole, so an item too
 * many shows as clearly as one missing. A definition that occurs in several places is open in one
 * of them at a time, which is the rule behind the recursion and selection checks.
 */
#include "views/layout/view_tree.h"

#include "views/layout/layout_fixture.h"

namespace varnolt {
namespace {

class ViewTreeTest : public LayoutTest {
 protected:
  // "a(b c(d))"; a mark reads "...", and what it hides is left out.
  static std::string Outline(const ViewNode& item) {
    if (item.IsEllipsis()) return "...";
    std::string children;
    for (const ViewNode* child : item.Children()) {
      if (!child->IsElided()) children += (children.empty() ? "" : " ") + Outline(*child);
    }
    // An unnamed item, such as a group, adds no level of its own: its children appear directly
    // under the nearest named item. Without visible children it becomes "#".
    if (!item.IsNamed()) return children.empty() ? "#" : children;
    return item.LabelText().Str() + (children.empty() ? "" : "(" + children + ")");
  }
};

TEST_F(ViewTreeTest, ExpandAllOpensEachDefinitionOnceAndNoException) {
  OpenExpanded(ModelOf({{"doc", "(a, b, a) +(c)"}, {"a", "(b, doc)"}, {"b", "(a)"}, {"c", "(b)"}}));

  // The first a opens to b and doc. The a below b and the doc below a are already open above, so
  // they stay closed, as do the later b and a of the content. The c comes from the inclusion and
  // stays closed too, though it is not a recursive reference.
  EXPECT_EQ(Outline(Root()), "doc(a(b(a) doc) b a c)");
  EXPECT_FALSE(IsRecursiveReference(Item("a")));
  EXPECT_TRUE(IsRecursiveReference(Item("a", 1)));
  EXPECT_TRUE(IsRecursiveReference(Item("doc", 1)));
  EXPECT_FALSE(IsRecursiveReference(Item("c")));
  EXPECT_FALSE(ExpandViewNode(View(), Item("a", 1))) << "it is open above";
  EXPECT_FALSE(ExpandAllChecked(View(), Root())) << "it is open already";
}

TEST_F(ViewTreeTest, ChildrenAreBuiltOnceAndStopAtReferences) {
  const auto model = ModelOf({{"doc", "(a, (b | c)+)"}, {"a", "EMPTY"}});
  constexpr ViewType kType = ViewType::VerticalTree;
  const auto item = MakeViewItem(kType, *NodeIn(*model, "doc"));

  // The item stands for an element, so under the kind of a named group no children are built. With
  // the right kind the first call builds them, and the next finds them there and returns false.
  item->SetKind(NodeKind::NamedGroupDef);
  EXPECT_FALSE(BuildViewChildren(kType, *item));
  item->SetKind(NodeKind::ElementDef);
  EXPECT_TRUE(BuildViewChildren(kType, *item));
  EXPECT_FALSE(BuildViewChildren(kType, *item));
  EXPECT_EQ(ShownTree(item.get()), "doc{(a, (b | c)+)}");
}

TEST_F(ViewTreeTest, OpeningADefinitionClosesItsOtherCopyAndMovesTheSelectionOut) {
  OpenExpanded(ModelOf({{"doc", "(a, b)"}, {"a", "(c)"}, {"b", "(c)"}, {"c", "(d)"}}));
  View().SelectNode(&Item("d"));
  const ItemRef closed = &Item("d");

  // Index 1 is the c below b. Opening it removes the children of the c below a, and with them the
  // selected d, so the selection falls back to the root and the reference to d becomes empty.
  ASSERT_TRUE(ExpandViewNode(View(), Item("c", 1)));
  EXPECT_EQ(Outline(Root()), "doc(a(c) b(c(d)))");
  EXPECT_EQ(View().SelectedNode(), &Root());
  EXPECT_FALSE(closed);

  ASSERT_TRUE(DeleteViewChildren(View(), Item("a")));
  ASSERT_TRUE(ExpandAllChecked(View(), Item("a")));
  EXPECT_EQ(Outline(Root()), "doc(a(c(d)) b(c))");
}

TEST_F(ViewTreeTest, NamedGroupsAndPathsOpenNoMoreThanTheyNeed) {
  OpenExpanded(
      ModelOf({{"doc", "(a, %g)"}, {"a", "(b, c)"}, {"%g", "(%h)"}, {"%h", "(b)"}, {"c", "(b)"}}));
  // The tree was opened fully, so the children are removed first to start from a closed root.
  DeleteViewChildren(View(), Root());
  ExpandNamedGroups(View(), Root());
  EXPECT_EQ(Outline(Root()), "doc(a %g(%h))");

  DeleteViewChildren(View(), Root());
  PtrList<ModelNode> path;
  // The path runs from the innermost node outwards: c within a, then a within doc. The last item
  // revealed is opened as well, which is why c shows its b, while %g is left closed.
  path.Append(NodeIn(View().Model(), "a", "c"));
  path.Append(NodeIn(View().Model(), "doc", "a"));
  const ViewNode* revealed = RevealModelNode(View(), path, &Root());
  EXPECT_EQ(Outline(Root()), "doc(a(b c(b)) %g)");
  EXPECT_EQ(revealed, &Item("c"));
}

TEST_F(ViewTreeTest, NeighbouringFoldsJoinAndOpenTogether) {
  OpenExpanded(ModelOf({{"doc", "(a, b, c, d)"}}));
  ViewNode& a = Item("a");
  ViewNode& b = Item("b");
  ViewNode& c = Item("c");
  ViewNode& d = Item("d");

  // The result is the item that can take over the selection: hiding c gives b although d is
  // visible too, and once no sibling is left it is the parent. Hiding what is already hidden gives
  // null.
  EXPECT_EQ(HideStructure(a), &b);
  EXPECT_EQ(HideStructure(c), &b);
  EXPECT_EQ(HideStructure(b), &d);
  EXPECT_EQ(Outline(Root()), "doc(... d)");
  EXPECT_EQ(HideStructure(d), a.Parent());
  EXPECT_EQ(HideStructure(a), nullptr);

  // Four separate calls made this fold, yet showing one member brings back all four.
  EXPECT_TRUE(ShowStructure(a));
  EXPECT_EQ(Outline(Root()), "doc(a b c d)");
  EXPECT_FALSE(ShowStructure(a));
}

TEST_F(ViewTreeTest, ShowPathLeavesOneMarkOnEachSideOfEachLevel) {
  OpenExpanded(ModelOf({{"doc", "(a, b, c, d, e)"}, {"c", "(x, y, z)"}}));
  EXPECT_FALSE(Root().ShowPath());
  // At the level of c, a and b join into one mark and d and e into another. Within c, x comes
  // first, so only y and z need a mark.
  EXPECT_TRUE(Item("x").ShowPath());
  EXPECT_EQ(Outline(Root()), "doc(... c(x ...) ...)");
}

TEST_F(ViewTreeTest, RootsGoBeforeTheCursorOrAtTheEnd) {
  const auto model = ModelOf({{"a", "(b, c, d)"}});
  NodeList roots;
  const auto insert = [&](std::string_view name, ViewNode* preceding) {
    return roots.Insert(MakeViewItem(ViewType::HorizontalTree, *NodeIn(*model, name)), preceding);
  };
  ViewNode* a = insert("a", nullptr);
  ViewNode* b = insert("b", nullptr);
  // With a preceding item given, the new root goes right after it, which makes the order a, c, b.
  // Removing c passes the cursor to b, so d, inserted without a preceding item, lands before b.
  ViewNode* c = insert("c", a);
  roots.SetCursor(c);
  roots.Remove(c);
  EXPECT_EQ(roots.Current(), b);
  ViewNode* d = insert("d", nullptr);

  EXPECT_EQ(a->NextSibling(), d);
  EXPECT_EQ(d->NextSibling(), b);
  EXPECT_EQ(roots.FindByModelNode(NodeIn(*model, "d")), d);
}

}  // namespace
}  // namespace varnolt
