#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/foundation/string.h"
#include "model/stream/message_ends.h"
#include "model/stream/message_router.h"
#include "model/stream/pump_progress.h"

namespace varnolt {

// Opens an insertion as a further end of a conversation, from the kind and the two values of an
// OpenSource or OpenSink request. Null means that it cannot be opened.
class InsertionResolver {
 public:
  virtual ~InsertionResolver() = default;

  virtual std::unique_ptr<MessageSource> OpenInput(std::uint16_t kind, std::uint32_t first,
                                                   std::uint32_t second) = 0;
  virtual std::unique_ptr<MessageSink> OpenOutput(std::uint16_t kind, std::uint32_t first,
                                                  std::uint32_t second) = 0;
};

// The parties to a conversation, none of them owned, and what went wrong in its last run.
class PumpContext {
 public:
  PumpContext(MessageRouter& router, MessageSource& source, MessageSink& sink,
              InsertionResolver* resolver = nullptr)
      : router_(router), source_(source), sink_(sink), resolver_(resolver) {}

  int ErrorCount() const { return errorCount_; }
  int WarningCount() const { return warningCount_; }
  // The texts of errors, warnings and notes, oldest first.
  const std::vector<String>& Messages() const { return messages_; }
  void ClearMessages() { messages_.clear(); }

  // Returns the former setting.
  bool SetShowProgress(bool show);

 private:
  friend class PumpRun;
  friend bool RunMessagePump(PumpContext& context, PumpProgress* progress);

  MessageRouter& router_;
  MessageSource& source_;
  MessageSink& sink_;
  InsertionResolver* resolver_;
  std::vector<String> messages_;
  int errorCount_ = 0;
  int warningCount_ = 0;
  bool showProgress_ = true;
};

// Runs one conversation. Returns false only when it could not start: errors are in the counts.
bool RunMessagePump(PumpContext& context, PumpProgress* progress = nullptr);

struct PumpResult {
  bool ran = false;
  int errors = 0;
  int warnings = 0;

  bool Succeeded() const { return ran && errors == 0; }
  bool Clean() const { return Succeeded() && warnings == 0; }
};

// The usual conversation: everything from the source to the sink, through a plain router.
PumpResult PumpMessages(MessageSource& source, MessageSink& sink, PumpProgress* progress = nullptr);

// The name under which an OpenSource or OpenSink request is reported.
std::u16string InsertionNameW(const Message& request);

}  // namespace varnolt
