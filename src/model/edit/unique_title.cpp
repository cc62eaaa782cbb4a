#include "model/edit/unique_title.h"

#include <string>

namespace varnolt {

std::uint32_t ReplaceTrailingNumber(String& text, std::uint32_t counter, std::size_t width) {
  if (counter == 0) {
    text += '-';
  } else {
    text.Truncate(text.View().find_last_not_of("0123456789") + 1);
  }
  const std::string digits = std::to_string(counter);
  if (digits.size() < width) text.Append(std::string(width - digits.size(), '0'));
  text.Append(digits);
  return counter + 1;
}

}  // namespace varnolt
