#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace varnolt {

// An ordered list of pointers to objects that it does not own. Where an item is held twice, the
// operations that name it mean the first. To change a list while walking it, walk a copy.
template <typename T>
class PtrList {
 public:
  using value_type = T*;
  using const_iterator = typename std::vector<T*>::const_iterator;

  PtrList() = default;
  PtrList(std::initializer_list<T*> items) : items_(items) {}

  const_iterator begin() const { return items_.begin(); }
  const_iterator end() const { return items_.end(); }
  std::size_t size() const { return items_.size(); }
  bool IsEmpty() const { return items_.empty(); }
  T* operator[](std::size_t index) const { return items_[index]; }
  bool operator==(const PtrList&) const = default;

  // Null when the list is empty.
  T* First() const { return IsEmpty() ? nullptr : items_.front(); }
  T* Last() const { return IsEmpty() ? nullptr : items_.back(); }

  // Null at the end of the list, and for an item that is not in it.
  T* Next(const T* item) const {
    const auto index = Find(item);
    return index && *index + 1 < size() ? items_[*index + 1] : nullptr;
  }
  T* Prev(const T* item) const {
    const auto index = Find(item);
    return index && *index > 0 ? items_[*index - 1] : nullptr;
  }

  bool Contains(const T* item) const { return Position(item) != end(); }
  std::optional<std::size_t> Find(const T* item) const {
    const auto position = Position(item);
    if (position == end()) return std::nullopt;
    return position - begin();
  }
  // The first item that `matches(item)`, or null.
  template <typename Predicate>
  T* FindIf(Predicate matches) const {
    const auto position = std::find_if(begin(), end(), matches);
    return position == end() ? nullptr : *position;
  }

  void Append(T* item) { items_.push_back(item); }
  void InsertAt(std::size_t index, T* item) { items_.insert(begin() + index, item); }
  // With no `previous` in the list the item goes to the front.
  void InsertAfter(T* item, const T* previous) {
    const auto position = Position(previous);
    items_.insert(position == end() ? begin() : position + 1, item);
  }
  // With no `next` in the list the item goes to the end.
  void InsertBefore(T* item, const T* next) { items_.insert(Position(next), item); }
  // A null `previous` moves the item to the front.
  void MoveAfter(T* item, const T* previous) {
    if (item != previous && Remove(item)) InsertAfter(item, previous);
  }

  // Returns whether the item was there.
  bool Remove(const T* item) {
    const auto position = Position(item);
    if (position == end()) return false;
    items_.erase(position);
    return true;
  }
  T* RemoveAt(std::size_t index) {
    T* item = items_[index];
    items_.erase(begin() + index);
    return item;
  }
  template <typename Predicate>
  void RemoveIf(Predicate matches) {
    std::erase_if(items_, matches);
  }
  void Clear() { items_.clear(); }

  // Items that are not `less` than each other keep their order.
  template <typename Less>
  void Sort(Less less) {
    std::stable_sort(items_.begin(), items_.end(), less);
  }

 private:
  const_iterator Position(const T* item) const { return std::find(begin(), end(), item); }

  std::vector<T*> items_;
};

// A PtrList that owns its items.
template <typename T>
class OwningList {
 public:
  OwningList() = default;
  OwningList(const OwningList&) = delete;
  OwningList& operator=(const OwningList&) = delete;
  ~OwningList() { Clear(); }

  const PtrList<T>& Items() const { return items_; }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

  T* Append(std::unique_ptr<T> item) {
    items_.Append(item.get());
    owners_.push_back(std::move(item));
    return items_.Last();
  }
  // Hands the item back; null when it is not in the list.
  std::unique_ptr<T> Remove(const T* item) {
    const auto index = items_.Find(item);
    if (!index) return nullptr;
    items_.RemoveAt(*index);
    std::unique_ptr<T> owner = std::move(owners_[*index]);
    owners_.erase(owners_.begin() + *index);
    return owner;
  }
  void Clear() {
    items_.Clear();
    std::exchange(owners_, {});
  }

 private:
  PtrList<T> items_;
  std::vector<std::unique_ptr<T>> owners_;
};

}  // namespace varnolt
