#include "framework/bound_value.h"

#include <algorithm>

#include "framework/bindings.h"

namespace varnolt {

PtrList<Binding> ValueList::Bindings() const {
  PtrList<Binding> all;
  for (const BoundValue* value : values_) {
    for (Binding* binding : value->bindings_) all.Append(binding);
  }
  return all;
}

BoundValue::BoundValue(ValueList& list) : list_(list) { list_.values_.InsertAt(0, this); }

BoundValue::~BoundValue() {
  kept_.clear();
  Unregister();
}

void BoundValue::NotifyAll() {
  for (Binding* binding : bindings_) binding->Load();
}

void BoundValue::Unregister() { list_.values_.Remove(this); }

// Not std::clamp: with the bounds the wrong way round, the maximum wins.
IntValue::IntValue(ValueList& list, std::int32_t minimum, std::int32_t maximum,
                   std::int32_t initial)
    : BoundValue(list),
      value_(std::min(std::max(initial, minimum), maximum)),
      minimum_(minimum),
      maximum_(maximum) {}

bool IntValue::Set(std::int32_t value) {
  if (value == value_) return false;
  value_ = value;
  NotifyAll();
  return true;
}

void IntValue::SetRange(std::int32_t minimum, std::int32_t maximum) {
  maximum = std::max(maximum, minimum);
  if (minimum == minimum_ && maximum == maximum_) return;
  minimum_ = minimum;
  maximum_ = maximum;
  value_ = std::clamp(value_, minimum, maximum);
  NotifyAll();  // also for an unchanged value: scroll bars show the range
}

StringValue::StringValue(ValueList& list, std::size_t maxLength, std::string_view initial)
    : BoundValue(list), text_(CutText(initial, maxLength)), maxLength_(maxLength) {}

bool StringValue::Set(std::string_view text) {
  if (text_ == text) return false;
  text_ = String(CutText(text, maxLength_));
  NotifyAll();
  return true;
}

}  // namespace varnolt
