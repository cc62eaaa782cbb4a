/*
 * Compares text without regard to case, for the letters A to Z only: both comparisons rest on
 * FoldCase, so a byte outside ASCII matches only itself.
 */
#pragma once

#include <algorithm>
#include <compare>
#include <string_view>

// Tests on characters that are the same in every locale.

namespace vtdsetup {

constexpr unsigned char FoldCase(char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; }
constexpr bool IsLetter(char c) { return FoldCase(c) >= 'a' && FoldCase(c) <= 'z'; }
constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A text that begins another sorts before it: "ab" comes before "ABC".
constexpr std::weak_ordering CompareIgnoringCase(std::string_view a, std::string_view b) {
  return std::lexicographical_compare_three_way(
      a.begin(), a.end(), b.begin(), b.end(),
      [](char x, char y) { return FoldCase(x) <=> FoldCase(y); });
}

constexpr bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  return std::is_eq(CompareIgnoringCase(a, b));
}

}  // namespace vtdsetup
