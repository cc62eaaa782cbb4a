/*
 * Keeps a conversation as one flat run of words and gives it back as words or as hex text. Each
 * message is encoded by the form of its operands and appended whole or not at all, so a refusal
 * leaves the recording as it was. The message then becomes Done, whether it was recorded or not,
 * and only the return value tells the two apart.
 */
#include "model/stream/message_recorder.h"

#include <algorithm>

namespace varnolt {

bool MessageRecorder::PutMessage(Message& message) {
  const bool recorded = Record(message);
  message.Set(StreamCode::Done);
  return recorded;
}

std::size_t MessageRecorder::CopyOut(std::span<StreamWord> destination) const {
  if (destination.size() < words_.size()) return 0;
  std::copy(words_.begin(), words_.end(), destination.begin());
  return words_.size();
}

std::string MessageRecorder::WriteHex() const {
  constexpr std::string_view kDigits = "0123456789ABCDEF";
  // Low byte first, and the high digit first within a byte: 0x1234 is written as 3412.
  constexpr int kDigitShifts[] = {4, 0, 12, 8};
  std::string text;
  for (const StreamWord word : words_) {
    for (const int shift : kDigitShifts) text += kDigits[word >> shift & 0xF];
  }
  return text;
}

bool MessageRecorder::Record(const Message& message) {
  const auto word = [](auto value) { return std::u16string(1, static_cast<StreamWord>(value)); };
  const std::u16string code = word(message.Code());
  const std::u16string_view text = message.Text();

  switch (FormOf(message.Code())) {
    case OperandForm::None: return Append({code});
    case OperandForm::Counted: return Append({code, word(text.size()), text});
    case OperandForm::Text: return Append({code, text, word(0)});
    case OperandForm::Word:
      // Tested first, since OperandWord would hide a value too large for one word.
      return message.OperandLong(0) <= kMaxWordValue &&
             Append({code, word(message.OperandWord(0))});
    case OperandForm::Undefined: break;
  }
  return false;
}

bool MessageRecorder::Append(std::initializer_list<std::u16string_view> pieces) {
  std::size_t needed = words_.size();
  for (const auto piece : pieces) needed += piece.size();
  if (needed > kMaxWordValue) return false;

  // Rounds up to whole blocks: 2048 words reserve 2048, and 2049 reserve 4096.
  words_.reserve((needed + kGrowthWords - 1) / kGrowthWords * kGrowthWords);
  for (const auto piece : pieces) words_.insert(words_.end(), piece.begin(), piece.end());
  return true;
}

}  // namespace varnolt
