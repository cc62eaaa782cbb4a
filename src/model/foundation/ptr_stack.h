#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace varnolt {

// A stack without a depth limit. `Entry` says who owns: a plain pointer, a std::unique_ptr or a
// record.
template <typename Entry>
class PtrStack {
 public:
  PtrStack() = default;
  PtrStack(const PtrStack&) = delete;
  PtrStack& operator=(const PtrStack&) = delete;
  ~PtrStack() { Clear(); }

  bool IsEmpty() const { return entries_.empty(); }
  std::size_t size() const { return entries_.size(); }

  // From the bottom up.
  auto begin() { return entries_.begin(); }
  auto end() { return entries_.end(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

  // Null when the stack is empty.
  Entry* Top() { return IsEmpty() ? nullptr : &entries_.back(); }
  const Entry* Top() const { return IsEmpty() ? nullptr : &entries_.back(); }

  void Push(Entry entry) { entries_.push_back(std::move(entry)); }
  // The stack must not be empty.
  Entry Pop() {
    Entry entry = std::move(entries_.back());
    entries_.pop_back();
    return entry;
  }
  // Newest first, since an entry may lean on those below it.
  void Clear() {
    while (!IsEmpty()) entries_.pop_back();
  }

 private:
  std::vector<Entry> entries_;
};

}  // namespace varnolt
