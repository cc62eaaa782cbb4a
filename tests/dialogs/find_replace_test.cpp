/*
 * Exercises searching and replacing in the content of definitions, from the dialog down to undo. A
 * search walks the trees of the front view from the selected node, opens folded parts on its way
 * and wraps at the end. Tests follow it by the definition that holds the selection, by the trees
 * shown and by the status line. Many of the models contain shared or cyclic references, because a
 * replacement can rearrange the very trees that the search is walking.
 */
#include <array>

#include "editing_test.h"
#include "platform/gui/application.h"

namespace varnolt {
namespace {

using namespace find_item;

class FindReplaceTest : public EditingTest {
 protected:
  void Search(Script script) {
    Work(Command::FindReplace, DialogId::FindReplace, std::move(script));
  }

  // Returns the status line.
  std::string Try(DialogDriver& dialog, int button, std::string_view find, std::string_view with) {
    // Clears the line first, so that a message left from an earlier step cannot pass for the
    // result of this click.
    app.StatusBar()->ClearMessage();
    dialog.SetText(kFindText, find);
    dialog.SetText(kReplaceText, with);
    dialog.Click(button);
    return Status();
  }
  std::string ReplaceAll(std::string_view find, std::string_view with) {
    std::string status;
    Search([&](DialogDriver& dialog) {
      status = Try(dialog, kReplaceAll, find, with);
      // The replacements are already made and stay, although the dialog is cancelled.
      dialog.Cancel();
    });
    return status;
  }

  // The definition that holds the selected node.
  String Holder() const { return Front().SelectedNode()->ModelNode()->Top()->Definition()->Name(); }
  std::string Shown() const { return ShownTrees(Front()); }
};

TEST_F(FindReplaceTest, FindOpensTheWayClosesItAgainAndWraps) {
  Open(
      ModelOf({{"doc", "(a, b)"}, {"a", "(x, a?)"}, {"b", "(c)"}, {"c", "(x*)"}, {"lone", "(x)"}}));
  const std::string closed = Shown();
  Search([&](DialogDriver& dialog) {
    dialog.SetText(kFindText, "x");
    // The fourth search wraps from lone back to a. Only c holds x with an asterisk, so finding
    // that text shows whether c is open, and it must close again once the search moves on.
    for (const char* holder : {"a", "c", "lone", "a"}) {
      dialog.Press(Key::Enter);
      EXPECT_EQ(Holder(), holder);
      EXPECT_EQ(Shown().find("x*") != std::string::npos, Holder() == "c") << Shown();
    }
    dialog.Ok();
  });
  EXPECT_EQ(Holder(), "a");
  EXPECT_NE(Shown(), closed);
}

TEST_F(FindReplaceTest, QuitPutsTheViewBack) {
  Pick("body", "para+");
  driver.PickMenu(Command::ShowPath);
  const std::string folded = Shown();
  const ViewNode* selection = Front().SelectedNode();
  const Rect area = Front().GetVisibleRect();
  // Makes sure that something is folded; otherwise the comparison after Escape could not show that
  // folds come back.
  ASSERT_THAT(folded, testing::HasSubstr("..."));

  Search([&](DialogDriver& dialog) {
    EXPECT_EQ(dialog.Text(kFindText), "para");
    EXPECT_EQ(dialog.Text(kReplaceText), "para");
    dialog.Click(kFindNext);
    EXPECT_EQ(Holder(), "subject");
    // The point is turned into screen coordinates to show that the dialog does not cover the node
    // it found.
    const platform::Point find = platform::TranslatePoint(
        Front().GetWindow(), platform::ScreenWindow(), PointOn(Front(), *Front().SelectedNode()));
    EXPECT_FALSE(platform::GetOuterRect(dialog.GetWindow()).Contains(find));
    dialog.Press(Key::Escape);
  });
  EXPECT_EQ(Shown(), folded);
  EXPECT_EQ(Front().SelectedNode(), selection);
  EXPECT_EQ(Front().GetVisibleRect(), area);
}

TEST_F(FindReplaceTest, RefusalsChangeNothing) {
  // The search for from fails because the selected node is one and does not count as found. The
  // Replace rows leave the name to find empty and are still judged by the replacement, so that
  // button does not check the other field. A name is also refused as its own replacement.
  const struct {
    int button;
    const char* find;
    const char* with;
    const char* status;
  } cases[] = {
      {kFindNext, "", "", "Invalid name to find."},
      {kFindNext, "a%b", "", "Invalid name to find."},
      {kFindNext, "%dateprt", "", "No occurrences found."},
      {kFindNext, "from", "", "No occurrences found."},
      {kReplace, "", "1st", "Invalid name to replace."},
      {kReplace, "", "from", "Invalid replacement attempted."},
      {kReplace, "", "%dateprt", "Invalid replacement attempted."},
      {kReplaceThenFind, "é", "to", "Invalid name to find."},
      {kReplaceAll, "nothing", "to", "No occurrences found."},
      {kReplaceAll, "para", "para", "Invalid replacement attempted."},
  };
  Pick("header", "from");
  Search([&](DialogDriver& dialog) {
    driver.TakeBeeps();
    for (const auto& [button, find, with, status] : cases) {
      EXPECT_EQ(Try(dialog, button, find, with), status) << find << " by " << with;
      EXPECT_EQ(driver.TakeBeeps(), 1);
    }
    dialog.Cancel();
  });
  EXPECT_FALSE(Memo().IsModified());
}

TEST_F(FindReplaceTest, ReplaceAllTakesOneUndoStepForEachPlace) {
  const std::string before = Snapshot(Memo());
  EXPECT_EQ(ReplaceAll("para", "p"), "Replace operation complete.");
  EXPECT_EQ(Content("subject"), "p");
  EXPECT_EQ(Content("body"), "p+");
  // The name occurred in two definitions, so one step back must leave a difference and the second
  // must remove it.
  Undo();
  EXPECT_NE(Snapshot(Memo()), before);
  Undo();
  EXPECT_EQ(Snapshot(Memo()), before);
}

// A replaced place still matches the name to find, so the search must not take it up again. The
// content keeps the spelling para.
TEST_F(FindReplaceTest, ReplaceAllEndsWhenOnlyTheCaseDiffers) {
  EXPECT_EQ(ReplaceAll("para", "PARA"), "Replace operation complete.");
  EXPECT_EQ(Content("body"), "para+");
}

TEST_F(FindReplaceTest, ReplaceAllIncludesTheCurrentPlaceAndSkipsReadOnlyOnes) {
  Pick("header", "from");
  EXPECT_EQ(ReplaceAll("from", "to"), "Replace operation complete.");
  EXPECT_THAT(Content("header"), testing::StartsWith("((to* & to)"));

  // The marked definition is passed over with a message, but the search goes on and still replaces
  // in body.
  SetReadOnlyMark(true, false, &Defined("subject"));
  EXPECT_EQ(ReplaceAll("para", "p"), "Read-only node(s) ignored.");
  EXPECT_EQ(Content("subject"), "para");
  EXPECT_EQ(Content("body"), "p+");
}

TEST_F(FindReplaceTest, TheSearchFollowsTheTreesThatReplacingRearranges) {
  Open(ModelOf({{"doc", "(a, b)"}, {"a", "(c)"}, {"c", "(a?)"}, {"b", "(a)"}, {"top", "(a, b)"}}));
  driver.PickMenu(Command::ExpandAll);
  Pick("a", "c");
  EXPECT_EQ(ReplaceAll("a", "top"), "Replace operation complete.");
  // No reference may be left, not even the one inside top, which ends up referring to itself.
  EXPECT_EQ(Front().Model().CountReferences(&Defined("a")).total, 0);
}

TEST_F(FindReplaceTest, ContentThatAReplacementMovesIsStillSearchedOnce) {
  Open(ModelOf({{"doc", "(a, b)"}, {"a", "(x)"}, {"b", "(x)"}, {"top", "(x)"}}));
  Search([&](DialogDriver& dialog) {
    Try(dialog, kFindNext, "a", "");
    Try(dialog, kReplace, "a", "top");
    dialog.SetText(kFindText, "x");
    // After the replacement doc reads (top, b), so x is met in top and b. The tree of a, which doc
    // no longer uses, comes after them, and the fourth search wraps to top. None is skipped or met
    // twice in a round.
    for (const char* holder : {"top", "b", "a", "top"}) {
      dialog.Click(kFindNext);
      EXPECT_EQ(Holder(), holder);
    }
    dialog.Cancel();
  });
}

// Cycles make and unmake roots that the replaced reference has nothing to do with.
TEST_F(FindReplaceTest, ReplaceAllMissesNothingAmongCycles) {
  const std::array names{"doc", "a", "b", "c", "d", "top"};
  Open(ModelOf({{"doc", "(a, b)"},
                {"a", "(b, a?)"},
                {"b", "(doc?)"},
                {"c", "(d, a)"},
                {"d", "(c?, b)"},
                {"top", "(a, b, top?)"}}));
  const Model& model = Front().Model();
  for (const std::string_view find : names) {
    for (const std::string_view with : names) {
      // Replacing a name by itself is refused and would leave its references. The other 30 pairs
      // start from the same model, as the changes are undone after each.
      if (find == with) continue;
      ReplaceAll(find, with);
      EXPECT_EQ(model.CountReferences(&Defined(find)).total, 0) << find << " by " << with;
      while (model.Journal().CanUndo()) Undo();
    }
  }
}

TEST_F(FindReplaceTest, TheSharedMnemonicReachesTheScope) {
  Search([](DialogDriver& dialog) {
    // Alt+N belongs to both the field to find and this scope and moves between them, so two
    // presses at most reach the scope from wherever the focus starts.
    for (int presses = 0; presses < 2 && dialog.FocusedId() != kNamedGroups; ++presses) {
      dialog.Press(Alt('N'));
    }
    dialog.Type(" ");
    EXPECT_TRUE(dialog.IsChecked(kNamedGroups));
    dialog.Press(Alt('N'));
    EXPECT_EQ(dialog.FocusedId(), kFindText);
    dialog.Cancel();
  });
}

TEST_F(FindReplaceTest, NamedGroupsAreReplacedOneByOne) {
  Open(ModelOf({{"doc", "(%a, %a, %a)"}, {"%a", "(x)"}}));
  Pick("doc", "%a");
  Search([&](DialogDriver& dialog) {
    EXPECT_TRUE(dialog.IsChecked(kNamedGroups));
    EXPECT_EQ(Try(dialog, kReplace, "a", "%"), "Invalid replacement attempted.");
    // The percent sign may be omitted or given in this scope: b is stored as %b, and %c is taken
    // as it is. The first step also moves on to the second reference, and the third stays %a.
    Try(dialog, kReplaceThenFind, "a", "b");
    Try(dialog, kReplace, "a", "%c");
    dialog.Click(kElements);
    EXPECT_EQ(Try(dialog, kReplace, "a", "d"), "Read-only node(s) ignored.");
    dialog.Cancel();
  });
  EXPECT_EQ(Content("doc"), "(%b, %c, %a)");
}

TEST_F(FindReplaceTest, NothingCanBeWorkedWhileReplaceAllRuns) {
  Search([&](DialogDriver& dialog) {
    dialog.SetText(kFindText, "para");
    dialog.SetText(kReplaceText, "p");
    // Starts as true, so the check further down fails if the posted call never runs.
    bool enabled = true;
    // Between the first replacement and the second.
    platform::PostCall([&] {
      enabled = platform::IsEnabled(dialog.GetWindow());
      // The close box must have no effect while the window is disabled; the dialog is expected to
      // be open afterwards.
      dialog.ClickCloseBox();
    });
    platform::DispatchEvent(dialog.GetWindow(),
                            {.type = platform::EventType::Control, .id = kReplaceAll});
    // Lets the posted call and the remaining replacements run. It has to happen inside the script,
    // since the call refers to local variables.
    driver.Settle();
    EXPECT_FALSE(enabled);
    ASSERT_TRUE(dialog.IsOpen());
    EXPECT_EQ(Status(), "Replace operation complete.");
    EXPECT_EQ(dialog.FocusedId(), kReplaceText);
    dialog.Press(Key::Escape);
  });
  EXPECT_EQ(Content("subject"), "p");
  EXPECT_EQ(Content("body"), "p+");
}

}  // namespace
}  // namespace varnolt
