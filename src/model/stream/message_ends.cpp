#include "model/stream/message_ends.h"

namespace varnolt {
namespace {

constexpr std::string_view kUnknownName = "Unknown Entity";

}  // namespace

bool MessageSource::GetMessage(Message& message) {
  switch (message.Code()) {
    case StreamCode::Pull: message.Set(StreamCode::EndOfStream); break;
    case StreamCode::Probe: message.Set(StreamCode::ProbeAnswer, {0U, 1U}); break;
    default: message.Set(StreamCode::Done); break;
  }
  return true;
}

std::string_view MessageSource::Name() const { return kUnknownName; }

bool MessageSink::PutMessage(Message& message) {
  message.Set(StreamCode::Done);
  return true;
}

std::string_view MessageSink::Name() const { return kUnknownName; }

}  // namespace varnolt
