/*
 * Tests raw ASCII ranges, so the result does not depend on the locale; empty text fails before its
 * first character is read.
 */
#include "framework/valid_name.h"

#include <algorithm>

namespace varnolt {
namespace {

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

bool IsNameCharacter(char c) {
  return IsLetter(c) || (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '%';
}

}  // namespace

bool IsValidName(std::string_view text) {
  return !text.empty() && IsLetter(text.front()) && std::ranges::all_of(text, IsNameCharacter);
}

}  // namespace varnolt
