#include "setup/base/characters.h"

#include <algorithm>
#include <array>
#include <span>

namespace vtdsetup {
namespace {

struct Range {
  char32_t first;
  char32_t last;
};

bool IsIn(std::span<const Range> ranges, char32_t c) {
  return std::ranges::any_of(
      ranges, [c](const Range& range) { return c >= range.first && c <= range.last; });
}

// The space separators and the format characters of Unicode 15.
constexpr std::array kBlanks = std::to_array<Range>({
    {0x0020, 0x0020},   {0x00A0, 0x00A0},   {0x00AD, 0x00AD},   {0x0600, 0x0605},
    {0x061C, 0x061C},   {0x06DD, 0x06DD},   {0x070F, 0x070F},   {0x0890, 0x0891},
    {0x08E2, 0x08E2},   {0x1680, 0x1680},   {0x180E, 0x180E},   {0x2000, 0x200F},
    {0x202A, 0x202F},   {0x205F, 0x2064},   {0x2066, 0x206F},   {0x3000, 0x3000},
    {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD}, {0x110CD, 0x110CD},
    {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0001, 0xE0001},
    {0xE0020, 0xE007F},
});

// What Unicode 15 has a program show as nothing where it does not support it: most format
// characters, and also the variation selectors, the Hangul fillers and the like.
constexpr std::array kIgnorables = std::to_array<Range>({
    {0x00AD, 0x00AD},
    {0x034F, 0x034F},
    {0x061C, 0x061C},
    {0x115F, 0x1160},
    {0x17B4, 0x17B5},
    {0x180B, 0x180F},
    {0x200B, 0x200F},
    {0x202A, 0x202E},
    {0x2060, 0x206F},
    {0x3164, 0x3164},
    {0xFE00, 0xFE0F},
    {0xFEFF, 0xFEFF},
    {0xFFA0, 0xFFA0},
    {0xFFF0, 0xFFF8},
    {0x1BCA0, 0x1BCA3},
    {0x1D173, 0x1D17A},
    {0xE0000, 0xE0FFF},
});

// The marks, embeddings, overrides and isolates of direction, and the characters of no width that
// no word needs. The two that join or part letters stay allowed, since some words need them.
constexpr std::array kDisguises = std::to_array<Range>({
    {0x061C, 0x061C},
    {0x200B, 0x200B},
    {0x200E, 0x200F},
    {0x202A, 0x202E},
    {0x2060, 0x2064},
    {0x2066, 0x2069},
    {0xFEFF, 0xFEFF},
});

constexpr std::array kControls = std::to_array<Range>({
    {0x0000, 0x001F},
    {0x007F, 0x009F},
    {0x2028, 0x2029},
});

}  // namespace

bool IsBlank(char32_t c) { return IsIn(kBlanks, c) || IsIn(kIgnorables, c); }

bool IsControl(char32_t c) { return IsIn(kControls, c); }

bool IsDisguise(char32_t c) { return IsIn(kDisguises, c); }

}  // namespace vtdsetup
