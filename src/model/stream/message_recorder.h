#pragma once

#include <span>
#include <string>

#include "model/stream/message_ends.h"

namespace varnolt {

// Stores every message that it is given. The length of a recording travels in one word, so a
// message that would take it past kMaxWordValue is refused, as is one that has no stored form.
class MessageRecorder : public MessageSink {
 public:
  static constexpr std::size_t kGrowthWords = 2048;

  MessageRecorder() { words_.reserve(kGrowthWords); }

  bool PutMessage(Message& message) override;

  const StreamWords& Words() const { return words_; }
  std::size_t WordCount() const { return words_.size(); }
  // Returns the number of words copied: all of them, or none when they do not fit.
  std::size_t CopyOut(std::span<StreamWord> destination) const;
  // The form that MessagePlayer::LoadHex reads.
  std::string WriteHex() const;

 private:
  bool Record(const Message& message);
  bool Append(std::initializer_list<std::u16string_view> pieces);

  StreamWords words_;
};

}  // namespace varnolt
