#pragma once

#include <functional>
#include <string_view>

#include "model/foundation/string.h"

namespace varnolt {

enum class WhiteSpace {
  Keep,
  Collapse,  // tabs count as blanks, a run of blanks as one, and no line starts with any
};

// Cuts a text at its line breaks, and before the last blank or punctuation mark of a line that
// grows too wide. A line without one ends with the character that made it too wide.
StringList WrapText(std::string_view text, WhiteSpace whiteSpace,
                    const std::function<bool(std::string_view line)>& fits);

}  // namespace varnolt
