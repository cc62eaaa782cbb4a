/*
 * Gives the edit tests a small model to change and an observer that records what the model
 * reports. A test takes a snapshot, makes one edit and passes the snapshot to ExpectOneStepFrom,
 * which runs the edit backwards and forwards through the journal.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/model/model_notation.h"

namespace varnolt {

// Notes each change with its node as it read at the time; a definition by its name.
class ChangeLog : public ModelObserver {
 public:
  using Entry = std::pair<ModelChange, std::string>;

  // The text is made at once, because the node may be altered or destroyed before a test reads the
  // entry. A null node gives an empty text.
  bool OnModelChanged(ModelNode* node, ModelChange change) override {
    const ElementNode* definition = node ? node->AsDefinition() : nullptr;
    entries.emplace_back(change, definition ? definition->Name().Str()
                                 : node     ? ToNotation(*node)
                                            : "");
    return true;
  }
  void UpdateTitle() override { ++titleUpdates; }
  void SetModifiedMark(bool on) override { marked = on; }

  // Empties the log, so the next call returns just what came after this one.
  std::vector<Entry> Take() { return std::exchange(entries, {}); }

  std::vector<Entry> entries;
  int titleUpdates = 0;
  bool marked = true;
};

class EditTest : public testing::Test {
 protected:
  std::string Content(std::string_view name) const { return ContentOf(*model, name); }
  ModelNode* Node(std::string_view name, std::string_view text = {}) const {
    return NodeIn(*model, name, text);
  }
  ElementNode* Definition(std::string_view name) const { return model->FindDefinition(name); }
  UndoJournal& Journal() { return model->Journal(); }

  // Takes the last step back and does it again.
  void ExpectOneStepFrom(const std::string& before) {
    // The edit must already be done; the model ends in this state again.
    const std::string after = Snapshot(*model);
    Journal().Undo();
    EXPECT_EQ(Snapshot(*model), before);
    Journal().Redo();
    EXPECT_EQ(Snapshot(*model), after);
    EXPECT_TRUE(IsWellFormed(*model));
  }

  std::unique_ptr<Model> model = ModelOf({{"memo", "(head, body) -(note)"},
                                          {"head", "((to+ & from), %date?)"},
                                          {"body", "(para | note)*"},
                                          {"para", "(#PCDATA)"},
                                          {"%date", "(year, month)"}});
  // Must stay below the model, since members are initialised in the order of declaration.
  const std::string initial = Snapshot(*model);
};

}  // namespace varnolt
