#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The characters of UTF-8 text. Nothing for text that is no valid UTF-8: a byte out of place, a
// sequence cut short, an overlong form, a surrogate, or a value beyond U+10FFFF.
std::optional<std::u32string> DecodeUtf8(std::string_view text);

}  // namespace platform
