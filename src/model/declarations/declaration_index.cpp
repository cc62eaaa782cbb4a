#include "model/declarations/declaration_index.h"

#include <algorithm>
#include <charconv>

#include "model/foundation/format.h"

namespace varnolt {
namespace {

using Matches = DeclarationIndex::Matches;
using Files = std::unordered_map<std::string, Matches>;

const Matches& LookUp(const Files& files, std::string_view text) {
  static const Matches kNone;
  const auto found = files.find(FoldCase(text));
  return found == files.end() ? kNone : found->second;
}

void Erase(Files& files, const std::string& text, std::size_t serial) {
  const auto found = files.find(text);
  found->second.erase(serial);
  if (found->second.empty()) files.erase(found);
}

}  // namespace

void DeclarationIndex::Add(Declaration& declaration) {
  declaration.index_ = this;
  File(declaration, nextSerial_++);
}

void DeclarationIndex::Remove(Declaration& declaration) {
  Unfile(declaration);
  declaration.index_ = nullptr;
}

void DeclarationIndex::Refile(Declaration& declaration) { File(declaration, Unfile(declaration)); }

const Matches& DeclarationIndex::WithTitle(std::string_view title) const {
  return LookUp(byTitle_, title);
}

const Matches& DeclarationIndex::WithKey(std::string_view key) const { return LookUp(byKey_, key); }

String DeclarationIndex::NumberedTitle(const String& stem, int first) {
  int& number = takenBelow_[FoldCase(stem)][first];
  number = std::max(number, first);
  while (IsTaken(WithTitleNumber(stem, number))) ++number;
  return WithTitleNumber(stem, number);
}

String DeclarationIndex::UniqueTitle(const String& title, int first) {
  return IsTaken(title) ? NumberedTitle(title, first) : title;
}

void DeclarationIndex::File(Declaration& declaration, std::size_t serial) {
  Entry entry{serial, FoldCase(declaration.Title()), FoldCase(declaration.Key())};
  byTitle_[entry.title][serial] = &declaration;
  byKey_[entry.key][serial] = &declaration;
  entries_[&declaration] = std::move(entry);
}

std::size_t DeclarationIndex::Unfile(const Declaration& declaration) {
  const Entry entry = std::move(entries_.extract(&declaration).mapped());
  Erase(byTitle_, entry.title, entry.serial);
  Erase(byKey_, entry.key, entry.serial);
  NoteFreedTitle(entry.title);
  return entry.serial;
}

void DeclarationIndex::NoteFreedTitle(std::string_view title) {
  const std::size_t hyphen = title.rfind('-');
  if (hyphen == std::string_view::npos) return;
  const auto known = takenBelow_.find(std::string(title.substr(0, hyphen)));
  if (known == takenBelow_.end()) return;
  int freed = 0;
  const std::string_view digits = title.substr(hyphen + 1);
  if (std::from_chars(digits.data(), digits.data() + digits.size(), freed).ec != std::errc())
    return;
  for (auto& [first, number] : known->second) number = std::min(number, freed);
}

String WithTitleNumber(std::string_view stem, int number) {
  return Format("%s-%03d", stem, number);
}

}  // namespace varnolt
