#include "model/edit/undo_journal.h"

#include <utility>

#include "model/edit/bulk_edit.h"

namespace varnolt {

void UndoJournal::SuspendAndClear() {
  suspended_ = true;
  redo_.clear();
  undo_.clear();
}

void UndoJournal::Resume() {
  suspended_ = false;
  unrecorded_.clear();
}

void UndoJournal::EndGroup() {
  redo_.clear();
  if (!PopIf(undo_, Mark::GroupBegin)) Push(Mark::GroupEnd);
}

void UndoJournal::Record(UndoRecord record) {
  if (!suspended_) {
    Push(std::move(record));
  } else if (OwnsNodes(record)) {
    // The edit under way, or its caller, may still be looking at them.
    unrecorded_.push_back(std::move(record));
  }
}

void UndoJournal::Push(Entry entry) {
  if (suspended_) return;
  redo_.clear();
  undo_.push_back(std::move(entry));
}

bool UndoJournal::Is(const Entry& entry, Mark mark) {
  const Mark* found = std::get_if<Mark>(&entry);
  return found && *found == mark;
}

bool UndoJournal::TopIs(const Stack& stack, Mark mark) {
  return !stack.empty() && Is(stack.back(), mark);
}

bool UndoJournal::PopIf(Stack& stack, Mark mark) {
  if (!TopIs(stack, mark)) return false;
  stack.pop_back();
  return true;
}

// Makes one group of the entries from `begin` on. If they are one already it gets no second
// wrapping, which would otherwise deepen with every undo and redo of a drop.
void UndoJournal::GroupFrom(Stack& stack, std::size_t begin) {
  std::size_t end = begin;
  for (int depth = 0; end < stack.size() && (end == begin || depth > 0); ++end) {
    if (Is(stack[end], Mark::GroupBegin)) ++depth;
    if (Is(stack[end], Mark::GroupEnd)) --depth;
  }
  if (end > begin && end == stack.size() && TopIs(stack, Mark::GroupEnd)) return;
  stack.emplace(stack.begin() + begin, Mark::GroupBegin);
  stack.emplace_back(Mark::GroupEnd);
}

// With `chain`, undoing a step goes on into the drag that it completed.
void UndoJournal::Replay(Stack& source, bool chain) {
  if (source.empty()) return;
  Entry entry = std::move(source.back());
  source.pop_back();

  if (UndoRecord* record = std::get_if<UndoRecord>(&entry)) {
    Other(source).emplace_back(Reverse(model_, std::move(*record)));
  } else {
    switch (std::get<Mark>(entry)) {
      case Mark::Checkpoint: Other(source).emplace_back(Mark::Checkpoint); break;
      case Mark::GroupBegin: break;
      case Mark::GroupEnd: ReplayGroup(source); break;
      case Mark::DragSource: ReplayDragSource(source); return;
      case Mark::DragTarget: ReplayDragTarget(source); return;
    }
  }
  if (chain && &source == &undo_ && TopIs(source, Mark::DragSource)) Replay(source, true);
}

void UndoJournal::ReplayGroup(Stack& source) {
  if (PopIf(source, Mark::GroupBegin)) {
    // An empty group is no step of its own.
    if (!TopIs(source, Mark::GroupBegin)) Replay(source, false);
    return;
  }
  const BulkEdit bulk(model_);
  Other(source).emplace_back(Mark::GroupBegin);
  while (!source.empty() && !PopIf(source, Mark::GroupBegin)) Replay(source, true);
  Other(source).emplace_back(Mark::GroupEnd);
}

void UndoJournal::ReplayDragSource(Stack& source) {
  Other(source).emplace_back(Mark::DragSource);
  if (&source == &redo_ || TopIs(source, Mark::DragTarget) || TopIs(source, Mark::Checkpoint)) {
    Replay(source, true);
  }
}

void UndoJournal::ReplayDragTarget(Stack& source) {
  Stack& other = Other(source);
  const std::size_t begin = other.size();
  Replay(source, false);
  // Redoing a move meets the removal of its source here; from now on the two are one plain group.
  const bool joinsNext = PopIf(source, Mark::DragSource) && !TopIs(source, Mark::DragTarget);
  if (joinsNext) Replay(source, true);
  GroupFrom(other, begin);
  if (!joinsNext) other.emplace_back(Mark::DragTarget);
}

}  // namespace varnolt
