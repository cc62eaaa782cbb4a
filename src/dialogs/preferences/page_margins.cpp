/*
 * Turns margin texts into inches and checks them against the printable page. ParseMargin's empty
 * result is passed straight to MarginFault, which names the first fault it finds.
 */
#include "dialogs/preferences/page_margins.h"

#include <charconv>
#include <cmath>

#include "model/foundation/string.h"

namespace varnolt {
namespace {

constexpr double kLeastPrintableInches = 3.0;

}  // namespace

std::optional<float> ParseMargin(std::string_view text) {
  const String trimmed = String(text).Trim();
  // std::from_chars takes a minus sign but no plus, so a plus is skipped here.
  const char* first = trimmed.Text() + (trimmed.StartsWith("+") ? 1 : 0);
  const char* last = trimmed.Text() + trimmed.Length();

  float inches = 0;
  const auto [end, error] = std::from_chars(first, last, inches);
  // Text left over, as in "1.5in", is refused, and so are "inf" and "nan", which from_chars can
  // read.
  if (error != std::errc() || end != last || !std::isfinite(inches)) return std::nullopt;
  return inches;
}

StringId MarginFault(std::optional<float> top, std::optional<float> left, PrinterPage page) {
  // Comes first because leavesRoom divides by this.
  if (page.dotsPerInch == 0) return StringId::CheckPrinter;
  if (!top || !left) return StringId::MarginIsNoNumber;
  if (*top < 0 || *left < 0) return StringId::NegativeMargin;

  const auto leavesRoom = [&page](int dots, float margin) {
    // 2400 dots at 300 per inch are 8 inches, so a margin of up to 5 passes.
    return static_cast<double>(dots) / page.dotsPerInch - margin >= kLeastPrintableInches;
  };
  const bool fits = leavesRoom(page.dots.width, *left) && leavesRoom(page.dots.height, *top);
  return fits ? StringId::None : StringId::MarginTooLarge;
}

}  // namespace varnolt
