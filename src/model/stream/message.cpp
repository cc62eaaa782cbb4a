#include "model/stream/message.h"

#include <algorithm>

#include "model/foundation/wide_string.h"

namespace varnolt {

Message::Message(StreamCode code, std::initializer_list<Operand> operands) { Set(code, operands); }

StreamCode Message::Set(StreamCode code, std::initializer_list<Operand> operands) {
  code_ = code;
  addressee_ = nullptr;
  count_ = std::min(operands.size(), kOperandCells);
  std::copy_n(operands.begin(), count_, cells_.begin());
  return code;
}

std::u16string_view Message::Text() const {
  const char16_t* characters = OperandPointer<const char16_t>(0);
  if (!characters) return {};
  switch (FormOf(code_)) {
    case OperandForm::Counted: return {characters, OperandLong(1)};
    case OperandForm::Text: return {characters, WStrLen(characters)};
    default: return {};
  }
}

}  // namespace varnolt
