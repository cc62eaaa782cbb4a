#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <variant>
#include <vector>

#include "model/edit/undo_records.h"

namespace varnolt {

class Model;

// A model's undo and redo stacks. The model records each change after making it; recording
// anything discards the redo stack, and frees the nodes that it held.
class UndoJournal {
 public:
  // Starts suspended.
  explicit UndoJournal(Model& model) : model_(model) {}

  // While suspended nothing is recorded or replayed.
  void SuspendAndClear();
  void Resume();

  bool CanUndo() const { return !undo_.empty(); }
  bool CanRedo() const { return !redo_.empty(); }
  void Undo() { Replay(undo_, true); }
  void Redo() { Replay(redo_, true); }

  // A group is replayed as one step. Groups nest; an empty one is dropped. See UndoGroup.
  void BeginGroup() { Push(Mark::GroupBegin); }
  void EndGroup();
  // A step that changes nothing.
  void RecordCheckpoint() { Push(Mark::Checkpoint); }
  // After a drop, first EndOuterGroup on the target's journal and then BeginOuterGroup on the
  // source's: they tie the drop and the removal that follows it into one step.
  void BeginOuterGroup() { Push(Mark::DragSource); }
  void EndOuterGroup() { Push(Mark::DragTarget); }

  // What a record owns stays alive while the journal is suspended, until it resumes.
  void Record(UndoRecord record);

 private:
  enum class Mark : std::uint8_t { Checkpoint, GroupBegin, GroupEnd, DragSource, DragTarget };
  using Entry = std::variant<Mark, UndoRecord>;
  using Stack = std::vector<Entry>;

  static bool Is(const Entry& entry, Mark mark);
  static bool TopIs(const Stack& stack, Mark mark);
  static bool PopIf(Stack& stack, Mark mark);
  static void GroupFrom(Stack& stack, std::size_t begin);

  Stack& Other(const Stack& stack) { return &stack == &undo_ ? redo_ : undo_; }
  void Push(Entry entry);
  void Replay(Stack& source, bool chain);
  void ReplayGroup(Stack& source);
  void ReplayDragSource(Stack& source);
  void ReplayDragTarget(Stack& source);

  Model& model_;
  bool suspended_ = true;
  Stack undo_;
  Stack redo_;
  std::vector<UndoRecord> unrecorded_;
};

// Makes everything recorded during its life one undo step.
class UndoGroup {
 public:
  explicit UndoGroup(UndoJournal& journal) : journal_(journal) { journal_.BeginGroup(); }
  UndoGroup(const UndoGroup&) = delete;
  UndoGroup& operator=(const UndoGroup&) = delete;
  ~UndoGroup() { journal_.EndGroup(); }

 private:
  UndoJournal& journal_;
};

}  // namespace varnolt
