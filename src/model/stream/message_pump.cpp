#include "model/stream/message_pump.h"

#include <optional>
#include <utility>

#include "model/foundation/wide_string.h"
#include "model/stream/progress_display.h"

namespace varnolt {
namespace {

// A source that fails this often in a row is taken to be at its end.
constexpr int kMaxFailedReads = 10;

// The cells of an OpenSource or OpenSink request.
enum RequestCell : std::size_t { kNumberCell, kKindCell, kNameCell, kFirstCell, kSecondCell };
constexpr std::uint16_t kDtdKind = 4;

template <typename End>
void DeleteIfAmong(std::vector<std::unique_ptr<End>>& opened, const End* end) {
  std::erase_if(opened, [end](const auto& candidate) { return candidate.get() == end; });
}

}  // namespace

// Carries out the steps of one conversation as its router decides them.
class PumpRun {
 public:
  PumpRun(PumpContext& context, Message& message, PumpProgress* progress)
      : context_(context), message_(message) {
    if (progress && context.showProgress_) display_.emplace(*progress, context.source_);
  }

  void Run() {
    message_.Set(StreamCode::Start);
    for (bool finished = false; !finished;) {
      const StreamCode code = context_.router_.Route(message_);
      if (MessageSink* sink = message_.Addressee()) {
        Write(*sink);
      } else {
        Serve(code);
        finished = code == StreamCode::Finish;
      }
      if (display_) display_->OnStep(Troubled());
    }
    if (display_ && !fatal_) display_->Complete(Troubled());
  }

 private:
  void Serve(StreamCode code) {
    using enum StreamCode;
    switch (code) {
      case RequestSource:
        if (sourceClosed_) context_.source_.Rewind();
        return AnswerOpened(&context_.source_, nullptr);
      case RequestSink: return AnswerOpened(&context_.sink_, nullptr);
      case OpenSource: return Open(&InsertionResolver::OpenInput, openedSources_, defaultSource_);
      case OpenSink: return Open(&InsertionResolver::OpenOutput, openedSinks_, defaultSink_);
      case Probe:
      case Pull: return Read(EndIn(defaultSource_));
      case CloseSource: Close(EndIn(defaultSource_)); break;
      case CloseSink: Close(EndIn(defaultSink_)); break;
      case FatalError: fatal_ = true; [[fallthrough]];
      case Error: AddError(String::StringFromWide(message_.Text())); break;
      case Warning: ++context_.warningCount_; [[fallthrough]];
      case Note:
      case Remark: context_.messages_.push_back(String::StringFromWide(message_.Text())); break;
      default: break;
    }
    message_.Set(Done);
  }

  // The source or sink that the message names.
  template <typename End>
  End& EndIn(End& standBy) const {
    End* end = message_.OperandPointer<End>(0);
    return end ? *end : standBy;
  }

  void AnswerOpened(Message::Operand end, const char16_t* name) {
    message_.Set(StreamCode::Opened, {message_.OperandLong(kNumberCell), end, name});
  }

  template <typename Opener, typename End>
  void Open(Opener opener, std::vector<std::unique_ptr<End>>& opened, End& standBy) {
    insertionName_ = InsertionNameW(message_);
    std::unique_ptr<End> end;
    if (context_.resolver_) {
      end = (context_.resolver_->*opener)(message_.OperandWord(kKindCell),
                                          message_.OperandLong(kFirstCell),
                                          message_.OperandLong(kSecondCell));
    }
    AnswerOpened(end ? end.get() : &standBy, insertionName_.c_str());
    if (end) {
      opened.push_back(std::move(end));
    } else {
      AddError(LoadResourceString(StringId::CannotResolveInsertion) +
               String::StringFromWide(insertionName_) +
               LoadResourceString(StringId::CannotResolveInsertionEnd));
    }
  }

  void Read(MessageSource& source) {
    const StreamCode request = message_.Code();
    if (source.GetMessage(message_) && message_.Code() != request) {
      failedReads_ = 0;
    } else {
      AddError(LoadResourceString(StringId::ErrorReadingFrom) + source.Name());
      if (++failedReads_ >= kMaxFailedReads) {
        message_.Set(StreamCode::EndOfStream);
      } else if (IsControlCode(message_.Code())) {
        message_.Set(StreamCode::Done);  // the unanswered request is not for the sink
      }
    }
    if (display_ && &source == &context_.source_) display_->OnSourceRead();
  }

  void Write(MessageSink& sink) {
    if (sink.PutMessage(message_)) return;
    AddError(LoadResourceString(StringId::ErrorWritingTo) + sink.Name());
    message_.Set(StreamCode::Done);  // or a refused message would be offered for ever
  }

  void Close(MessageSource& source) {
    if (&source == &context_.source_) sourceClosed_ = true;
    DeleteIfAmong(openedSources_, &source);
  }

  void Close(MessageSink& sink) {
    message_.Set(StreamCode::EndOfStream);
    message_.SetAddressee(&sink);
    Write(sink);
    DeleteIfAmong(openedSinks_, &sink);
  }

  void AddError(String text) {
    ++context_.errorCount_;
    context_.messages_.push_back(std::move(text));
  }

  bool Troubled() const { return context_.errorCount_ > 0 || context_.warningCount_ > 0; }

  PumpContext& context_;
  Message& message_;
  std::optional<ProgressDisplay> display_;
  MessageSource defaultSource_;
  MessageSink defaultSink_;
  std::vector<std::unique_ptr<MessageSource>> openedSources_;
  std::vector<std::unique_ptr<MessageSink>> openedSinks_;
  std::u16string insertionName_;
  int failedReads_ = 0;
  bool sourceClosed_ = false;
  bool fatal_ = false;
};

bool PumpContext::SetShowProgress(bool show) { return std::exchange(showProgress_, show); }

bool RunMessagePump(PumpContext& context, PumpProgress* progress) {
  context.errorCount_ = 0;
  context.warningCount_ = 0;
  context.ClearMessages();

  const std::unique_ptr<Message> message = context.router_.NewMessage();
  if (!message) return false;
  PumpRun(context, *message, progress).Run();
  return true;
}

PumpResult PumpMessages(MessageSource& source, MessageSink& sink, PumpProgress* progress) {
  MessageRouter router;
  PumpContext context(router, source, sink);
  const bool ran = RunMessagePump(context, progress);
  return {.ran = ran, .errors = context.ErrorCount(), .warnings = context.WarningCount()};
}

std::u16string InsertionNameW(const Message& request) {
  const char16_t* name = request.OperandPointer<const char16_t>(kNameCell);
  if (name && *name != 0) return WStrDup(name);
  const bool isDtd = request.OperandWord(kKindCell) == kDtdKind;
  return LoadResourceString(isDtd ? StringId::DtdInsertionName : StringId::UnknownInsertionName)
      .CopyToWide();
}

}  // namespace varnolt
