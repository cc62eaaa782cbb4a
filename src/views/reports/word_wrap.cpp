/*
 * Cuts a text into lines by a width test that the caller supplies. WrapText prepares the blanks,
 * then has NextLine take line after line off the front of a view into `whole` until nothing is
 * left.
 */
#include "views/reports/word_wrap.h"

#include <algorithm>
#include <string>

namespace varnolt {
namespace {

using Fits = std::function<bool(std::string_view)>;

bool StartsWithLineBreak(std::string_view text) {
  return text.starts_with('\r') || text.starts_with('\n');
}

bool IsBreakPoint(char c) {
  return (c >= ' ' && c <= '/') || (c >= ':' && c <= '@') || (c >= '[' && c <= '`') ||
         (c >= '{' && c <= '~');
}

std::string CollapseBlanks(std::string_view text) {
  std::string collapsed;
  for (const char c : text) {
    const bool blank = c == ' ' || c == '\t';
    if (!blank || !collapsed.ends_with(' ')) collapsed += blank ? ' ' : c;
  }
  return collapsed;
}

// Takes one line, and the line break that ends it, off the front of `rest`.
std::string_view NextLine(std::string_view& rest, const Fits& fits) {
  std::size_t length = 0;
  std::size_t breakPoint = 0;
  while (length < rest.size()) {
    if (length > 0 && !fits(rest.substr(0, length))) {
      // The break character starts the next line: with room for 4 characters, "ab cdef" gives "ab"
      // and leaves " cdef". A break point at 0 does not count, as cutting there would take nothing
      // and WrapText could never end.
      if (breakPoint > 0) length = breakPoint;
      break;
    }
    if (StartsWithLineBreak(rest.substr(length))) break;
    if (IsBreakPoint(rest[length])) breakPoint = length;
    length += FirstCharacterLength(rest.substr(length));
  }

  const std::string_view line = rest.substr(0, length);
  rest.remove_prefix(length);
  constexpr int kLongestLineBreak = 2;
  for (int taken = 0; taken < kLongestLineBreak && StartsWithLineBreak(rest); ++taken) {
    rest.remove_prefix(1);
  }
  return line;
}

}  // namespace

StringList WrapText(std::string_view text, WhiteSpace whiteSpace, const Fits& fits) {
  const bool collapses = whiteSpace == WhiteSpace::Collapse;
  const std::string whole = collapses ? CollapseBlanks(text) : std::string(text);
  StringList lines;
  for (std::string_view rest = whole; !rest.empty();) {
    // The search gives npos when only blanks are left, and std::min turns that into the whole
    // rest.
    if (collapses) rest.remove_prefix(std::min(rest.find_first_not_of(" \r\n"), rest.size()));
    lines.emplace_back(NextLine(rest, fits));
  }
  return lines;
}

}  // namespace varnolt
