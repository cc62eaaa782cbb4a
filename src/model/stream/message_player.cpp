#include "model/stream/message_player.h"

#include "model/stream/word_format.h"

namespace varnolt {
namespace {

constexpr std::size_t kDigitsPerWord = 4;

int HexDigit(char digit) {
  constexpr int kLetterBit = 0x40;
  constexpr int kLetterOffset = 9;
  return ((digit & kLetterBit) != 0 ? digit + kLetterOffset : digit) & 0xF;
}

int HexByte(std::string_view digits) { return HexDigit(digits[0]) << 4 | HexDigit(digits[1]); }

}  // namespace

void MessagePlayer::LoadWords(std::span<const StreamWord> words) {
  words_.assign(words.begin(), words.end());
  position_ = 0;
  ended_ = false;
}

void MessagePlayer::LoadHex(std::string_view text) {
  StreamWords words;
  for (; text.size() >= kDigitsPerWord; text.remove_prefix(kDigitsPerWord)) {
    words.push_back(static_cast<StreamWord>(HexByte(text) | HexByte(text.substr(2)) << 8));
  }
  LoadWords(words);
}

bool MessagePlayer::GetMessage(Message& message) {
  if (message.Code() != StreamCode::Pull) return MessageSource::GetMessage(message);

  const std::size_t length = ReadMessage(std::span(words_).subspan(position_), message);
  // A stored control code would steer the conversation itself.
  if (length == 0 || IsControlCode(message.Code())) {
    message.Set(StreamCode::EndOfStream);
    return ended_;
  }
  position_ += length;
  if (message.Code() == StreamCode::EndOfStream) ended_ = true;
  return true;
}

int MessagePlayer::Progress(int range) const {
  if (words_.empty()) return kUnknownProgress;
  if (range <= 0) return 0;
  return static_cast<int>((position_ * range + words_.size() / 2) / words_.size());
}

}  // namespace varnolt
