/*
 * Runs the content model checks on single elements and on whole models. Small models are written
 * as text, shown in a view and checked; the tests then compare the returned message with the
 * beeps, the selection and the branches that the check has opened. A message starts with the
 * ambiguous name and ends with the element that holds it.
 */
#include "views/tree/tree_test.h"

namespace varnolt {
namespace {

constexpr std::string_view kAmbiguous =
    ",... - ambiguous occurrences in the content model of element: ";

using ChecksTest = TreeTest;

TEST_F(ChecksTest, CheckingAnElementSaysWhatIsWrongWithIt) {
  ViewPort& view = Show({{"doc", "(good, twice+, text, unfinished, bare)"},
                         {"good", "(a, b)"},
                         {"twice", "(a?, a)"},
                         {"text", "(#PCDATA | #PCDATA)"},
                         {"unfinished", "(a |)"}});
  const struct {
    std::string_view item;
    std::string message;
    int beeps;
  } cases[] = {
      {"good", "", 0},
      {"twice+", "a" + std::string(kAmbiguous) + "twice", 1},
      {"text", "PCDATA" + std::string(kAmbiguous) + "text", 1},
      {"unfinished", " Syntax Error in element: unfinished", 1},
      {"bare", " No Content Model for the Selected Element ", 0},
      {"(good, twice+, text, unfinished, bare)", " Selected Node is not an Element ", 0},
  };
  for (const auto& row : cases) {
    ViewNode& item = ItemIn(view, "doc", row.item);
    EXPECT_EQ(view.ValidateElement(item, true), row.message);
    EXPECT_EQ(driver.TakeBeeps(), row.beeps) << row.item;
    // Only a real fault beeps and moves the selection. An item without a content model, or one
    // that is no element, gets a message and nothing more.
    EXPECT_EQ(view.SelectedNode() == &item, row.beeps == 1) << row.item;
  }
  // The same syntax error goes unreported when the flag is false.
  EXPECT_EQ(view.ValidateElement(ItemIn(view, "unfinished"), false), "");
}

TEST_F(ChecksTest, CheckingTheModelOpensTheWayToEachFaultInTurn) {
  ViewPort& view = Open(ModelOf({{"doc", "(x, %g)"},
                                 {"%g", "(y, mid?)"},
                                 {"mid", "deep"},
                                 {"deep", "(%h | a | a)"},
                                 {"%h", "z"},
                                 {"spare", "(b | b)"}}));
  // The fault lies four levels down, so the check opens %g, mid and deep on the way and scrolls
  // deep into sight.
  EXPECT_EQ(view.ValidateModel(false), "a" + std::string(kAmbiguous) + "deep");
  EXPECT_EQ(Shown(), "doc{(x, %g{(y, mid{deep{(%h{z} | a | a)}}?)})} spare{(b | b)}");
  EXPECT_EQ(view.SelectedNode(), &ItemIn(view, "deep"));
  EXPECT_TRUE(view.GetVisibleRect().Contains(view.SelectedNode()->GetBox().Center()));

  // After this key on deep, the next check passes deep by and goes on to spare.
  driver.Press('!');
  EXPECT_EQ(view.ValidateModel(false), "b" + std::string(kAmbiguous) + "spare");
  EXPECT_EQ(Selected(), "spare{(b | b)}");
  EXPECT_EQ(MemoView().ValidateModel(false), "");
}

TEST_F(ChecksTest, AFaultyElementThatIsNotShownGetsARootAtTheEnd) {
  ViewPort& view = Open(ModelOf({{"doc", "a"}, {"faulty", "(a | a)"}, {"spare", "a"}}));
  // Only the view loses the root; the model still defines faulty between doc and spare. The check
  // brings it back as the last root.
  view.RootViewNodes().Remove(&ItemIn(view, "faulty"));
  view.ValidateModel(false);
  EXPECT_EQ(Shown(), "doc{a} spare{a} faulty{(a | a)}");
  EXPECT_EQ(Selected(), "faulty{(a | a)}");
}

}  // namespace
}  // namespace varnolt
