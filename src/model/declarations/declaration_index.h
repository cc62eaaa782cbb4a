#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

#include "model/declarations/declaration.h"

namespace varnolt {

// Finds declarations of one kind by title or by key, without regard to letter case and without
// walking them all. Declarations in it report their own changes.
class DeclarationIndex {
 public:
  // By the order in which they were added.
  using Matches = std::map<std::size_t, Declaration*>;

  void Add(Declaration& declaration);
  void Remove(Declaration& declaration);
  void Refile(Declaration& declaration);

  const Matches& WithTitle(std::string_view title) const;
  const Matches& WithKey(std::string_view key) const;
  bool IsTaken(std::string_view title) const { return !WithTitle(title).empty(); }

  // The first free title made of `stem`, a hyphen and a number from `first` up: "stem-002".
  String NumberedTitle(const String& stem, int first);
  // The title itself when it is free, else its first free numbered form.
  String UniqueTitle(const String& title, int first);

 private:
  struct Entry {
    std::size_t serial = 0;
    std::string title;
    std::string key;
  };

  void File(Declaration& declaration, std::size_t serial);
  std::size_t Unfile(const Declaration& declaration);
  void NoteFreedTitle(std::string_view title);

  std::unordered_map<const Declaration*, Entry> entries_;
  std::unordered_map<std::string, Matches> byTitle_;
  std::unordered_map<std::string, Matches> byKey_;
  // For each stem and first number, the number below which every title is known to be taken.
  std::unordered_map<std::string, std::map<int, int>> takenBelow_;
  std::size_t nextSerial_ = 0;
};

// The first of `matches`, all of them of type T, that `accepts`; or null.
template <typename T, typename Predicate>
T* FirstMatch(const DeclarationIndex::Matches& matches, Predicate accepts) {
  for (const auto& [serial, declaration] : matches) {
    if (accepts(static_cast<const T&>(*declaration))) return static_cast<T*>(declaration);
  }
  return nullptr;
}

template <typename T>
T* FirstMatch(const DeclarationIndex::Matches& matches) {
  return FirstMatch<T>(matches, [](const T&) { return true; });
}

// Where the numbers of clashing titles start: at "-000" for a new list, entity or data type, and
// at "-002" for an attribute or a retitled list.
inline constexpr int kFirstTitleNumber = 0;
inline constexpr int kSecondCopyNumber = 2;

// "stem-007".
String WithTitleNumber(std::string_view stem, int number);

}  // namespace varnolt
