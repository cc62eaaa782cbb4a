/*
 * Decodes one sequence at a time: the lead byte gives the length, each further byte adds six bits,
 * and the finished value is checked before it is kept. The first error discards everything decoded
 * so far.
 */
#include "platform/system/utf8.h"

#include <array>

namespace platform {

std::optional<std::u32string> DecodeUtf8(std::string_view text) {
  constexpr char32_t kLastCodePoint = 0x10FFFF;
  constexpr char32_t kFirstSurrogate = 0xD800;
  constexpr char32_t kLastSurrogate = 0xDFFF;
  // The least value that needs a sequence of that length.
  static constexpr std::array<char32_t, 5> kLeast = {0, 0, 0x80, 0x800, 0x10000};
  std::u32string characters;
  for (std::size_t start = 0; start < text.size();) {
    const auto lead = static_cast<unsigned char>(text[start]);
    // Length 0 marks a byte that cannot start a sequence: 0x80 to 0xBF only continue one, and 0xF8
    // upwards have no use.
    const std::size_t length = lead < 0x80   ? 1
                               : lead < 0xC0 ? 0
                               : lead < 0xE0 ? 2
                               : lead < 0xF0 ? 3
                               : lead < 0xF8 ? 4
                                             : 0;
    if (length == 0 || text.size() - start < length) return std::nullopt;
    // The mask drops the length bits. For E2 82 AC it leaves 2, which grows to 0x82 and then to
    // 0x20AC.
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
      const auto next = static_cast<unsigned char>(text[start + i]);
      if ((next & 0xC0) != 0x80) return std::nullopt;
      c = (c << 6) | (next & 0x3F);
    }
    // C0 80 decodes to 0, below the least value for two bytes, 0x80.
    if (c < kLeast[length] || c > kLastCodePoint || (c >= kFirstSurrogate && c <= kLastSurrogate)) {
      return std::nullopt;
    }
    characters.push_back(c);
    start += length;
  }
  return characters;
}

}  // namespace platform
