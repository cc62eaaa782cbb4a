#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <variant>

#include "model/stream/stream_code.h"

namespace varnolt {

class MessageSink;
class MessageSource;

// One step of a stream conversation. A single record serves the whole conversation, and its
// characters belong to whoever produced it: they last only until the next message is asked for.
class Message {
 public:
  using Operand = std::variant<std::uint32_t, const char16_t*, MessageSource*, MessageSink*>;
  static constexpr std::size_t kOperandCells = 6;

  Message() = default;
  explicit Message(StreamCode code, std::initializer_list<Operand> operands = {});

  // Makes this a new message without an addressee, and returns the code.
  StreamCode Set(StreamCode code, std::initializer_list<Operand> operands = {});

  StreamCode Code() const { return code_; }
  std::size_t Count() const { return count_; }

  // The sink that handles the message next; with none it goes back to the pump.
  MessageSink* Addressee() const { return addressee_; }
  void SetAddressee(MessageSink* sink) { addressee_ = sink; }

  // A cell that is unused, or holds something else, reads as 0 or null.
  std::uint32_t OperandLong(std::size_t cell) const { return Read<std::uint32_t>(cell); }
  std::uint16_t OperandWord(std::size_t cell) const {
    return static_cast<std::uint16_t>(OperandLong(cell));
  }
  template <typename T>
  T* OperandPointer(std::size_t cell) const {
    return Read<T*>(cell);
  }

  // The characters of a message in the text or the counted form; empty for any other.
  std::u16string_view Text() const;

 private:
  template <typename T>
  T Read(std::size_t cell) const {
    const T* value = cell < count_ ? std::get_if<T>(&cells_[cell]) : nullptr;
    return value ? *value : T{};
  }

  StreamCode code_ = StreamCode::Done;
  std::size_t count_ = 0;
  MessageSink* addressee_ = nullptr;
  std::array<Operand, kOperandCells> cells_;
};

}  // namespace varnolt
