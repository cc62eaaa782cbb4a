#include "model/stream/word_format.h"

#include <algorithm>

#include "model/foundation/string.h"
#include "platform/system/utf8.h"

namespace varnolt {

std::size_t ReadMessage(std::span<const StreamWord> words, Message& message) {
  if (words.empty()) return 0;
  const auto code = static_cast<StreamCode>(words.front());
  const auto operands = words.subspan(1);

  switch (FormOf(code)) {
    case OperandForm::None: message.Set(code); return 1;
    case OperandForm::Counted: {
      if (operands.empty() || operands.front() >= operands.size()) return 0;
      const std::uint32_t length = operands.front();
      message.Set(code, {operands.data() + 1, length});
      return length + 2;
    }
    case OperandForm::Text: {
      const auto terminator = std::find(operands.begin(), operands.end(), 0);
      if (terminator == operands.end()) return 0;
      message.Set(code, {operands.data()});
      return terminator - operands.begin() + 2;
    }
    case OperandForm::Word:
      if (operands.empty()) return 0;
      message.Set(code, {std::uint32_t{operands.front()}});
      return 2;
    case OperandForm::Undefined: break;
  }
  return 0;
}

std::optional<String> ReadText(std::u16string_view characters) {
  const auto isByte = [](char16_t c) { return c < 0x80 || c >= 0xFF80; };
  if (!std::ranges::all_of(characters, isByte)) return std::nullopt;
  String text = String::StringFromWide(characters);
  if (!platform::DecodeUtf8(text.View())) return std::nullopt;
  return text;
}

void WordWriter::Put(StreamCode code) { words_.push_back(static_cast<StreamWord>(code)); }

void WordWriter::Put(StreamCode code, std::size_t value) {
  if (value > kMaxWordValue) return Fail();
  Put(code);
  words_.push_back(static_cast<StreamWord>(value));
}

void WordWriter::Put(StreamCode code, std::string_view text) {
  const bool counted = FormOf(code) == OperandForm::Counted;
  const bool fits =
      counted ? text.size() <= kMaxWordValue : text.find('\0') == std::string_view::npos;
  if (!fits) return Fail();

  Put(code);
  if (counted) words_.push_back(static_cast<StreamWord>(text.size()));
  Put(String(text).CopyToWide());
  if (!counted) words_.push_back(0);
}

void WordWriter::Put(std::span<const StreamWord> words) {
  words_.insert(words_.end(), words.begin(), words.end());
}

void WordWriter::PutTitle(std::string_view title) {
  if (!title.empty()) Put(StreamCode::Title, title);
}

void WordWriter::PutLine(std::string_view line) {
  Put(StreamCode::BeginLine);
  Put(StreamCode::LineText, line);
  Put(StreamCode::EndLine);
}

void WordWriter::Clear() {
  words_.clear();
  failed_ = false;
}

}  // namespace varnolt
