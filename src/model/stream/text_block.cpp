#include "model/stream/text_block.h"

namespace varnolt {

void TextBlock::Begin() {
  End();
  active_ = true;
}

void TextBlock::BeginLine() {
  if (inLine_) SplitLines();
  inLine_ = active_;
}

void TextBlock::AppendText(std::string_view text) {
  if (inLine_) line_ += text;
}

void TextBlock::SplitLines() {
  inLine_ = false;
  for (std::string_view rest = line_;;) {
    const std::size_t end = rest.find('\r');
    lines_.emplace_back(rest.substr(0, end)).Trim();
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  line_.Clear();
}

const String& TextBlock::Title() const {
  if (HasTitle()) return title_;
  for (const String& line : lines_) {
    if (!line.IsEmpty()) return line;
  }
  return defaultTitle_;
}

void TextBlock::Fill(String& field, String text) const {
  if (active_ && field.IsEmpty()) field = std::move(text.Trim());
}

}  // namespace varnolt
