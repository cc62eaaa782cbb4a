/*
 * These helpers work on raw 16-bit strings that end in 0 or carry their length in the first unit;
 * callers must supply enough room. Mapping and comparison go unit by unit through WCharMap, and an
 * empty table makes the comparison a plain one.
 */
#include "model/foundation/wide_string.h"

#include <algorithm>

namespace varnolt {
namespace {

int Order(char16_t a, char16_t b) { return static_cast<int>(a > b) - static_cast<int>(a < b); }

}  // namespace

std::size_t WStrLen(const char16_t* text) { return std::char_traits<char16_t>::length(text); }

void WStrCpy(char16_t* target, const char16_t* source) {
  std::copy_n(source, WStrLen(source) + 1, target);
}

void WStrNCpy(char16_t* target, const char16_t* source, std::size_t count) {
  std::size_t copied = 0;
  for (; copied < count && source[copied] != 0; ++copied) target[copied] = source[copied];
  // The rest is filled with 0; a source of count or more units leaves the target without a
  // terminator.
  std::fill(target + copied, target + count, 0);
}

void WMemCpy(char16_t* target, const char16_t* source, std::ptrdiff_t count) {
  // Going upwards keeps the source intact when text shifts down within one buffer.
  for (std::ptrdiff_t i = 0; i < count; ++i) target[i] = source[i];
}

std::u16string WStrDup(const char16_t* text) { return text; }

std::u16string WMemDup(const char16_t* source, std::size_t count) { return {source, count}; }

void WStrCountedToPlain(char16_t* text) { WMemCpy(text, text + 1, text[0]); }

std::size_t WStrPlainToCounted(char16_t* text) {
  const std::size_t length = WStrLen(text);
  // The ranges overlap, so the copy runs from the end. The last unit lands on the terminator, and
  // the counted form needs no extra room.
  std::copy_backward(text, text + length, text + length + 1);
  text[0] = static_cast<char16_t>(length);
  return length;
}

// The table holds the number of ranges, their starts as a binary search tree (children of i at 2i
// and 2i + 1), then their offsets. The search finds the greatest start not above the character.
// With starts 50, 20 and 80, character 60 accepts 50, turns left at 80 and ends with best 1, so
// table[4] is added. The sum wraps at 16 bits.
char16_t WCharMap(char16_t character, RangeTable table) {
  const std::size_t ranges = table.empty() ? 0 : table[0];
  std::size_t best = 0;
  for (std::size_t i = 1; i <= ranges;) {
    if (table[i] <= character) {
      best = i;
      i = 2 * i + 1;
    } else {
      i = 2 * i;
    }
  }
  return best == 0 ? character : static_cast<char16_t>(character + table[ranges + best]);
}

void WStrMap(char16_t* text, RangeTable table) { WStrMapN(text, WStrLen(text), table); }

void WStrMapCounted(char16_t* text, RangeTable table) { WStrMapN(text + 1, text[0], table); }

void WStrMapN(char16_t* text, std::size_t count, RangeTable table) {
  for (char16_t& character : std::span(text, count)) character = WCharMap(character, table);
}

int WStrCmp(const char16_t* a, const char16_t* b) { return WStrCmpMapped(a, b, {}); }

int WStrCmpMapped(const char16_t* a, const char16_t* b, RangeTable table) {
  for (; *a != 0 && *b != 0; ++a, ++b) {
    if (*a == *b) continue;
    const int order = Order(WCharMap(*a, table), WCharMap(*b, table));
    if (order != 0) return order;
  }
  // At least one side has ended here, and its 0 sorts first, so a string comes before a longer one
  // that it begins.
  return Order(*a, *b);
}

}  // namespace varnolt
