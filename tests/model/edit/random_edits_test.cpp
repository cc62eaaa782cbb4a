/*
 * Edits sample models at random and checks after each step that the grammar is well formed and
 * that an observer fed only by notifications still knows the right nodes. Each seed loads a sample
 * with the journal suspended, walks through edits, undos and redos, then replays the whole journal
 * in both directions. Snapshots at the two ends show whether undo and redo are complete.
 */
#include <ostream>
#include <set>

#include <gtest/gtest.h>

#include "model/samples/sample_models.h"
#include "support/model/model_notation.h"
#include "support/model/random_editor.h"

namespace varnolt {

// Has to stay outside the unnamed namespace, since GoogleTest finds it by argument-dependent
// lookup in the namespace of the enum. It also supplies the names of the test instances.
void PrintTo(SampleModel sample, std::ostream* out) {
  switch (sample) {
    case SampleModel::TechnicalManual: *out << "TechnicalManual"; break;
    case SampleModel::VehicleService: *out << "VehicleService"; break;
    case SampleModel::Memorandum: *out << "Memorandum"; break;
  }
}

namespace {

// Each sample goes through 6 * 400 = 2400 random steps.
constexpr unsigned kSeeds = 6;
constexpr int kSteps = 400;

// Knows the content nodes from notifications alone, as a view does.
class NodeTracker : public ModelObserver {
 public:
  explicit NodeTracker(Model& model) : model_(model), nodes_(ActualNodes()) {
    model.AttachView(*this);
  }

  bool InStep() const { return nodes_ == ActualNodes(); }

  bool OnModelChanged(ModelNode* node, ModelChange change) override {
    const bool left = change == ModelChange::NodeRemoved || change == ModelChange::SubtreeRemoved;
    // A changed definition counts as an arrival because its content may hold nodes not heard of
    // before; those already known are simply inserted again without effect.
    const bool came = change == ModelChange::NodeInserted ||
                      change == ModelChange::SubtreeInserted ||
                      (change == ModelChange::NodeChanged && node->IsDefinition());
    if (left || came) {
      // A node removed alone is reported without its children, so only it is erased and the
      // children that moved up stay known. A removed subtree is reported whole and loses all its
      // nodes.
      for (const ModelNode* inner : node->Subtree()) {
        if (left) nodes_.erase(inner);
        if (came && !inner->IsDefinition()) nodes_.insert(inner);
      }
    }
    // Calls back into the model in the middle of a notification, so the model must already be
    // consistent enough for this when relayout is enabled.
    if (model_.RelayoutEnabled()) model_.MarkTopLevelDefinitions();
    return true;
  }
  void UpdateTitle() override {}
  void SetModifiedMark(bool) override {}

 private:
  std::set<const ModelNode*> ActualNodes() const {
    std::set<const ModelNode*> nodes;
    for (const ElementNode* definition : model_.Definitions()) {
      for (const ModelNode* node : definition->Subtree()) {
        // Subtree starts from the definition itself, which is not a content node and must be left
        // out here as it is in OnModelChanged.
        if (node != definition) nodes.insert(node);
      }
    }
    return nodes;
  }

  // Must be declared before nodes_, whose initializer calls ActualNodes and reads this reference.
  Model& model_;
  std::set<const ModelNode*> nodes_;
};

class RandomEditsTest : public testing::TestWithParam<SampleModel> {};

TEST_P(RandomEditsTest, KeepTheGrammarAndUndoCompletely) {
  for (unsigned seed = 1; seed <= kSeeds; ++seed) {
    SCOPED_TRACE(seed);
    Model model;
    UndoJournal& journal = model.Journal();
    // Loading must not be recorded, or undoing everything would go back past the loaded sample to
    // an empty model.
    journal.SuspendAndClear();
    ASSERT_TRUE(LoadSampleStream(model, GetParam()).Clean());
    journal.Resume();
    const std::string start = Snapshot(model);
    // Attached after loading, so the tracker starts from the full set and hears of every edit that
    // follows.
    NodeTracker tracker(model);
    RandomEditor editor(model, seed);

    for (int step = 0; step < kSteps; ++step) {
      const std::string action = editor.EditUndoOrRedo();
      // Stops at the first bad step; the seed in the trace, the step and the action together tell
      // how to reach it again.
      ASSERT_TRUE(IsWellFormed(model)) << step << ": " << action;
      ASSERT_TRUE(tracker.InStep()) << step << ": " << action;
    }
    while (journal.CanRedo()) journal.Redo();
    // The walk may end with steps undone. Redoing them first makes this the newest state, the one
    // the last redo loop will arrive at.
    const std::string end = Snapshot(model);
    // Without this, a walk that changed nothing would pass the comparisons below.
    ASSERT_NE(end, start);

    while (journal.CanUndo()) journal.Undo();
    EXPECT_EQ(Snapshot(model), start);
    while (journal.CanRedo()) journal.Redo();
    EXPECT_EQ(Snapshot(model), end);
    EXPECT_TRUE(tracker.InStep());
  }
}

INSTANTIATE_TEST_SUITE_P(Samples, RandomEditsTest, testing::ValuesIn(SampleModelTable),
                         [](const auto& info) { return testing::PrintToString(info.param); });

}  // namespace
}  // namespace varnolt
