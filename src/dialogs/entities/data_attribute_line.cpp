/*
 * Converts data attributes between a list of assignments and one line of text, such as a="x y"
 * b=z. Parsing works on a view that each helper shortens from the front, so the helpers must be
 * called in the order of the text. One bad assignment rejects the whole line, while a blank line
 * gives an empty list.
 */
#include "dialogs/entities/data_attribute_line.h"

#include <algorithm>

#include "model/foundation/valid_name.h"

namespace varnolt {
namespace {

constexpr std::string_view kBlanks = " \t";

void SkipBlanks(std::string_view& text) {
  // In text of blanks only the search gives npos, which min turns into removing everything.
  text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
}

std::string_view TakeUpTo(std::string_view& text, std::string_view stops) {
  const std::string_view taken = text.substr(0, text.find_first_of(stops));
  text.remove_prefix(taken.size());
  return taken;
}

bool TakeMark(std::string_view& text, char mark) {
  // The blanks are gone even when the mark is absent, which TakeValues relies on for an unquoted
  // value.
  SkipBlanks(text);
  if (!text.starts_with(mark)) return false;
  text.remove_prefix(1);
  return true;
}

std::optional<StringList> TakeValues(std::string_view& text) {
  for (const char quote : {'"', '\''}) {
    if (!TakeMark(text, quote)) continue;
    // Only the quote that opened the text ends it, so "it's" keeps its apostrophe. Repeated blanks
    // leave empty pieces, which are erased next.
    StringList values = String(TakeUpTo(text, {&quote, 1})).Split(kBlanks);
    std::erase(values, String());
    if (!TakeMark(text, quote)) return std::nullopt;
    return values;
  }
  if (text.empty()) return std::nullopt;
  // An unquoted value ends only at a blank, so a=b=c gives a the value b=c.
  return StringList{TakeUpTo(text, kBlanks)};
}

String Quoted(const String& values) {
  if (IsSgmlNameToken(values)) return values;
  const char quote = values.View().find('"') == std::string_view::npos ? '"' : '\'';
  return String(quote) + values + quote;
}

}  // namespace

String FormatDataAttributes(const std::vector<DataAttrAssignment>& assignments) {
  StringList pieces;
  for (const auto& [name, values] : assignments) {
    pieces.push_back(name + '=' + Quoted(Join(values, " ")));
  }
  return Join(pieces, " ");
}

std::optional<std::vector<DataAttrAssignment>> ParseDataAttributes(std::string_view line) {
  std::vector<DataAttrAssignment> assignments;
  for (SkipBlanks(line); !line.empty(); SkipBlanks(line)) {
    const std::string_view name = TakeUpTo(line, " \t=");
    if (!IsValidName(name) || !TakeMark(line, '=')) return std::nullopt;
    const auto values = TakeValues(line);
    if (!values) return std::nullopt;
    assignments.push_back({name, *values});
  }
  return assignments;
}

}  // namespace varnolt
