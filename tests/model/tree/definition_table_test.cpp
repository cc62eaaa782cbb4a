/*
 * Tests the table of definitions: unique names, places of insertion, a cursor that outlives
 * removals, the search for references, and the marks for top-level and output definitions. Small
 * tables are filled through Add or parsed by ModelOf and mostly read back as a line of names. One
 * randomized test works out the expected order by a scan before each insertion and compares the
 * table with it afterwards.
 */
#include <algorithm>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "support/model/model_notation.h"

namespace varnolt {
namespace {

// Without a position, or with one from outside the table, the node goes to the front, otherwise
// right behind the position. The result is null when the name is taken.
ElementNode* Add(DefinitionTable& table, const char* name, ElementNode* position = nullptr) {
  return table.Insert(std::make_unique<ElementNode>(name), position);
}

TEST(DefinitionTableTest, NamesAreUniqueByteForByteAndTheFirstMatchWins) {
  DefinitionTable table;
  ElementNode stranger("stranger");
  ElementNode* lower = Add(table, "a");
  Add(table, "b", lower);
  ElementNode* upper = Add(table, "A", &stranger);
  EXPECT_EQ(Add(table, "b"), nullptr);
  EXPECT_EQ(NamesIn(table), "A a b");
  EXPECT_EQ(table.FindByName("a", true), lower);
  EXPECT_EQ(table.FindByName("a", false), upper);

  upper->SetName("c");
  upper->SetTitle("Third");
  EXPECT_EQ(table.FindByName("A", false), lower);
  EXPECT_EQ(table.FindByTitle("THIRD", false), upper);
  EXPECT_EQ(table.FindByTitle("THIRD", true), nullptr);
  EXPECT_EQ(table.RemoveByName("C", true), nullptr);
  EXPECT_NE(table.RemoveByName("C", false), nullptr);
  EXPECT_EQ(table.FindByTitle("Third", true), nullptr);
}

TEST(DefinitionTableTest, TheCursorSurvivesRemovals) {
  DefinitionTable table;
  for (const char* name : {"d", "c", "b", "a"}) Add(table, name);
  // The table reads a b c d, since each Add put its node in front. After a and then c are removed,
  // Next goes on with the follower of the removed node, b and then d.
  table.Remove(table.First());
  EXPECT_EQ(table.Next()->Name(), "b");
  table.Remove(table.Next());
  EXPECT_EQ(table.Next()->Name(), "d");
  EXPECT_TRUE(table.AddFirst(table.Current()));
  EXPECT_EQ(NamesIn(table), "d b");
}

TEST(ObjListTest, HoldsOnlyDefinitionsAndRemovesOnlyItsOwn) {
  struct ItemList : ObjList<ModelNode> {
    ModelNode* Insert(std::unique_ptr<ModelNode> item, ModelNode* position) override {
      return Link(std::move(item), position);
    }
  } list;
  ModelNode* first = list.AddFirst(std::make_unique<ElementNode>("a"));
  ModelNode* second = list.Insert(std::make_unique<ElementNode>("b"), first);
  EXPECT_EQ(list.AddFirst(std::make_unique<RefNode>()), nullptr);
  // The result keeps the node alive, so second is still a valid pointer when its removal is tried
  // again.
  const auto removed = list.Remove(second);
  EXPECT_EQ(removed.get(), second);
  EXPECT_EQ(list.Remove(second), nullptr);
  EXPECT_EQ(list.size(), 1U);
}

TEST(DefinitionTableTest, SearchesRunThroughTheTableButNotThroughTargets) {
  const auto model = ModelOf({{"a", "(x, (#PCDATA | x))"}, {"x", "(x?)"}, {"b", "EMPTY"}});
  const DefinitionTable& table = model->Elements();
  NodeIn(*model, "x", "x")->SetReadOnly(true);
  // Two references stand in a and one in x itself. A walk that entered targets would meet the one
  // in x again.
  const ReferenceCount count = table.CountReferences(model->FindDefinition("x"));
  EXPECT_EQ(count.total, 3);
  EXPECT_EQ(count.readOnly, 1);
  EXPECT_EQ(table.FindFirstReference(model->FindDefinition("x")), NodeIn(*model, "a", "x"));
  const ModelNode* second = table.FindNextTerminal(*table.FindFirstTerminal());
  EXPECT_EQ(second, NodeIn(*model, "b", "EMPTY"));
  EXPECT_EQ(table.FindNextTerminal(*second), nullptr);
}

// The table remembers where its filled run ends; this holds it to a plain scan.
TEST(DefinitionTableTest, PlacementMatchesAScanOfTheTable) {
  for (const std::string prefix : {"", "%"}) {
    Model model;
    const DefinitionTable& table = prefix.empty() ? model.Elements() : model.NamedGroupTable();
    std::mt19937 random(1);
    for (int step = 0; step < 4000; ++step) {
      const std::string name = prefix + "n" + std::to_string(random() % 9);
      std::vector<ElementNode*> expected;
      for (ElementNode* other : table) {
        if (other->Name() != name) expected.push_back(other);
      }
      const bool isRoot = model.GetRootName() == name;
      // A definition, new or found by name and then moved, belongs before the first one without
      // content, but a skipped head stays in front. With n0 as root, n3 filled and n5 empty, n7
      // goes between n3 and n5.
      const bool skipsHead = !expected.empty() && (model.RootElement() || !prefix.empty());
      auto place = std::find_if_not(expected.begin() + skipsHead, expected.end(),
                                    std::mem_fn(&ElementNode::HasContent));
      // Just the head can be empty here, because the search passed over filled definitions; a
      // group goes in front of such a head.
      const bool behindEmptyGroup =
          !prefix.empty() && place != expected.begin() && !place[-1]->HasContent();
      if (isRoot || behindEmptyGroup) place = expected.begin();

      ElementNode* definition = model.FindOrCreateElement(name);
      expected.insert(place, definition);
      for (std::size_t i = 0; const ElementNode* placed : table) ASSERT_EQ(placed, expected[i++]);

      ElementNode* other = expected[random() % expected.size()];
      // A childless definition gets ANY; one that had a child loses it and gets ANY back half of
      // the time, so the filled run keeps changing.
      if (!other->DropFirstChild() || random() % 2) other->Adopt(Model::NewTerminal(NodeKind::Any));
      if (step > 2000 && random() % 20 == 0) model.SetRoot(other->Name());
    }
  }
}

std::string Marked(const Model& model) {
  StringList names;
  for (const ElementNode* definition : model.Definitions()) {
    if (definition->Mark()) names.push_back(definition->Name());
  }
  std::ranges::sort(names);
  return Join(names, " ").Str();
}

TEST(MarkingTest, TopLevelAndOutputDefinitions) {
  const auto model = ModelOf({{"root", "(%g)"},
                              {"%g", "(a, root?)"},
                              {"early", "(#PCDATA)"},
                              {"late", "(early, root)"},
                              {"ping", "(pong)"},
                              {"pong", "(ping)"},
                              {"%unused", "(b)"}});
  // ping and pong refer to each other, so neither is free of references, and ping is marked for
  // both. early is left out because late uses it, while root counts although it is used.
  model->MarkTopLevelDefinitions();
  EXPECT_EQ(Marked(*model), "%unused late ping root");
  // Earlier marks do not survive: late is gone, and what root leads to remains. With true,
  // whatever the other top-level definitions lead to is added.
  MarkOutputDefinitions(*model, false);
  EXPECT_EQ(Marked(*model), "%g a root");
  MarkOutputDefinitions(*model, true);
  EXPECT_EQ(Marked(*model), "%g %unused a b early late ping pong root");
}

}  // namespace
}  // namespace varnolt
