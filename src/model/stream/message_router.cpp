/*
 * Runs a conversation as a state machine that writes each step into the message it is handed.
 * Start requests the source, and the two Opened replies lead to the sink's request and the first
 * Pull. From then on each Done brings another Pull, until EndOfStream or FatalError clears
 * pulling_; later Done messages close the source, close the sink and finish.
 */
#include "model/stream/message_router.h"

namespace varnolt {

std::unique_ptr<Message> MessageRouter::NewMessage() { return std::make_unique<Message>(); }

StreamCode MessageRouter::Route(Message& message) {
  switch (message.Code()) {
    case StreamCode::Start:
      pulling_ = true;
      sinkClosed_ = false;
      return message.Set(StreamCode::RequestSource, {kSourceRequest});
    case StreamCode::Opened: return RouteOpened(message);
    case StreamCode::Done: return RouteDone(message);
    case StreamCode::FatalError:
      pulling_ = false;
      message.SetAddressee(nullptr);
      break;
    // The sink still gets the end of the stream; closing starts at the Done that follows.
    case StreamCode::EndOfStream: pulling_ = false; [[fallthrough]];
    default: message.SetAddressee(sink_); break;
  }
  return message.Code();
}

StreamCode MessageRouter::RouteOpened(Message& message) {
  const std::uint32_t request = message.OperandLong(0);
  switch (request) {
    case kSourceRequest:
      source_ = message.OperandPointer<MessageSource>(1);
      sourceOpen_ = true;
      return message.Set(StreamCode::RequestSink, {kSinkRequest});
    case kSinkRequest:
      sink_ = message.OperandPointer<MessageSink>(1);
      return message.Set(StreamCode::Pull, {source_, kSourceRequest});
    default:
      // A further source is pulled from without replacing source_, to which the next Done returns.
      return message.Set(StreamCode::Pull, {message.OperandPointer<MessageSource>(1), request});
  }
}

StreamCode MessageRouter::RouteDone(Message& message) {
  if (sinkClosed_) return message.Set(StreamCode::Finish);
  if (!sourceOpen_) {
    sinkClosed_ = true;
    return message.Set(StreamCode::CloseSink, {sink_});
  }
  if (!pulling_) {
    sourceOpen_ = false;
    return message.Set(StreamCode::CloseSource, {source_});
  }
  return message.Set(StreamCode::Pull, {source_, kSourceRequest});
}

}  // namespace varnolt
