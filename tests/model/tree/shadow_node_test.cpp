/*
 * Tests the shadow tree that mirrors part of a model item by item: how an item and its occurrence
 * indicator find each other, and how a rebuilt shadow tree carries a definition from one model
 * into another.
 */
#include <gtest/gtest.h>

#include "support/model/model_notation.h"

namespace varnolt {
namespace {

TEST(ShadowTreeTest, ItemsFindTheirIndicator) {
  const auto model = ModelOf({{"a", "(b*, c)"}, {"b", "EMPTY"}});
  const auto top = MirrorModelSubtree(NodeIn(*model, "a"));
  ShadowNode* star = top->FirstChild()->FirstChild();
  ShadowNode* b = star->FirstChild();
  EXPECT_EQ(b->ModelNode(), NodeIn(*model, "a", "b"));
  EXPECT_EQ(OccurrenceItemOf(b), star);
  EXPECT_EQ(SkipOccurrenceItem(star), b);
  EXPECT_EQ(OccurrenceItemOf(star->NextSibling()), star->NextSibling());
  EXPECT_TRUE(IsExpandableItem(top.get()));
  EXPECT_FALSE(IsExpandableItem(b));
  // The new tree starts at star and does not bring along its sibling c.
  EXPECT_EQ(BuildShadowTree(star)->NextSibling(), nullptr);

  // The mark is set on b alone, yet the item of its indicator reports it.
  b->ModelNode()->SetReadOnly(true);
  EXPECT_EQ(ItemReadOnlyState(star), ReadOnlyState::NodeOnly);
}

TEST(ShadowTreeTest, APrivateTreeOutlivesItsModel) {
  auto source = ModelOf({{"a", "(b+, %g)"}});
  AttList& list = *source->FindOrCreateAttList("Common", AttListKind::Elements);
  source->AddAttributeToAttList(std::make_unique<Attribute>("id"), list);
  source->AddElementToAttList("a", list)->SetTitle("First");
  const auto shelved = MirrorModelSubtree(NodeIn(*source, "a"));
  // This must come before the source dies: from here on the shadow tree no longer depends on the
  // source's nodes, and the insertion below can still read it.
  RebuildFromShadowTree(shelved.get());
  source.reset();

  const auto model = ModelOf({{"root", ""}});
  ASSERT_TRUE(model->InsertSubtree(model->RootElement(), shelved.get(), InsertMode::LastChild));
  DiscardShadowCopy(shelved.get());
  EXPECT_EQ(shelved->ModelNode(), nullptr);
  EXPECT_EQ(ContentOf(*model, "root"), "a");
  EXPECT_EQ(ContentOf(*model, "a"), "(b+, %g)");
  EXPECT_EQ(model->FindDefinition("a")->Title(), "First");
  EXPECT_TRUE(model->FindDefinition("a")->AttList()->FindAttribute("id", true));
}

}  // namespace
}  // namespace varnolt
