/*
 * Stores named texts in the ordered tree and replaces references to them in other texts.
 * ExpandVariables calls TakeExpandedUnit until the text is used up; that call measures the next
 * unit, cuts it off and looks up references through the chain of parent tables.
 */
#include "setup/base/var_table.h"

#include "setup/base/ascii.h"

namespace vtdsetup {
namespace {

constexpr char kReferenceStart = '$';
constexpr char kReferenceEnd = ';';
constexpr std::size_t kShortestReference = 2;

bool IsNameCharacter(char c, bool first) {
  return IsLetter(c) || c == '_' || (!first && IsDigit(c));
}

}  // namespace

std::string& VarTable::Get(const std::string& name) {
  Position position = Find(name);
  // The tree moves its entries about, but the string has its own allocation, so references to it
  // stay good.
  if (!position) position = Insert(name, std::make_unique<std::string>());
  return *position.GetValue();
}

const std::string* VarTable::Lookup(const std::string& name) const {
  if (const Position position = Find(name)) return position.GetValue().get();
  return parent_ ? parent_->Lookup(name) : nullptr;
}

bool VarTable::Remove(const std::string& name) {
  const Position position = Find(name);
  if (!position) return false;
  Erase(position);
  return true;
}

const std::string* VarTable::VarRefValue(std::string_view reference) const {
  if (reference.size() < kShortestReference) return nullptr;
  return Lookup(std::string(reference.substr(1, reference.size() - kShortestReference)));
}

std::weak_ordering VarTable::Compare(const std::string& a, const std::string& b) const {
  return CompareIgnoringCase(a, b);
}

std::size_t PlainRunLength(std::string_view text) {
  // With no dollar sign, find returns npos, the largest value, and the minimum becomes the whole
  // size.
  return std::min(text.find(kReferenceStart), text.size());
}

std::size_t VarRefLength(std::string_view text) {
  if (!text.starts_with(kReferenceStart)) return 0;
  std::size_t end = 1;
  while (end < text.size() && IsNameCharacter(text[end], end == 1)) ++end;
  // "$AB;" gives 4, while "$AB" and "$1;" give 0.
  return end < text.size() && text[end] == kReferenceEnd ? end + 1 : 0;
}

std::string_view TakeExpandedUnit(const VarTable* table, std::string_view& text) {
  const std::size_t referenceLength = VarRefLength(text);
  // At a lone dollar sign both lengths are 0, and the 1 guarantees progress, so the caller's loop
  // ends.
  const std::string_view unit =
      text.substr(0, std::max<std::size_t>({referenceLength, PlainRunLength(text), 1}));
  text.remove_prefix(unit.size());
  if (referenceLength == 0) return unit;
  const std::string* value = table ? table->VarRefValue(unit) : nullptr;
  return value ? std::string_view(*value) : std::string_view();
}

std::string ExpandVariables(const VarTable* table, std::string_view text) {
  std::string expanded;
  while (!text.empty()) expanded += TakeExpandedUnit(table, text);
  return expanded;
}

}  // namespace vtdsetup
