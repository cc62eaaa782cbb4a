/*
 * Tests the model's tree from its links up to its grammar. The first tests walk, splice and
 * destroy plain nodes; the next insert, copy and mark nodes inside a model, where a reference
 * leads to a definition that it does not own. The last ones match parsed content against
 * productions. Most tests parse a model from notation, fetch nodes by their text with NodeIn, and
 * compare the text or the pointers that result.
 */
#include <gtest/gtest.h>

#include "model/tree/grammar.h"
#include "support/model/model_notation.h"

namespace varnolt {
namespace {

TEST(TreeNodeTest, WalksEnterTargetsOnlyWhenAsked) {
  const auto model = ModelOf({{"a", "(b, (c | d)+)"}, {"b", "EMPTY"}});
  ModelNode* b = NodeIn(*model, "a", "b");
  ModelNode* d = NodeIn(*model, "a", "d");
  // A plain preorder step treats the target of a reference as its child and enters the definition
  // of b; the step that skips children stays inside a.
  EXPECT_EQ(b->PreorderNext(), model->FindDefinition("b"));
  EXPECT_EQ(b->PreorderNextSkipChildren(), NodeIn(*model, "a", "(c | d)+"));
  // Behind the last node of a the walk goes on to the next definition, though definitions have no
  // parent. NextWithin stops instead at the subtree it is given.
  EXPECT_EQ(d->PreorderNextSkipChildren(), model->FindDefinition("b"));
  EXPECT_EQ(d->NextWithin(model->RootElement()), nullptr);
  EXPECT_EQ(d->PostorderNext(), NodeIn(*model, "a", "(c | d)"));
  EXPECT_EQ(d->Top(), model->RootElement());
  EXPECT_EQ(model->FindDefinition("b")->Parent(), nullptr);
  // Children are counted from 1, so 0 finds none.
  EXPECT_EQ(d->Parent()->NthChild(2), d);
  EXPECT_EQ(d->Parent()->NthChild(0), nullptr);
}

TEST(TreeNodeTest, APostorderWalkMeetsChildrenFirst) {
  const auto model = ModelOf({{"a", "(ANY, (EMPTY | CDATA)+)"}});
  StringList walked;
  ModelNode* root = model->RootElement();
  // The loop leaves out root itself, so the last text is that of its whole content.
  for (ModelNode* n = root->DeepestFirstDescendant(); n != root; n = n->PostorderNext()) {
    walked.emplace_back(ToNotation(*n));
  }
  EXPECT_EQ(walked, (StringList{"ANY", "EMPTY", "CDATA", "(EMPTY | CDATA)", "(EMPTY | CDATA)+",
                                "(ANY, (EMPTY | CDATA)+)"}));
}

TEST(TreeNodeTest, AReferenceLetsGoOfItsTargetWithoutDeletingIt) {
  const auto model = ModelOf({{"a", "(b)"}, {"b", "EMPTY"}});
  RefNode reference(model->FindDefinition("b"));
  // For a reference, dropping the child merely clears the target; the table still owns b and lists
  // it.
  EXPECT_TRUE(reference.DropFirstChild());
  EXPECT_EQ(reference.Target(), nullptr);
  EXPECT_EQ(NamesIn(model->Elements()), "a b");
}

TEST(TreeNodeTest, ARootTakesOnlyAParentOrAChild) {
  auto* root = new ModelNode(NodeKind::Ordered);
  // Before and After would need a parent to hold the new sibling, and root has none.
  EXPECT_FALSE(root->Adopt(Model::NewGroup(NodeKind::Ordered), InsertMode::Before));
  EXPECT_FALSE(root->Adopt(Model::NewGroup(NodeKind::Ordered), InsertMode::After));
  const auto parent = Model::NewOccurrence(NodeKind::OneOrMore);
  // From here on the indicator owns root, which is why root was made with new and is not deleted
  // here.
  EXPECT_TRUE(root->InsertAbove(parent.get()));
  EXPECT_EQ(ToNotation(*parent), "(,)+");
}

TEST(TreeNodeTest, SeveralChildrenMoveOnlyFromGroupToGroup) {
  const auto model = ModelOf({{"a", "(b, (c | d | e), f)"}});
  ModelNode* inner = NodeIn(*model, "a", "(c | d | e)");
  // The outer group hangs directly under the definition, which cannot take its three children in
  // its place. The inner one stands in a group, so c, d and e can move up.
  EXPECT_FALSE(inner->Parent()->SpliceOut());
  ASSERT_TRUE(inner->SpliceOut());
  // Splicing out detaches the node but does not destroy it, so the caller must.
  delete inner;
  EXPECT_EQ(ContentOf(*model, "a"), "(b, c, d, e, f)");
}

TEST(TreeNodeTest, AVeryDeepTreeDiesWithoutRecursion) {
  ModelNode root;
  ModelNode* leaf = &root;
  // Adopt returns the adopted child, so each turn goes one level deeper. A destructor that called
  // itself for each child would need 300,000 nested calls.
  for (int depth = 0; depth < 300'000; ++depth) leaf = leaf->Adopt(std::make_unique<ModelNode>());
  EXPECT_TRUE(root.DropFirstChild());
  EXPECT_EQ(root.FirstChild(), nullptr);
}

TEST(ModelNodeTest, AChildGoesThroughIndicatorsAndReferences) {
  struct Case {
    const char* target;
    bool accepted;
    const char* contentOfA;
    const char* contentOfB;
  };
  // Below the indicator the new group slips in between and takes c as its child, which gives (c)+.
  // Below the reference it lands in the definition of b, so the text of a stays as it was. #PCDATA
  // takes no child.
  for (const Case& c :
       {Case{"c+", true, "(b, (c)+, #PCDATA)", ""}, Case{"b", true, "(b, c+, #PCDATA)", "(|)"},
        Case{"#PCDATA", false, "(b, c+, #PCDATA)", ""}}) {
    const auto model = ModelOf({{"a", "(b, c+, #PCDATA)"}});
    auto* node = new ModelNode(NodeKind::Selection);
    const bool accepted =
        InsertModelNode(node, InsertMode::LastChild, NodeIn(*model, "a", c.target));
    // The node changes owner only on success; after a refusal it is still the caller's.
    if (!accepted) delete node;
    EXPECT_EQ(accepted, c.accepted) << c.target;
    EXPECT_EQ(ContentOf(*model, "a"), c.contentOfA);
    EXPECT_EQ(ContentOf(*model, "b"), c.contentOfB);
  }
}

TEST(ModelNodeTest, ACopySharesTargetsAndDerivesItsTitleAgain) {
  const auto model = ModelOf({{"%x", "(a, b?)"}});
  ElementNode* group = model->FindDefinition("%x");
  group->SetTitle("Other");
  group->SetDescription({"line"});
  const auto copy = group->CopySubtree();
  EXPECT_EQ(ToNotation(*copy), "(a, b?)");
  EXPECT_EQ(copy->Kind(), NodeKind::NamedGroupDef);
  // The title Other is not copied: the copy has x, its name without the percent sign. The
  // description is copied.
  EXPECT_EQ(copy->AsDefinition()->Title(), "x");
  EXPECT_EQ(copy->AsDefinition()->Description(), StringList{"line"});
  EXPECT_EQ(copy->FirstChild()->FirstChild()->Target(), model->FindDefinition("a"));
}

TEST(ModelNodeTest, ReadOnlyStates) {
  const auto model = ModelOf({{"a", "(b, c, #PCDATA)"}, {"b", "EMPTY"}, {"d", "(b)"}});
  // Marking a definition marks its content too. The reference to b is therefore marked by its
  // place in a and also leads to a marked definition, the one to c just by its place, and the one
  // in d just by its target.
  SetReadOnlyMark(true, false, NodeIn(*model, "a"));
  SetReadOnlyMark(true, false, NodeIn(*model, "b"));
  SetReadOnlyMark(true, false, NodeIn(*model, "d", "(b)"));  // no definition, so ignored
  const auto state = [&](const char* name, const char* text) {
    return GetReadOnlyState(NodeIn(*model, name, text));
  };
  EXPECT_EQ(state("d", "(b)"), ReadOnlyState::Editable);
  EXPECT_EQ(state("a", ""), ReadOnlyState::DefinitionOnly);
  EXPECT_EQ(state("d", "b"), ReadOnlyState::DefinitionOnly);
  EXPECT_EQ(state("a", "(b, c, #PCDATA)"), ReadOnlyState::NodeAndChildren);
  EXPECT_EQ(state("a", "b"), ReadOnlyState::NodeAndDefinition);
  EXPECT_EQ(state("a", "c"), ReadOnlyState::NodeOnly);
  model->ClearReadOnlyMarks();
  EXPECT_EQ(state("a", "b"), ReadOnlyState::Editable);
}

TEST(ElementNodeTest, TheStartTagStaysWhereItIsNeeded) {
  const auto model = ModelOf({{"free", "ANY"}, {"empty", "EMPTY"}, {"required", "ANY"}});
  AttList& list = *model->FindOrCreateAttList("", AttListKind::Elements);
  auto attribute = std::make_unique<Attribute>("id");
  attribute->SetDefaultType(AttributeDefault::Required);
  model->AddAttributeToAttList(std::move(attribute), list);
  model->AddElementToAttList("required", list);
  for (ElementNode* element : model->Elements()) {
    element->SetOmitTags(kOmitStartTag | kOmitEndTag);
    // 3 is both flags together. EMPTY content and a required attribute each cost an element one of
    // them, which leaves 1.
    EXPECT_EQ(element->OmitTagFlags(), element->Name() == "free" ? 3 : 1) << element->Name();
  }
}

TEST(ElementNodeTest, OnlyNewElementsGetTheDefaultOmissions) {
  Model model;
  // The default is shared by the whole process, so it is put back for the tests that follow.
  const OmitTags before = DefaultOmissions();
  SetDefaultOmissions(kOmitStartTag);
  EXPECT_EQ(model.FindOrCreateElement("e")->OmitTagFlags(), kOmitStartTag);
  EXPECT_EQ(model.FindOrCreateNamedGroup("%g")->OmitTagFlags(), kOmitStartTag | kOmitEndTag);
  SetDefaultOmissions(before);
  EXPECT_EQ(model.FindOrCreateElement("e")->OmitTagFlags(), kOmitStartTag);
}

TEST(GrammarTest, EachProductionAcceptsOnlyItsOwn) {
  using enum NodeKind;
  const auto model = ModelOf({{"%g", "a"}});
  const std::pair<NodeKind, const char*> cases[] = {
      {ZeroOrOne, "a+"}, {ElementRef, "a"}, {NamedGroupRef, "%g"}, {PCData, "#PCDATA"},
      {CData, "EMPTY"},  {Any, "ANY"},      {Exclusion, "-(a)"},   {Inclusion, "+(a)"},
  };
  for (const auto& [own, text] : cases) {
    const auto node = ParseContent(*model, text);
    for (const auto& [production, example] : cases) {
      // MatchProduction returns null for a match and otherwise the node that offends, here the
      // whole node. Each text is held against all eight productions and must match its own alone.
      EXPECT_EQ(MatchProduction(production, true, node.get()),
                production == own ? nullptr : node.get())
          << text << " as " << example;
    }
    EXPECT_EQ(MatchProduction(NamedGroupDef, true, node.get()), node.get()) << text;
    EXPECT_EQ(MatchProduction(Undefined, true, node.get()), node.get()) << text;
  }
}

TEST(GrammarTest, NamesTheOffender) {
  struct Case {
    const char* name;
    const char* content;
    const char* offender;  // null when it conforms
    bool lenient = true;
  };
  // Exclusions must precede inclusions, and ANY or EMPTY may not stand inside a group. Strict
  // matching also refuses three things that lenient matching lets pass: a reference to an element
  // without a definition of its own, an empty group, and brackets.
  const Case cases[] = {
      {"e", "(#PCDATA, a, %g*) -(a) +(b)", nullptr},
      {"e", "ANY +(a)", nullptr},
      {"e", "-(a) +(b)", nullptr},
      {"e", "(a, +, (|), [b c]) [a]", nullptr},
      {"e", "(a) (b)", "(b)"},
      {"e", "EMPTY -(a)", "-(a)"},
      {"e", "(a, (b | ANY))", "ANY"},
      {"e", "(a) +(b) -(c)", "+(b)"},
      {"e", "(a) -(b) +(c) d", "d"},
      {"e", "(a) -(b?)", "-(b?)"},
      {"%g", "(a, %h)", "%h"},
      {"%g", "a b", "b"},
      {"%g", "EMPTY", "EMPTY"},
      {"e", "(e | #PCDATA)", nullptr, false},
      {"e", "(e, undefined)", "undefined", false},
      {"e", "(e, (|))", "(|)", false},
      {"e", "[e]", "[e]", false},
  };
  for (const Case& c : cases) {
    // The offender is looked up by its text, so that text must pick out the right node in the
    // content.
    const auto model = ModelOf({{c.name, c.content}});
    EXPECT_EQ(MatchProduction(NodeKind::ElementDef, c.lenient, NodeIn(*model, c.name)),
              c.offender ? NodeIn(*model, c.name, c.offender) : nullptr)
        << c.content;
  }
}

}  // namespace
}  // namespace varnolt
