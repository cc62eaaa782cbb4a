/*
 * Checks how the journal turns recorded changes into steps, and what undo and redo bring back
 * besides content. Groups and outer groups join several edits into one step, and the tests replay
 * such steps repeatedly to see that they neither split nor merge with their neighbours wrongly.
 * Others cover state that hangs on a definition, such as the root, the validation resume point and
 * attribute lists, and a journal that is suspended.
 */
#include "model/edit/edit_fixture.h"

namespace varnolt {
namespace {

class JournalTest : public EditTest {
 protected:
  // What the application and the view do for a drag inside one model.
  void DragMove(ModelNode* node, ModelNode* after) {
    {
      // The copy goes in first, because it is mirrored from the node that is removed afterwards.
      const UndoGroup group(Journal());
      model->InsertSubtree(after, MirrorModelSubtree(node).get(), InsertMode::After);
    }
    // Ends one outer group and begins the next between the two halves of the move, in this order;
    // the insertion and the removal are then expected to undo and redo as one step.
    Journal().EndOuterGroup();
    Journal().BeginOuterGroup();
    model->RemoveSubtree(node);
  }
};

TEST_F(JournalTest, AnEmptyGroupIsNoStepButEndsRedo) {
  model->RemoveSubtree(Node("head", "from"));
  Journal().Undo();
  { const UndoGroup group(Journal()); }
  EXPECT_FALSE(Journal().CanUndo());
  EXPECT_FALSE(Journal().CanRedo());
}

TEST_F(JournalTest, ViewsLayOutOnceAfterNestedGroups) {
  struct LayoutCounter : ChangeLog {
    explicit LayoutCounter(const Model& observed) : model(observed) {}
    bool OnModelChanged(ModelNode*, ModelChange) override {
      // Adds one for each notification that arrives while relayout is enabled. Undoing the two
      // deletions sends its notifications under nested groups, and only one may find it enabled.
      layouts += model.RelayoutEnabled();
      return true;
    }
    const Model& model;
    int layouts = 0;
  } view(*model);
  {
    const UndoGroup group(Journal());
    model->DeleteDefinition(Definition("note"));
    model->DeleteDefinition(Definition("to"));
  }
  // Attached only now, so that the deletions themselves are not counted.
  model->AttachView(view);
  Journal().Undo();
  EXPECT_EQ(view.layouts, 1);
}

TEST_F(JournalTest, EachDragIsOneStepHoweverOftenItIsReplayed) {
  DragMove(Node("head", "from"), Node("body", "para"));
  const std::string afterFirst = Snapshot(*model);
  DragMove(Node("head", "to+"), Node("body", "para"));
  // Both drags drop right after para, so the later to+ stands before the earlier from.
  EXPECT_EQ(Content("body"), "(para | to+ | from | note)*");
  for (int round = 0; round < 3; ++round) {
    // The check leaves the second drag in place, so the Undo below exposes the first drag as a
    // step of its own, and the Redo restores the state the next round starts from.
    ExpectOneStepFrom(afterFirst);
    Journal().Undo();
    ExpectOneStepFrom(initial);
    Journal().Redo();
  }
}

TEST_F(JournalTest, ADropFromTheShelfCanBeReplayedWithoutEnd) {
  model->SetOccurrence(Node("head", "from"), NodeKind::ZeroOrOne);
  Journal().EndOuterGroup();
  // A step that grew by a little at each replay would become huge over this many rounds.
  for (int round = 0; round < 20'000; ++round) {
    Journal().Undo();
    Journal().Redo();
  }
  ExpectOneStepFrom(initial);
}

TEST_F(JournalTest, ADropThatChangedNothingIsReplayedWithTheStepBehindIt) {
  // Closes an outer group before anything has changed. The removal recorded next must come back
  // with a single Redo, leaving no empty step in front of it or behind it.
  Journal().EndOuterGroup();
  model->RemoveSubtree(Node("head", "from"));
  const std::string end = Snapshot(*model);
  while (Journal().CanUndo()) Journal().Undo();
  EXPECT_EQ(Snapshot(*model), initial);
  Journal().Redo();
  EXPECT_EQ(Snapshot(*model), end);
  EXPECT_FALSE(Journal().CanRedo());
}

TEST_F(JournalTest, AGroupLeftOpenIsUndoneRecordByRecord) {
  Journal().BeginGroup();
  model->RemoveSubtree(Node("head", "from"));
  // The group never ended, so its records do not count as one step; after two undos nothing is
  // left.
  Journal().Undo();
  Journal().Undo();
  EXPECT_EQ(Snapshot(*model), initial);
  EXPECT_FALSE(Journal().CanUndo());
}

TEST_F(JournalTest, UndoingTheRootsCreationHandsTheRootBack) {
  model->SetValidationResumePoint(model->FindOrCreateElement("letter"));
  model->SetRoot("letter");
  // One undo takes letter away, and with it both things that pointed to it: the root returns to
  // memo and the resume point becomes null. Redo makes letter the root again.
  Journal().Undo();
  EXPECT_EQ(model->GetRootName(), "memo");
  EXPECT_EQ(model->ValidationResumePoint(), nullptr);
  Journal().Redo();
  EXPECT_EQ(model->GetRootName(), "letter");
  EXPECT_TRUE(IsWellFormed(*model));
}

TEST_F(JournalTest, AnElementRejoinsItsAttributeListIfThatStillExists) {
  AttList* list = model->FindOrCreateAttList("Links", AttListKind::Elements);
  model->AddElementToAttList("link", *list);
  Journal().Undo();
  EXPECT_TRUE(list->Objects().IsEmpty());
  Journal().Redo();
  EXPECT_TRUE(list->HasObject(*Definition("link")));

  model->RemoveNode(Definition("link"));
  // Removing the list is not a step, so the Undo below restores link. It comes back without a
  // list, and the pointer held here must not be used any more.
  model->RemoveElementAttList(*list);
  Journal().Undo();
  EXPECT_EQ(Definition("link")->AttList(), nullptr);
}

TEST_F(JournalTest, ASuspendedJournalRecordsNothing) {
  model->RemoveSubtree(Node("head", "from"));
  // Also drops the step recorded just before, which is why nothing can be undone at the end.
  Journal().SuspendAndClear();
  model->DeleteDefinition(Definition("to"));
  // With from and to both gone, the & group is left empty in head; removing it leaves (%date?).
  model->RemoveNode(Node("head", "(&)"));
  Journal().Resume();
  EXPECT_FALSE(Journal().CanUndo());
  EXPECT_EQ(Content("head"), "(%date?)");
}

}  // namespace
}  // namespace varnolt
