/*
 * Formatting walks the pattern from front to back, shortening it as it goes. Where a placeholder
 * starts and an argument is left, the argument is written by its stored type, padded and appended;
 * otherwise plain text is copied. The conversion letter matters to whole numbers alone, where x
 * and X choose hexadecimal. Arguments beyond the last placeholder are ignored.
 */
#include "model/foundation/format.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>

namespace varnolt {
namespace {

constexpr std::size_t kDefaultDecimals = 6;
constexpr int kHexadecimal = 16;

struct Placeholder {
  bool leftAligned = false;
  bool zeroPadded = false;
  std::size_t width = 0;
  std::optional<std::size_t> precision;
  char conversion = 0;
  std::size_t length = 0;  // in the pattern, with its "%"
};

bool Skip(std::string_view& text, char expected) {
  if (!text.starts_with(expected)) return false;
  text.remove_prefix(1);
  return true;
}

// Without digits the text stays as it is and the result is 0, so "%d" has no minimum width and
// "%.f" no decimals.
std::size_t TakeNumber(std::string_view& text) {
  std::uint8_t number = 0;
  const char* end = std::from_chars(text.data(), text.data() + text.size(), number).ptr;
  text.remove_prefix(end - text.data());
  return number;
}

std::optional<Placeholder> ReadPlaceholder(std::string_view pattern) {
  std::string_view rest = pattern;
  if (!Skip(rest, '%')) return std::nullopt;
  Placeholder placeholder;
  placeholder.leftAligned = Skip(rest, '-');
  placeholder.zeroPadded = Skip(rest, '0');
  placeholder.width = TakeNumber(rest);
  if (Skip(rest, '.')) placeholder.precision = TakeNumber(rest);
  Skip(rest, 'l');
  // Only one "l" is skipped, so "%lld" fails here and is copied as text. Asking for position 0
  // also rejects an empty rest, which keeps front() valid below.
  if (rest.find_first_of("sdiuxXf") != 0) return std::nullopt;
  placeholder.conversion = rest.front();
  placeholder.length = pattern.size() - rest.size() + 1;
  return placeholder;
}

String Write(std::string_view text, const Placeholder& placeholder) {
  return CutText(text, placeholder.precision.value_or(text.size()));
}

String Write(long long number, const Placeholder& placeholder) {
  if (placeholder.conversion == 'x') return String::Number(number, kHexadecimal);
  if (placeholder.conversion == 'X') return String::Number(number, kHexadecimal).ToUpper();
  return String::Number(number);
}

String Write(double number, const Placeholder& placeholder) {
  const std::size_t decimals = placeholder.precision.value_or(kDefaultDecimals);
  // The largest double has max_exponent10 + 1 digits before the point. The sizeof covers that
  // extra digit, the sign and the point, with one byte to spare.
  std::string text(std::numeric_limits<double>::max_exponent10 + decimals + sizeof("-0."), ' ');
  char* end = std::to_chars(text.data(), text.data() + text.size(), number,
                            std::chars_format::fixed, static_cast<int>(decimals))
                  .ptr;
  return std::string(text.data(), end);
}

// The width counts bytes. The min keeps the unsigned subtraction from wrapping when the text is
// already wide enough. Zeros go behind a minus sign: -7 under "%04d" misses 2 and becomes "-007".
// Left alignment overrides zero padding.
std::string Pad(std::string text, const Placeholder& placeholder) {
  const std::size_t missing = placeholder.width - std::min(placeholder.width, text.size());
  if (placeholder.leftAligned) return text.append(missing, ' ');
  if (placeholder.zeroPadded) return text.insert(text.starts_with('-') ? 1 : 0, missing, '0');
  return text.insert(0, missing, ' ');
}

}  // namespace

String FormatArguments(std::string_view pattern, std::initializer_list<FormatArgument> arguments) {
  String result;
  const FormatArgument* next = arguments.begin();
  while (!pattern.empty()) {
    const auto placeholder = ReadPlaceholder(pattern);
    if (placeholder && next != arguments.end()) {
      const auto write = [&](auto value) { return Write(value, *placeholder); };
      result += Pad(std::visit(write, next++->value).Str(), *placeholder);
      pattern.remove_prefix(placeholder->length);
    } else {
      result += pattern.front();
      // "%%" lands here because no conversion follows its first sign: one is copied and both are
      // dropped.
      pattern.remove_prefix(pattern.starts_with("%%") ? 2 : 1);
    }
  }
  return result;
}

}  // namespace varnolt
