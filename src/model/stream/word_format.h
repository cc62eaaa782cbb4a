#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "model/foundation/string.h"
#include "model/stream/message.h"

namespace varnolt {

// Turns the stored message at the front of `words` into `message`, whose characters then point
// into them. Returns the number of words that it takes, or 0 when they hold no whole message.
std::size_t ReadMessage(std::span<const StreamWord> words, Message& message);

// The text of a message in the form that the writer gives it: UTF-8, each byte widened with its
// sign. Nothing for characters in any other form.
std::optional<String> ReadText(std::u16string_view characters);

// Writes messages in their stored form. A text or count that the form cannot hold is left out and
// makes the writer fail.
class WordWriter {
 public:
  void Put(StreamCode code);
  // For a code of the word form.
  void Put(StreamCode code, std::size_t value);
  // For a code of the text or the counted form.
  void Put(StreamCode code, std::string_view text);
  void Put(std::span<const StreamWord> words);

  // A title, unless it is empty, and one line of a description.
  void PutTitle(std::string_view title);
  void PutLine(std::string_view line);

  void Fail() { failed_ = true; }
  bool Failed() const { return failed_; }
  const StreamWords& Words() const { return words_; }

  // Forgets the words but keeps their room.
  void Clear();

 private:
  StreamWords words_;
  bool failed_ = false;
};

}  // namespace varnolt
