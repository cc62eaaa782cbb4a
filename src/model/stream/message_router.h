#pragma once

#include <cstdint>
#include <memory>

#include "model/stream/message.h"

namespace varnolt {

// Decides the next step of a conversation: it asks the pump for both ends, pulls each message from
// the source and addresses it to the sink, and then has both ends closed.
class MessageRouter {
 public:
  // The numbers under which the two main ends are requested; Opened brings them back in cell 0.
  static constexpr std::uint32_t kSourceRequest = 1;
  static constexpr std::uint32_t kSinkRequest = 2;

  virtual ~MessageRouter() = default;

  // The record for one conversation, or null when there is none to be had.
  virtual std::unique_ptr<Message> NewMessage();
  // Rewrites the message into the next step and returns its new code.
  virtual StreamCode Route(Message& message);

 private:
  StreamCode RouteOpened(Message& message);
  StreamCode RouteDone(Message& message);

  MessageSource* source_ = nullptr;
  MessageSink* sink_ = nullptr;
  bool sourceOpen_ = false;
  bool pulling_ = false;
  bool sinkClosed_ = false;
};

}  // namespace varnolt
