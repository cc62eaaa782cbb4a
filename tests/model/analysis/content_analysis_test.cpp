/*
 * Checks how content models written in notation are judged: which tokens compete, which node
 * breaks the structure, and how a fault is traced back to a top-level definition. The tests build
 * a small model and run ContentAnalysis on one definition, or go through ValidateElement and
 * ValidateModel, which give null when there is nothing to report. An analysis also leaves marks on
 * the nodes, so the tests compare its list with the marks found in the model afterwards.
 * ValidateModel keeps its place in the model between calls, which makes the order of calls matter.
 */
#include "model/analysis/content_analysis.h"

#include <gmock/gmock.h>

#include "model/analysis/reference_path.h"
#include "model/foundation/format.h"
#include "support/model/model_notation.h"

namespace varnolt {
namespace {

using testing::ElementsAre;

// The groups let a case reach tokens outside doc. %bad and %all are ambiguous in themselves, and
// %self refers to itself, so an analysis that followed it without end would hang here.
std::unique_ptr<Model> WithGroups(std::string_view content) {
  return ModelOf({{"doc", content},
                  {"%ab", "(a | b)"},
                  {"%cd", "(c, d)"},
                  {"%opt", "a?"},
                  {"%bad", "(x, a?, a)"},
                  {"%all", "((a, b?) & b)"},
                  {"%self", "(a, %self?)"}});
}

String Reported(const ContentAnalysis& analysis) {
  StringList names;
  for (const ModelNode* node : analysis.AmbiguousNodes()) names.emplace_back(ToNotation(*node));
  return Join(names, " ");
}

// Walks the definitions of groups as well as doc, because a competing token may stand in a group's
// content: for "(a | %ab)" one marked a is in doc and the other in %ab.
std::size_t CountInvalid(const Model& model) {
  std::size_t count = 0;
  for (const ElementNode* definition : model.Definitions()) {
    for (const ModelNode* node : definition->Subtree()) count += node->ValidMark() ? 0 : 1;
  }
  return count;
}

// Tokens compete when the same name could match either of them at one point. In "(a?, a)" the
// first a may be skipped, so an a fits both; in "(a, a)" the place decides. "(%ab | %ab)" gives "a
// b", not "a b a b", since both references lead to the same two nodes and a node is listed once.
TEST(ContentAnalysisTest, ReportsTheTokensThatCompete) {
  const std::pair<const char*, const char*> cases[] = {
      {"a", ""},
      {"EMPTY", ""},
      {"", ""},
      {"(a, a)", ""},
      {"(a*, b, a)", ""},
      {"(a?, b?)*", ""},
      {"(a+)+", ""},
      {"(a, b) -(a) +(a, a)", ""},
      {"(a | a)", "a a"},
      {"((a, b) | (a, c))", "a a"},
      {"(a?, a)", "a a"},
      {"(x, a*, b?, a)", "a a"},
      {"(a, (b, a)*, b?)", "b b"},
      {"(a, b, a?)+", "a a"},
      {"(x, (b | b), (a | a))", "b b a a"},
      {"(x, (b? | c), b)", "b b"},

      {"(#PCDATA | a)*", ""},
      {"(#PCDATA, #PCDATA)", ""},
      {"(#PCDATA | #PCDATA)", "#PCDATA #PCDATA"},

      {"((a & b), b)", ""},
      {"((a & b)*, c, a)", ""},
      {"((a? & b? & c), x, a)", ""},
      {"(a & a)", "a a"},
      {"((a & b?), b)", "b b"},
      {"((a? & b), a)", "a a"},
      {"((a, b?) & b)", "b b"},
      {"(x, (b & (a, b?)))", "b b"},

      {"(c | %ab)", ""},
      {"(a, b?, %cd)", ""},
      {"(%ab, %ab)", ""},
      {"(a?, %cd, a)", ""},
      {"(a | %ab)", "a a"},
      {"(%ab | %ab)", "a b"},
      {"(%cd+, c)", "c c"},
      {"(a?, b?, %opt)", "a a"},
      {"(%opt, b?, b)", "b b"},
      {"(%cd, x?, x)", "x x"},
      {"%bad", "a a"},
      {"(x, %all)", "b b"},

      // What is not finished yet stands for something else that must occur.
      {"(a?, (|), a)", ""},
      {"(a?, +, a)", ""},
      {"(a?, %undefined, a)", ""},
      {"(a?, [a a], a)", ""},
      {"(a, b?, (&), %self)", ""},
      {"(a?, *, a)", "a a"},
  };
  for (const auto& [content, reported] : cases) {
    const auto model = WithGroups(content);
    const ContentAnalysis analysis(*model->RootElement(), false);
    EXPECT_EQ(Reported(analysis), reported) << content;
    // An empty expectation starts with the terminating zero, so it stands for no error.
    EXPECT_EQ(analysis.HasError(), *reported != 0) << content;
    EXPECT_EQ(CountInvalid(*model), analysis.AmbiguousNodes().size()) << content;
  }
}

// With the second argument true, unfinished or misplaced parts are errors. In "(a, a?, a, +)" the
// bare + is reported and is the one node marked, although the a tokens before it compete as well.
// In "(a, b) +(d) -(c)" the inclusion is the offender, because exclusions come first.
TEST(ContentAnalysisTest, TheStructureCheckAsksForFinishedContent) {
  const std::pair<const char*, const char*> cases[] = {
      {"(a, (b | #PCDATA)*) -(c) +(d)", nullptr},
      {"ANY +(d)", nullptr},
      {"CDATA", nullptr},
      {"", ""},
      {"(a, (b))", "(b)"},
      {"(a, a?, a, +)", "+"},
      {"(a, [b c])", "[b c]"},
      {"(a, ANY)", "ANY"},
      {"EMPTY +(d)", "+(d)"},
      {"(a, b) c", "c"},
      {"(a, b) +(d) -(c)", "+(d)"},
      {"(a, b) -(c) +(d) e", "e"},
      {"(a, b) -(c) +(d, #PCDATA)", "#PCDATA"},
  };
  for (const auto& [content, offender] : cases) {
    const auto model = ModelOf({{"doc", content}});
    const ContentAnalysis analysis(*model->RootElement(), true);
    EXPECT_EQ(analysis.SyntaxErrorNode(), offender ? NodeIn(*model, "doc", offender) : nullptr)
        << content;
    EXPECT_EQ(CountInvalid(*model), offender ? 1U : 0U) << content;
  }

  const auto model = WithGroups("(x, %cd)");
  // The offending node may lie outside the element being checked: here it is the definition of the
  // group, not the reference to it in doc.
  EXPECT_EQ(ValidateElement(*model->RootElement(), true)->SyntaxErrorNode(),
            model->FindDefinition("%cd"));
  // A group validated by itself gives null, although the same content is reported when an element
  // leads to it.
  EXPECT_EQ(ValidateElement(*model->FindDefinition("%bad"), true), nullptr);
}

TEST(ContentAnalysisTest, MendedContentIsValidAgain) {
  const auto model = ModelOf({{"doc", "(a?, a)"}});
  ASSERT_NE(ValidateElement(*model->RootElement(), false), nullptr);
  model->SetOccurrence(NodeIn(*model, "doc", "a?"), NodeKind::One);
  // The flag belongs to the class, not to a model, so it is cleared here to show what the second
  // validation alone changes.
  ModelNode::ClearMarksChanged();
  EXPECT_EQ(ValidateElement(*model->RootElement(), false), nullptr);
  EXPECT_TRUE(ModelNode::MarksChanged());
  EXPECT_EQ(CountInvalid(*model), 0U);
}

// Each call goes on after the element reported last, so p and q take turns and the third call
// comes back to p. Starting from the top each time would give p three times.
TEST(ValidateModelTest, ReportsOneElementAfterAnotherAndWrapsRound) {
  const auto model = ModelOf({{"doc", "(p, q)"}, {"p", "(a | a)"}, {"q", "(b?, b)"}});
  StringList reported;
  for (int i = 0; i < 3; ++i) reported.push_back(ValidateModel(false, *model)->Element().Name());
  EXPECT_THAT(reported, ElementsAre("p", "q", "p"));

  model->DeleteDefinition(model->FindDefinition("q"));
  // The path starts at the reference to the faulty element and ends at the top-level definition.
  EXPECT_THAT(ValidateModel(false, *model)->CopyPath(),
              ElementsAre(NodeIn(*model, "doc", "p"), model->RootElement()));
  model->DeleteDefinition(model->FindDefinition("p"));
  EXPECT_EQ(ValidateModel(false, *model), nullptr);
  // The element reported last has been deleted, so a resume point kept here would dangle.
  EXPECT_EQ(model->ValidationResumePoint(), nullptr);
}

TEST(ValidateModelTest, PassesElementsWithoutAContentModelButCorrectsTheirTags) {
  const auto model = ModelOf({{"doc", "(br, later)"}, {"br", ""}});
  ElementNode* br = model->FindDefinition("br");
  // Both flags are set before the content becomes EMPTY. Validation then drops the one for the
  // start tag and leaves the other, without reporting an error.
  br->SetOmitTags(kOmitStartTag | kOmitEndTag);
  br->Adopt(Model::NewTerminal(NodeKind::Empty));
  EXPECT_EQ(ValidateModel(true, *model), nullptr);
  EXPECT_EQ(br->OmitTagFlags(), kOmitEndTag);

  Model empty;
  EXPECT_EQ(ValidateModel(true, empty), nullptr);
}

// "holder:target" for each reference, then the top-level definition.
String PathTo(std::string_view name, Model& model) {
  StringList steps;
  for (ModelNode* node : BuildOffendingPath(*model.FindDefinition(name), model)) {
    const String& holder = node->Top()->AsDefinition()->Name();
    steps.push_back(node->Target() ? Format("%s:%s", holder, node->Target()->Name()) : holder);
  }
  return Join(steps, " ");
}

TEST(OffendingPathTest, LeadsThroughNamedGroupsToATopLevelDefinition) {
  const auto model = ModelOf({{"doc", "(x, body)"}, {"body", "(x, %text*)"}, {"%text", "(p | x)"}});
  // p is held by %text, %text by body and body by doc, which gives the steps from the inside out.
  // x also occurs in doc itself, and that reference is taken instead of the longer way through
  // body.
  EXPECT_EQ(PathTo("doc", *model), "doc");
  EXPECT_EQ(PathTo("p", *model), "%text:p body:%text doc:body doc");
  EXPECT_EQ(PathTo("x", *model), "doc:x doc");
}

// list refers to itself and to item, which refers back to list, so the search must leave the
// circle through body. %self has no user but itself, so its path ends there without reaching doc.
TEST(OffendingPathTest, BacksOutOfCircles) {
  const auto model = ModelOf({{"doc", "body"},
                              {"item", "list"},
                              {"list", "(list?, item)"},
                              {"body", "list"},
                              {"%self", "(%self | lost)"}});
  EXPECT_EQ(PathTo("list", *model), "body:list doc:body doc");
  EXPECT_EQ(PathTo("lost", *model), "%self:lost %self");
}

TEST(OffendingPathTest, ASearchGoesOnThroughSiblingsButNotThroughTheTable) {
  const auto model = ModelOf({{"doc", "(a, b, %g)"}, {"%g", "c"}, {"b", "d"}});
  const auto search = [&](const char* sought, const char* from) {
    return FindReferencePath(*model->FindDefinition(sought), *NodeIn(*model, "doc", from));
  };
  // From b the search moves on to %g and into its content, and the innermost reference comes
  // first.
  EXPECT_THAT(search("c", "b"),
              ElementsAre(NodeIn(*model, "%g", "c"), NodeIn(*model, "doc", "%g")));
  // a stands before b, and the search does not turn back.
  EXPECT_TRUE(search("a", "b").IsEmpty());
  // d occurs just in the definition of b. A search from doc's definition enters neither that
  // definition through the reference nor the next one in the table.
  EXPECT_TRUE(search("d", "").IsEmpty());
}

}  // namespace
}  // namespace varnolt
