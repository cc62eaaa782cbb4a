/*
 * Checks which insertions and occurrence changes the edit rules allow, and which reason they give
 * for a refusal. Outcome turns each RuleResult into one number, so that a table can hold
 * permission, silent refusal and refusal with a message alike. The checks run on nodes parsed from
 * notation and insert nothing, so a model only has to supply the target and its surroundings.
 */
#include "model/edit/edit_rules.h"

#include <gtest/gtest.h>

#include "support/model/model_notation.h"

namespace varnolt {
namespace {

using enum InsertMode;

// Both values lie outside the message numbers in the tables, which start at 4700, so an outcome
// cannot be mistaken for another kind.
constexpr int kAllowed = -1;
constexpr int kSilent = 0;

// A refusal without a reason is one for which there is no message to show.
int Outcome(const RuleResult& rule) {
  if (rule.allowed) return kAllowed;
  return rule.reason ? static_cast<int>(*rule.reason) : kSilent;
}

TEST(EditRulesTest, Insertions) {
  struct Case {
    const char* definition;
    const char* content;
    const char* target;  // empty for the definition
    InsertMode mode;
    const char* node;
    int outcome;
  };
  // Many cases come in pairs that differ in one point. In a named group "(b, %h?)" is refused with
  // 4709 but "(b, c?)" is allowed, so the rule looks inside the inserted subtree for group
  // references. Exceptions keep an order: "-()" may go before "+(b)" but not after it (4716), and
  // "+()" may go after "-(b)" but not straight after the content when "-(b)" follows (4718).
  const Case cases[] = {
      {"e", "(a, b)", "a", After, "#PCDATA", kAllowed},
      {"e", "(a, b)", "a", LastChild, "EMPTY", kAllowed},
      {"e", "(a, b)", "a", Above, "(|)", kAllowed},
      {"e", "(a, e)", "e", LastChild, "(|)", 4700},
      {"e", "(a, b)", "a", Above, "(c)", 4701},
      {"e", "(a, b)", "a", Above, "c", 4701},
      {"e", "(a, b)", "a", Above, "-()", 4702},
      {"e", "(a)", "", After, "(|)", 4706},
      {"e", "(a)", "", Above, "(|)", 4707},
      {"e", "(a)", "", Before, "a", 4708},
      {"%g", "(a)", "a", After, "%h", 4709},
      {"%g", "(a)", "a", After, "(b, %h?)", 4709},
      {"%g", "(a)", "a", After, "(b, c?)", kAllowed},
      {"e", "ANY -(a)", "a", After, "b", kAllowed},
      {"e", "ANY -(a)", "a", After, "%g", 4710},
      {"e", "ANY -(a)", "a", Above, "+", 4710},
      {"e", "(a+)", "a", Before, "b", 4711},
      {"e", "(+)", "+", LastChild, "?", 4712},
      {"e", "(a+)", "a+", Above, "?", 4712},
      {"e", "(#PCDATA)", "#PCDATA", Above, "*", 4713},
      {"%g", "(a)", "(a)", After, "b", 4714},
      {"%g", "(a)", "(a)", After, "[]", kAllowed},
      {"%g", "", "", LastChild, "%h", 4709},
      {"e", "(a)", "(a)", Before, "-()", 4715},
      {"e", "(a) +(b)", "+(b)", After, "-()", 4716},
      {"e", "+(b)", "+(b)", Before, "-()", kAllowed},
      {"e", "(a)", "(a)", Before, "+()", 4717},
      {"e", "(a) -(b)", "(a)", After, "+()", 4718},
      {"e", "(a) -(b)", "-(b)", After, "+()", kAllowed},
      {"e", "(a)", "(a)", After, "(|)", 4719},
      {"e", "(a)", "(a)", Before, "b", 4719},
      {"e", "(a)", "(a)", After, "[]", kAllowed},
      {"e", "(a) +(b)", "+(b)", After, "+()", 4720},
      {"e", "(a) +(b)", "+(b)", Before, "+()", 4720},
      {"e", "(a) -(b)", "-(b)", After, "-()", 4721},
      {"e", "-(b)", "-(b)", Before, "-()", 4721},
      {"e", "EMPTY", "EMPTY", After, "-()", 4722},
      {"e", "EMPTY", "EMPTY", Before, "-()", 4722},
      {"e", "CDATA", "CDATA", After, "+()", 4722},
      {"e", "ANY", "ANY", Before, "+()", 4722},
      {"e", "ANY", "ANY", After, "+()", kAllowed},
      {"e", "-(b)", "-(b)", After, "(|)", 4723},
      {"e", "-(b)", "-(b)", Before, "(|)", kAllowed},
      {"e", "(a)", "a", After, "RCDATA", 4724},
      {"e", "ANY", "ANY", Above, "(|)", 4724},
      {"%g", "", "", LastChild, "EMPTY", 4724},
      {"e", "(a)", "a", After, "+()", 4725},
      {"e", "(#PCDATA)", "#PCDATA", LastChild, "a", 4726},
      {"e", "ANY", "ANY", LastChild, "a", 4727},
  };
  for (const Case& c : cases) {
    // A fresh model for each case keeps names defined by one from affecting the next.
    const auto model = ModelOf({{c.definition, c.content}});
    const auto node = ParseContent(*model, c.node);
    // An empty target text selects the definition itself, so those rows test what may go beside or
    // below a definition.
    const ModelNode* target = NodeIn(*model, c.definition, c.target);
    EXPECT_EQ(Outcome(CheckInsertRule(target, node.get(), c.mode, false, *model)), c.outcome)
        << c.node << " at \"" << c.target << "\" in " << c.content;
  }
}

TEST(EditRulesTest, MovesAndDefinitions) {
  const auto model = ModelOf({{"e", "(a, (|))"}});
  const ModelNode* outer = NodeIn(*model, "e", "(a, (|))");
  const ModelNode* inner = NodeIn(*model, "e", "(|)");
  const ElementNode element("new");
  const ElementNode group("%new", NodeKind::NamedGroupDef);
  // Moving a group into its own descendant would cut it off from the tree, so it is refused. As a
  // copy, on the next line, the same insertion is allowed.
  EXPECT_EQ(Outcome(CheckInsertRule(inner, outer, LastChild, true, *model)), 4705);
  EXPECT_EQ(Outcome(CheckInsertRule(inner, outer, LastChild, false, *model)), kAllowed);
  // Definitions cannot be put into content, and elements and named groups have separate messages
  // for it. Beside another definition they are welcome, as the check on outer->Top() shows.
  EXPECT_EQ(Outcome(CheckInsertRule(inner, &element, Above, false, *model)), 4703);
  EXPECT_EQ(Outcome(CheckInsertRule(inner, &group, Above, false, *model)), 4704);
  EXPECT_EQ(Outcome(CheckInsertRule(outer->Top(), &element, After, false, *model)), kAllowed);
  EXPECT_EQ(Outcome(CheckInsertRule(nullptr, outer, After, false, *model)), kSilent);
}

// A default-constructed node has no kind. It is tried as the inserted node, under both an element
// and a named group, and then as the target.
TEST(EditRulesTest, ANodeWithoutAKindIsRefusedSilently) {
  const auto model = ModelOf({{"e", ""}, {"%g", ""}});
  const ModelNode kindless;
  const ModelNode text(NodeKind::PCData);
  for (const ElementNode* definition : model->Definitions()) {
    EXPECT_EQ(Outcome(CheckInsertRule(definition, &kindless, LastChild, false, *model)), kSilent);
  }
  EXPECT_EQ(Outcome(CheckInsertRule(&kindless, &text, LastChild, false, *model)), kSilent);
}

TEST(EditRulesTest, Occurrences) {
  const auto model = ModelOf({{"e", "(a, b+, #PCDATA, [c]) -(d)"}, {"f", "EMPTY"}});
  // "b+" names the occurrence node and "b" the token inside it, and either will do as the target.
  // An exception and a name within it are refused with different messages, while a name inside
  // brackets is refused without one.
  const std::pair<const char*, int> cases[] = {
      {"a", kAllowed},   {"b+", kAllowed}, {"b", kAllowed}, {"", 4730},
      {"#PCDATA", 4731}, {"-(d)", 4733},   {"d", 4734},     {"c", kSilent},
  };
  for (const auto& [node, outcome] : cases) {
    EXPECT_EQ(Outcome(CheckOccurrenceRule(NodeIn(*model, "e", node), NodeKind::ZeroOrOne)), outcome)
        << node;
  }
  EXPECT_EQ(Outcome(CheckOccurrenceRule(NodeIn(*model, "f", "EMPTY"), NodeKind::One)), 4732);
  // Ordered is a kind of node but not an occurrence, so the request itself is refused, even on a
  // token that would accept one.
  EXPECT_EQ(Outcome(CheckOccurrenceRule(NodeIn(*model, "e", "a"), NodeKind::Ordered)), kSilent);
}

}  // namespace
}  // namespace varnolt
