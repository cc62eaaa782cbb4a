#include "model/declarations/value_rules.h"

#include "model/foundation/valid_name.h"

namespace varnolt {

using enum DeclaredValue;

bool IsListValued(DeclaredValue type) {
  return type == Names || type == NameTokens || type == Numbers || type == NumberTokens ||
         type == Entities || type == IdRefs;
}

bool IsAllowableValue(DeclaredValue type, std::string_view text) {
  return type == Notation ? IsSgmlName(text) : IsSgmlNameToken(text);
}

StringId FaultOfValue(DeclaredValue type, std::string_view text) {
  const auto unless = [](bool valid, StringId fault) { return valid ? StringId::None : fault; };
  switch (type) {
    case CData: return StringId::None;
    case NameToken:
    case NameTokens: return unless(IsSgmlNameToken(text), StringId::InvalidNameToken);
    case Number:
    case Numbers: return unless(IsSgmlNumber(text), StringId::InvalidNumber);
    case NumberToken:
    case NumberTokens: return unless(IsSgmlNumberToken(text), StringId::InvalidNumberToken);
    default: return unless(IsSgmlName(text), StringId::InvalidValueName);
  }
}

}  // namespace varnolt
