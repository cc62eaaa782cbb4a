#pragma once

#include <cstddef>
#include <functional>
#include <iterator>
#include <map>
#include <utility>

namespace varnolt {

// Where a new entry goes among those with an equal key.
enum class Tie { BeforeEquals, AfterEquals };

// Which entry a search wants, by how its key compares with the one sought.
enum class Seek { FirstEqual, LastEqual, FirstNotBelow, FirstAbove, LastBelow, LastNotAbove };

enum class Towards { Next, Previous };

// An ordered index in which a key may occur many times. The key's type gives the order: numbers
// by value, pointers by address, texts of 8-bit or 16-bit characters by their unsigned codes.
// `Less` gives any other.
template <typename Key, typename Value, typename Less = std::less<Key>>
class BTreeIndex {
  using Entries = std::multimap<Key, Value, Less>;

 public:
  // Points at a (key, value) pair, or is end(): no entry.
  using Position = typename Entries::const_iterator;

  Position begin() const { return entries_.begin(); }
  Position end() const { return entries_.end(); }
  std::size_t size() const { return entries_.size(); }
  bool IsEmpty() const { return entries_.empty(); }

  bool IsValid(Position position) const { return position != end(); }
  // An empty value for no entry.
  Value ValueAt(Position position) const { return IsValid(position) ? position->second : Value(); }

  Position First() const { return begin(); }
  Position Last() const { return Before(end()); }
  Position StepBack(Position position) const {
    return IsValid(position) ? Before(position) : end();
  }

  Position Find(const Key& key, Seek seek = Seek::FirstEqual) const {
    const auto [firstEqual, firstAbove] = entries_.equal_range(key);
    const bool present = firstEqual != firstAbove;
    switch (seek) {
      case Seek::FirstEqual: return present ? firstEqual : end();
      case Seek::LastEqual: return present ? Before(firstAbove) : end();
      case Seek::FirstNotBelow: return firstEqual;
      case Seek::FirstAbove: return firstAbove;
      case Seek::LastBelow: return Before(firstEqual);
      case Seek::LastNotAbove: return Before(firstAbove);
    }
    return end();
  }

  Position Insert(const Key& key, Value value, Tie tie = Tie::AfterEquals) {
    const Position next =
        Find(key, tie == Tie::BeforeEquals ? Seek::FirstNotBelow : Seek::FirstAbove);
    return entries_.emplace_hint(next, key, std::move(value));
  }

  // Returns the neighbour of the removed entry.
  Position Remove(Position position, Towards towards = Towards::Next) {
    if (!IsValid(position)) return end();
    const Position next = entries_.erase(position);
    return towards == Towards::Next ? next : Before(next);
  }

  void Clear() { entries_.clear(); }

 private:
  Position Before(Position position) const {
    return position == begin() ? end() : std::prev(position);
  }

  Entries entries_;
};

}  // namespace varnolt
