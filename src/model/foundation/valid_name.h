#pragma once

#include <string_view>

// The lexical rules of SGML. Name characters are the ASCII letters and digits, ".", "-" and "%".
// An empty text passes none of them.
namespace varnolt {

// A letter followed by name characters.
bool IsValidName(std::string_view text);
inline bool IsSgmlName(std::string_view text) { return IsValidName(text); }
// Digits.
bool IsSgmlNumber(std::string_view text);
// Name characters.
bool IsSgmlNameToken(std::string_view text);
// A digit followed by name characters.
bool IsSgmlNumberToken(std::string_view text);

}  // namespace varnolt
