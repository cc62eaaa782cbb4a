/*
 * Supplies the texts that are typed into fields: plausible ones, ones taken from a model, and
 * troublesome ones. The three functions keep no state and draw from the caller's dice, so a seed
 * repeats its texts.
 */
#include "monkey/texts.h"

#include <array>

#include "model/model.h"

namespace varnolt {
namespace {

// Few enough that names meet again, also in another case.
constexpr std::array kStems{"a", "b", "id", "item", "Item", "para", "x-y", "n."};
constexpr std::array kNumbers{"0", "1", "2", "6", "9", "12", "20", "72", "100", "150", "400"};

// clang-format off
constexpr std::array kOddities{
    "", "", "", " ", "  a ", "two words", "one\ntwo\n\nfour", "a\tb",
    "größe", "日本語", "😀", "e\u0301", "שלום", "İ",
    "%", "%%a", "%a;", "%item", "#PCDATA", "#", "(a|b)", "a,b", "\"'", "*", "[CLIPROOT]",
    "%s%n%d", "&a&&", "<b>", "\\", "../x",
    "-1", "0.5", "1e99", "nan", "32768", "65536", "2147483647", "99999999999999999999"};
// clang-format on

constexpr std::array kOverlongPieces{"W", "ä", "語", "a😀", "word "};
constexpr std::array kOverlongSizes{9, 33, 33, 65, 81, 130, 260};

bool IsNumber(const std::string& text) {
  return !text.empty() && text.find_first_not_of("0123456789.") == std::string::npos;
}

// The size counts bytes, but whole pieces are added, so no character is cut in two. With "ä", two
// bytes in UTF-8, a size of 9 gives 10 bytes.
std::string OverlongText(Dice& dice) {
  const std::string piece = dice.OneOf(kOverlongPieces);
  const std::size_t size = dice.OneOf(kOverlongSizes);
  std::string text;
  while (text.size() < size) text += piece;
  return text;
}

}  // namespace

std::string GoodText(Dice& dice, const std::string& present) {
  // A field that holds a number mostly gets another one. An empty field does not count as a
  // number.
  if (dice.Percent(IsNumber(present) ? 90 : 5)) return dice.OneOf(kNumbers);
  const std::string stem = dice.OneOf(kStems);
  return dice.Percent(30) ? stem : stem + std::to_string(dice.Below(30));
}

std::string KnownText(Dice& dice, const Model& model) {
  const PtrList<ElementNode> definitions = model.Definitions();
  if (definitions.IsEmpty()) return {};
  const ElementNode* definition = dice.OneOf(definitions);
  const std::string text = (dice.Percent(85) ? definition->Name() : definition->Title()).Str();
  // A name such as "%item" is mostly given as "item", without its sign.
  return text.starts_with('%') && dice.Percent(70) ? text.substr(1) : text;
}

std::string BadText(Dice& dice) {
  return dice.Percent(20) ? OverlongText(dice) : dice.OneOf(kOddities);
}

}  // namespace varnolt
