#pragma once

#include <concepts>
#include <initializer_list>
#include <string_view>
#include <variant>

#include "model/foundation/string.h"
#include "resources/strings.h"

namespace varnolt {

// One value for a placeholder. It only looks at a text, so it lives no longer than the call.
struct FormatArgument {
  FormatArgument(const std::convertible_to<std::string_view> auto& text)
      : value(std::string_view(text)) {}
  FormatArgument(std::integral auto number) : value(static_cast<long long>(number)) {}
  FormatArgument(double number) : value(number) {}

  std::variant<std::string_view, long long, double> value;
};

String FormatArguments(std::string_view pattern, std::initializer_list<FormatArgument> arguments);

// Fills printf-style placeholders (%s, %d, %03d, %-8s, %lX, %.2f, %%). The argument's own type
// decides how it is written, so no pattern can misread it, and numbers are the same in every
// locale. A placeholder without an argument stays as it is.
template <typename... Arguments>
String Format(std::string_view pattern, const Arguments&... arguments) {
  return FormatArguments(pattern, {FormatArgument(arguments)...});
}

template <typename... Arguments>
String Format(StringId pattern, const Arguments&... arguments) {
  return Format(ResourceText(pattern), arguments...);
}

}  // namespace varnolt
