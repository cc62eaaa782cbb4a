#pragma once

#include <cstddef>
#include <span>
#include <string>

// Texts of 16-bit characters, as the message stream carries them. A plain text ends at a 0 word;
// a counted text is its length followed by its characters.
namespace varnolt {

std::size_t WStrLen(const char16_t* text);
void WStrCpy(char16_t* target, const char16_t* source);
// Writes exactly `count` words, padding with 0; a source that fills them leaves no terminator.
void WStrNCpy(char16_t* target, const char16_t* source, std::size_t count);
// Copies front to back, so the target may overlap the source from below.
void WMemCpy(char16_t* target, const char16_t* source, std::ptrdiff_t count);
std::u16string WStrDup(const char16_t* text);
std::u16string WMemDup(const char16_t* source, std::size_t count);

// Moves the characters over the count word. The caller stores the terminator behind them.
void WStrCountedToPlain(char16_t* text);
// Moves the characters over the terminator and returns the length now stored in front of them.
std::size_t WStrPlainToCounted(char16_t* text);

// A character mapping: the number of ranges n, the n first characters of the ranges as a binary
// search tree in breadth-first order, then the n deltas in the same order. Empty maps nothing.
using RangeTable = std::span<const char16_t>;

// Moves the character by the delta of the range with the greatest start not above it.
char16_t WCharMap(char16_t character, RangeTable table);
void WStrMap(char16_t* text, RangeTable table);
void WStrMapCounted(char16_t* text, RangeTable table);
void WStrMapN(char16_t* text, std::size_t count, RangeTable table);

// 1, 0 or -1 as `a` sorts after, with or before `b`.
int WStrCmp(const char16_t* a, const char16_t* b);
int WStrCmpMapped(const char16_t* a, const char16_t* b, RangeTable table);

}  // namespace varnolt
