/*
 * Each check scans the bytes against ASCII ranges written out here, so the locale plays no part
 * and bytes of other characters fail.
 */
#include "model/foundation/valid_name.h"

#include <algorithm>

namespace varnolt {
namespace {

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsNameCharacter(char c) {
  return IsLetter(c) || IsDigit(c) || c == '.' || c == '-' || c == '%';
}

}  // namespace

// The token check comes first because it rejects an empty text, on which front() must not be
// called.
bool IsValidName(std::string_view text) { return IsSgmlNameToken(text) && IsLetter(text.front()); }

bool IsSgmlNumber(std::string_view text) {
  return !text.empty() && std::ranges::all_of(text, IsDigit);
}

bool IsSgmlNameToken(std::string_view text) {
  return !text.empty() && std::ranges::all_of(text, IsNameCharacter);
}

bool IsSgmlNumberToken(std::string_view text) {
  return IsSgmlNameToken(text) && IsDigit(text.front());
}

}  // namespace varnolt
