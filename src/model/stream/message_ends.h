#pragma once

#include <string_view>

#include "model/stream/message.h"

namespace varnolt {

// The end of a conversation that hands out messages. As it stands, it is an empty stream.
class MessageSource {
 public:
  static constexpr int kUnknownProgress = -1;

  virtual ~MessageSource() = default;

  // Overwrites a Pull with the next message. Returns false when it could not be read.
  virtual bool GetMessage(Message& message);
  // Returns whether the source went back to its start.
  virtual bool Rewind() { return false; }
  // How much has been handed out, from 0 to `range`.
  virtual int Progress(int /*range*/) const { return kUnknownProgress; }
  // What error texts call this source.
  virtual std::string_view Name() const;
};

// The end of a conversation that takes messages. As it stands, it drops them.
class MessageSink {
 public:
  virtual ~MessageSink() = default;

  // Takes the message and overwrites it with Done. Returns false when it was refused.
  virtual bool PutMessage(Message& message);
  // What error texts call this sink.
  virtual std::string_view Name() const;
};

}  // namespace varnolt
