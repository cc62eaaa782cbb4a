#pragma once

#include <optional>
#include <string_view>

#include "platform/gui/printer.h"
#include "resources/string_id.h"

namespace varnolt {

struct PrinterPage {
  platform::Size dots = platform::kPrintablePage;
  int dotsPerInch = platform::kPrinterDotsPerInch;
};

// In inches. Nothing unless the text is a finite number.
std::optional<float> ParseMargin(std::string_view text);

// Why the margins will not do on that page, or StringId::None.
StringId MarginFault(std::optional<float> top, std::optional<float> left, PrinterPage page = {});

}  // namespace varnolt
