#pragma once

#include <span>
#include <string_view>

#include "model/stream/message_ends.h"

namespace varnolt {

// Replays a stored stream from its own copy of the words, which may come from anywhere. Where
// they break off before EndOfStream, or hold what is no message, it answers EndOfStream and fails.
class MessagePlayer : public MessageSource {
 public:
  MessagePlayer() = default;
  explicit MessagePlayer(std::span<const StreamWord> words) { LoadWords(words); }

  void LoadWords(std::span<const StreamWord> words);
  // Four digits for each word, the low byte first.
  void LoadHex(std::string_view text);

  bool GetMessage(Message& message) override;
  int Progress(int range) const override;

 private:
  StreamWords words_;
  std::size_t position_ = 0;
  bool ended_ = false;
};

}  // namespace varnolt
