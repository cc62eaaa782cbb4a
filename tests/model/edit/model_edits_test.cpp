/*
 * Runs single edits, deletions and pastes on small models written in content notation such as "(a,
 * b)", and compares the notation that comes out. Table rows build a model of their own, while most
 * other tests change the model the fixture supplies. Edits go through the model, which records
 * them in its journal and tells attached views; the checks then read back the content, the journal
 * and the views' log. The paste tests add a second model, whose definitions are mirrored into
 * shadow nodes before they are handed to the first.
 */
#include <functional>

#include "model/edit/edit_fixture.h"

namespace varnolt {
namespace {

using enum InsertMode;
using enum ModelChange;
using Changes = std::vector<ChangeLog::Entry>;

// One row: content becomes the definition of "root", node is the notation that finds the target in
// it, and edit must return true exactly when result is set.
struct EditCase {
  const char* content;
  const char* node;
  std::function<bool(Model&, ModelNode*)> edit;
  const char* result;  // null for a refusal
};

// The text is parsed only when the row runs, because the nodes must be made for that row's model.
// The lambda keeps just the pointer to the text, so callers must pass something that outlives it,
// such as a literal.
auto Inserting(const char* text, InsertMode mode) {
  return [=](Model& model, ModelNode* target) {
    return model.InsertRelative(target, ParseContent(model, text), mode) != nullptr;
  };
}

auto Occurring(NodeKind kind) {
  return [=](Model& model, ModelNode* node) { return model.SetOccurrence(node, kind); };
}

// A row may leave out the name: #PCDATA turned into an element reference that way is expected to
// refer to root.
auto Becoming(NodeKind kind, const char* name = "") {
  return [=](Model& model, ModelNode* node) { return model.ChangeNodeKind(node, kind, name); };
}

TEST_F(EditTest, AnEditIsOneStepAndARefusalChangesNothing) {
  // RemoveNode lifts the children into the parent, so (a, (b | c | d), e) becomes (a, b, c, d, e),
  // while RemoveSubtree takes them along. A change of occurrence replaces an indicator instead of
  // nesting a second one: a+ set to ZeroOrMore is a*, whether the target is named as a or a+.
  // Beside the outermost group an exclusion -(a) is accepted but a plain a is refused.
  const EditCase cases[] = {
      {"(a, b)", "a", Inserting("(b | a)+", After), "(a, (b | a)+, b)"},
      {"(a, b)", "b", Inserting("(|)", Above), "(a, (b))"},
      {"(a+, b)", "a+", Inserting("(|)", LastChild), "((a)+, b)"},
      {"(a, b)", "(a, b)", Inserting("-(a)", After), "(a, b) -(a)"},
      {"(a, b)", "(a, b)", Inserting("a", After), nullptr},
      {"(a, b)", "a", Inserting("EMPTY", Before), nullptr},
      {"(a, b)", "a", Inserting("#PCDATA", Above), nullptr},
      {"(a, b)", "", Inserting("a", After), nullptr},

      {"(a, b)", "a", Occurring(NodeKind::ZeroOrOne), "(a?, b)"},
      {"(a+, b)", "a", Occurring(NodeKind::ZeroOrMore), "(a*, b)"},
      {"(a+, b)", "a+", Occurring(NodeKind::One), "(a, b)"},
      {"(#PCDATA)", "#PCDATA", Occurring(NodeKind::OneOrMore), nullptr},

      {"(a, (b | c | d), e)", "(b | c | d)", &Model::RemoveNode, "(a, b, c, d, e)"},
      {"(a+)", "(a+)", &Model::RemoveNode, "a+"},
      {"(a, b)", "b", &Model::RemoveNode, "(a)"},
      {"(a, b)", "(a, b)", &Model::RemoveNode, nullptr},
      {"((a | b)+)", "(a | b)", &Model::RemoveNode, nullptr},
      {"(a) -(b)", "-(b)", &Model::RemoveNode, nullptr},
      {"(a) [b]", "[b]", &Model::RemoveNode, nullptr},
      {"(a)", "", &Model::RemoveNode, nullptr},
      {"(a, (b | c)+)", "(b | c)+", &Model::RemoveSubtree, "(a)"},

      {"(a, b)", "(a, b)", Becoming(NodeKind::Selection), "(a | b)"},
      {"(a, b)", "a", Becoming(NodeKind::PCData), "(#PCDATA, b)"},
      {"(a, (b | c))", "(b | c)", Becoming(NodeKind::ElementRef, "new"), "(a, new)"},
      {"(#PCDATA)", "#PCDATA", Becoming(NodeKind::ElementRef), "(root)"},
      {"(a, b)", "a", Becoming(NodeKind::ElementRef, "b"), nullptr},
      {"(a, b)", "a", Becoming(NodeKind::NamedGroupRef), nullptr},
      {"(a) -(b)", "-(b)", Becoming(NodeKind::ElementRef, "new"), nullptr},
      {"(a, b)", "a", Becoming(NodeKind::Empty), nullptr},
      {"(a, b)", "(a, b)", Becoming(NodeKind::OneOrMore), nullptr},
  };
  for (const EditCase& c : cases) {
    SCOPED_TRACE(std::string(c.node) + " in " + c.content);
    // Each row needs a new model: the check that a refusal leaves nothing to undo would fail on
    // the steps of an earlier row.
    model = ModelOf({{"root", c.content}});
    // The fixture's own starting snapshot describes another model, so the row takes one of its
    // own.
    const std::string before = Snapshot(*model);
    EXPECT_EQ(c.edit(*model, Node("root", c.node)), c.result != nullptr);
    if (c.result) {
      EXPECT_EQ(Content("root"), c.result);
      EXPECT_TRUE(model->IsModified());
      ExpectOneStepFrom(before);
    } else {
      EXPECT_EQ(Snapshot(*model), before);
      // An equal snapshot is not enough, since a refused edit could still have left a step behind
      // that undoes to the same content.
      EXPECT_FALSE(Journal().CanUndo());
    }
  }
}

TEST_F(EditTest, ViewsHearOfEachChangeAndItsReversal) {
  ChangeLog log;
  model->AttachView(log);
  // The new group is empty and takes from as its child, so the view already reads "(from)" when it
  // hears of the insertion.
  model->InsertRelative(Node("head", "from"), Model::NewGroup(NodeKind::Selection), Above);
  model->RemoveSubtree(Node("head", "to+"));
  EXPECT_EQ(log.Take(), (Changes{{NodeInserted, "(from)"}, {SubtreeRemoved, "to+"}}));
  Journal().Undo();
  Journal().Undo();
  // Undo runs newest first, so to+ returns before the group goes. The group is reported once its
  // child has left it, hence "(|)".
  EXPECT_EQ(log.Take(), (Changes{{SubtreeInserted, "to+"}, {NodeRemoved, "(|)"}}));

  model->RemoveNode(Node("head", "(to+ & from)"));
  Journal().Undo();
  // Removing the group leaves (to+, from, %date?). Its undo is not reported as one inserted node:
  // the view hears that the whole flattened content went and that the old content came, so it must
  // be able to rebuild from the parent down.
  EXPECT_EQ(log.Take(), (Changes{{NodeRemoved, "(&)"},
                                 {SubtreeRemoved, "(to+, from, %date?)"},
                                 {SubtreeInserted, "((to+ & from), %date?)"}}));
}

TEST_F(EditTest, DeletingADefinitionTakesItsReferencesAndTheirIndicators) {
  // RemoveNode refuses here, while head still refers to %date. DeleteDefinition takes the
  // reference out too, and the ? above it, so head shrinks from ((to+ & from), %date?) to ((to+ &
  // from)).
  EXPECT_FALSE(model->RemoveNode(Definition("%date")));
  model->DeleteDefinition(Definition("%date"));
  EXPECT_EQ(Content("head"), "((to+ & from))");
  EXPECT_EQ(Definition("%date"), nullptr);
  ExpectOneStepFrom(initial);
}

TEST_F(EditTest, AReadOnlyReferenceKeepsItsDefinitionButNotTheContent) {
  SetReadOnlyMark(true, false, Definition("memo"));
  // Adds a second reference that may be changed, giving (year, body, month). The deletion can then
  // be seen to take this one and to spare the one in memo, which is marked read-only.
  model->InsertRelative(Node("%date", "year"), model->MakeReference("body"), After);
  EXPECT_EQ(model->CountReferences(Definition("body")).total, 2);
  EXPECT_EQ(model->CountReferences(Definition("body")).readOnly, 1);

  model->DeleteDefinition(Definition("body"));
  EXPECT_EQ(Content("%date"), "(year, month)");
  EXPECT_EQ(Content("memo"), "(head, body) -(note)");
  // The reference left in memo still needs its definition, so only the content of body is emptied.
  EXPECT_EQ(Content("body"), "");
}

TEST_F(EditTest, DeletingContentThatCannotBeRemovedEnds) {
  model = ModelOf({{"root", "(odd)"}, {"odd", "(a) (b) (c)"}});
  // The read-only reference stops the definition from going, which leaves its content to be
  // removed. That content is three groups side by side and stays as it is, so the point of the
  // test is that the call returns at all.
  Node("root", "odd")->SetReadOnly(true);
  model->DeleteDefinition(Definition("odd"));
  EXPECT_EQ(Content("odd"), "(a) (b) (c)");
}

class PasteTest : public EditTest {
 protected:
  // The definition with its content shown, as a view would hand it over.
  std::unique_ptr<ShadowNode> Paste(const char* name, ModelNode* target, InsertMode mode) {
    // The mirror is a temporary that lives until this statement ends. The caller owns the shadow
    // node that comes back, and gets null if the paste was refused.
    return model->InsertSubtree(target, MirrorModelSubtree(NodeIn(*other, name)).get(), mode);
  }

  // Chosen against the fixture's model: list is missing there, note has no content yet, and para
  // and %date exist with different content.
  std::unique_ptr<Model> other = ModelOf({{"list", "(item+, %date)"},
                                          {"para", "EMPTY"},
                                          {"note", "(#PCDATA | list)"},
                                          {"%date", "(day)"}});
};

TEST_F(PasteTest, BringsTheDefinitionsThatAreMissing) {
  const auto pasted = Paste("list", Node("body", "para"), After);
  ASSERT_TRUE(pasted);
  // The returned shadow node stands for the new reference in body, not for the definition of list
  // that came with it.
  EXPECT_EQ(pasted->ModelNode(), Node("body", "list"));
  EXPECT_EQ(Content("body"), "(para | list | note)*");
  EXPECT_EQ(Content("list"), "(item+, %date)");
  // The target already has a %date, so (day) from the other model is ignored, and this raises no
  // notice.
  EXPECT_EQ(Content("%date"), "(year, month)");
  EXPECT_EQ(model->RedefinitionLevel(), RedefinitionNotice::None);
  ExpectOneStepFrom(initial);
}

TEST_F(PasteTest, FillsAnEmptyDefinitionButNeverRedefinesOne) {
  ASSERT_TRUE(Paste("note", Node("head", "from"), After));
  EXPECT_EQ(Content("note"), "(#PCDATA | list)");
  // The reference to para goes in, but its EMPTY content is dropped because para already holds
  // (#PCDATA). The shadow node therefore comes back without a child.
  EXPECT_FALSE(Paste("para", Node("head", "from"), After)->FirstChild());
  EXPECT_EQ(Content("para"), "(#PCDATA)");
  EXPECT_EQ(model->RedefinitionLevel(), RedefinitionNotice::ContentDropped);
}

TEST_F(PasteTest, BesideTheDefinitionsGoesOnlyANewOne) {
  // The target is the definition of memo itself, so the paste would add a definition beside it.
  // One for para exists already; list is new, and is added without any reference to it.
  EXPECT_FALSE(Paste("para", Node("memo"), After));
  EXPECT_EQ(model->RedefinitionLevel(), RedefinitionNotice::DefinitionRefused);
  const auto pasted = Paste("list", Node("memo"), After);
  EXPECT_EQ(pasted->ModelNode(), Definition("list"));
  EXPECT_FALSE(model->IsElementReferenced(Definition("list")));
}

TEST_F(PasteTest, AnIndicatorWithItsGroupGoesAboveTheTarget) {
  const auto items = ShadowNode::WithPrivateNode(NodeKind::OneOrMore);
  // The tree owns the group once it is adopted; the raw pointer is good only as long as items
  // lives.
  ShadowNode* group = items->Adopt(ShadowNode::WithPrivateNode(NodeKind::Selection));
  ASSERT_TRUE(model->InsertSubtree(Node("head", "from"), items.get(), Above));
  EXPECT_EQ(Content("head"), "((to+ & (from)+), %date?)");
  ExpectOneStepFrom(initial);

  // With a child already in the group, the same tree can no longer go above a target, though it
  // can still go after one. There the unknown %new gets a definition of its own.
  group->Adopt(ShadowNode::WithPrivateReference("%new"));
  EXPECT_FALSE(model->InsertSubtree(Node("body", "para"), items.get(), Above));
  ASSERT_TRUE(model->InsertSubtree(Node("body", "para"), items.get(), After));
  EXPECT_EQ(Content("body"), "(para | (%new)+ | note)*");
  EXPECT_EQ(NamesIn(model->NamedGroupTable()), "%date %new");
}

TEST_F(PasteTest, AFailureHalfwayIsTakenBack) {
  const auto items = MirrorModelSubtree(NodeIn(*other, "list", "(item+, %date)"));
  // The pasted group contains %date, which would make %date refer to itself. Since item+ comes
  // first in that group, whatever was made for it before the refusal has to disappear again.
  EXPECT_FALSE(model->InsertSubtree(Node("%date", "year"), items.get(), After));
  EXPECT_EQ(Snapshot(*model), initial);
  ExpectOneStepFrom(initial);
}

TEST_F(PasteTest, CopiedDefinitionsGetFreeTitlesAndUndoCleanly) {
  Definition("head")->SetTitle("LIST");
  // Taken after the title is set, so that undoing the copy is expected to bring back "LIST" as the
  // title of head.
  const std::string before = Snapshot(*model);
  model->CopyDefinitionsFrom(*other);
  // The clash with "LIST" is found although the case differs, and the copy gets a numbered title
  // instead.
  EXPECT_EQ(Definition("list")->Title(), "list-000");
  EXPECT_EQ(Content("note"), "(#PCDATA | list)");
  EXPECT_EQ(Content("para"), "(#PCDATA)");
  ExpectOneStepFrom(before);
}

}  // namespace
}  // namespace varnolt
