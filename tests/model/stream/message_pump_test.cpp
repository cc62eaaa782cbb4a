#include "model/stream/message_pump.h"

#include <algorithm>
#include <climits>
#include <deque>

#include <gmock/gmock.h>

#include "model/stream/message_player.h"
#include "model/stream/message_recorder.h"
#include "support/model/streams.h"

namespace varnolt {
namespace {

using enum StreamCode;
using testing::ElementsAre;

// Fails its first `failures` reads, then hands out its messages.
struct ScriptedSource : MessageSource {
  bool GetMessage(Message& message) override {
    if (failures-- > 0) return false;
    if (script.empty()) return MessageSource::GetMessage(message);
    message = script.front();
    script.pop_front();
    return true;
  }
  int Progress(int /*range*/) const override { return 0; }

  std::deque<Message> script;
  long failures = 0;
};

// Leaves diagnostics and requests for further ends to the pump.
struct PumpwardRouter : MessageRouter {
  StreamCode Route(Message& message) override {
    const StreamCode code = message.Code();
    if (code == OpenSource || code == OpenSink || (code >= Error && code <= Remark)) return code;
    return MessageRouter::Route(message);
  }
};

struct ProgressLog : PumpProgress {
  void BeginBusy() override { calls += "busy "; }
  void ShowBusyCursor(int frame) override { frames.push_back(frame); }
  void EndBusy() override { calls += "idle "; }
  void BeginGauge() override { calls += "gauge "; }
  void SetGauge(int value, bool troubled) override {
    values.push_back(value);
    lastTroubled = troubled;
  }
  void EndGauge() override { calls += "done "; }
  void ProcessEvents() override { ++eventRounds; }

  std::string calls;
  std::vector<int> frames;
  std::vector<int> values;
  bool lastTroubled = false;
  int eventRounds = 0;
};

class MessagePumpTest : public testing::Test {
 protected:
  ScriptedSource source;
  MessageRecorder recorder;
  PumpwardRouter router;
  PumpContext context{router, source, recorder};
  ProgressLog progress;
};

TEST_F(MessagePumpTest, OneFailedReadIsCountedAndTheConversationGoesOn) {
  source.failures = 1;
  source.script = {Message(Pcdata)};
  EXPECT_TRUE(RunMessagePump(context, &progress));
  EXPECT_EQ(recorder.Words(), Words({Pcdata, EndOfStream, EndOfStream}));
  EXPECT_EQ(context.ErrorCount(), 1);
  EXPECT_THAT(context.Messages(), ElementsAre("I/O Error reading from Unknown Entity"));
  EXPECT_TRUE(progress.lastTroubled);

  RunMessagePump(context);
  EXPECT_EQ(context.ErrorCount(), 0);
  EXPECT_THAT(context.Messages(), ElementsAre());
}

TEST_F(MessagePumpTest, ASourceThatKeepsFailingIsGivenUp) {
  source.failures = LONG_MAX;
  RunMessagePump(context);
  EXPECT_GT(context.ErrorCount(), 0);
  EXPECT_EQ(recorder.Words(), Words({EndOfStream, EndOfStream}));
}

TEST_F(MessagePumpTest, DiagnosticsAreCollectedAndAFatalOneEndsTheReading) {
  source.script = {Message(Note, {u"note"}),        Message(Warning, {u"warning"}),
                   Message(Error, {u"error"}),      Message(StreamCode{0x3001}),
                   Message(FatalError, {u"fatal"}), Message(Pcdata)};
  RunMessagePump(context, &progress);
  EXPECT_THAT(context.Messages(), ElementsAre("note", "warning", "error",
                                              "I/O Error writing to Unknown Entity", "fatal"));
  EXPECT_EQ(context.ErrorCount(), 3);
  EXPECT_EQ(context.WarningCount(), 1);
  EXPECT_EQ(recorder.Words(), Words({EndOfStream}));
  EXPECT_THAT(progress.values, ElementsAre());
  EXPECT_EQ(progress.calls, "busy gauge idle done ");
}

TEST_F(MessagePumpTest, AnInsertionThatCannotBeOpenedIsReportedByName) {
  const std::pair<Message, const char*> cases[] = {
      {Message(OpenSource, {3U, 0U, u"tables"}), "Cannot resolve Insertion: tables."},
      {Message(OpenSource, {3U, 4U, u""}), "Cannot resolve Insertion: (dtd)."},
      {Message(OpenSink, {3U, 0U}), "Cannot resolve Insertion: (unknown name)."},
  };
  for (const auto& [request, text] : cases) {
    source.script = {request};
    RunMessagePump(context);
    EXPECT_THAT(context.Messages(), ElementsAre(text));
    EXPECT_EQ(context.ErrorCount(), 1);
  }
}

TEST_F(MessagePumpTest, AResolverOpensAFurtherSource) {
  struct : InsertionResolver {
    std::unique_ptr<MessageSource> OpenInput(std::uint16_t kind, std::uint32_t first,
                                             std::uint32_t second) override {
      return std::make_unique<MessagePlayer>(Words({{OrderedGroup, kind + first + second}}));
    }
    std::unique_ptr<MessageSink> OpenOutput(std::uint16_t, std::uint32_t, std::uint32_t) override {
      return nullptr;
    }
  } resolver;
  source.script = {Message(OpenSource, {3U, 1U, u"tables", 20U, 300U}), Message(Pcdata)};
  PumpContext resolving(router, source, recorder, &resolver);
  RunMessagePump(resolving);
  EXPECT_EQ(resolving.ErrorCount(), 0);
  EXPECT_EQ(recorder.Words(), Words({{OrderedGroup, 321}, Pcdata, EndOfStream, EndOfStream}));
}

TEST_F(MessagePumpTest, ASourceThatIsAskedForAgainIsRewound) {
  struct : MessageSource {
    bool Rewind() override { return ++rewinds > 0; }
    int rewinds = 0;
  } rewindable;
  struct : MessageRouter {
    StreamCode Route(Message& message) override {
      const StreamCode code = MessageRouter::Route(message);
      if (code != Finish || ++rounds == 2) return code;
      message.Set(Start);
      return MessageRouter::Route(message);
    }
    int rounds = 0;
  } twice;
  PumpContext repeated(twice, rewindable, recorder);
  RunMessagePump(repeated);
  EXPECT_EQ(rewindable.rewinds, 1);
}

TEST_F(MessagePumpTest, DoesNotRunWithoutAMessage) {
  struct : MessageRouter {
    std::unique_ptr<Message> NewMessage() override { return nullptr; }
  } exhausted;
  PumpContext starved(exhausted, source, recorder);
  EXPECT_FALSE(RunMessagePump(starved, &progress));
  EXPECT_EQ(progress.calls, "");
}

TEST_F(MessagePumpTest, CursorGoesRoundAndGaugeRisesToItsEnd) {
  // Two steps for each message, fifty for each frame.
  MessagePlayer player(Words({StreamWords(500, static_cast<StreamWord>(Pcdata)), EndOfStream}));
  PumpMessages(player, recorder, &progress);

  ASSERT_EQ(progress.frames.size(), 21U);
  EXPECT_THAT(std::span(progress.frames).last(3), ElementsAre(18, 0, 1));
  EXPECT_TRUE(std::is_sorted(progress.values.begin(), progress.values.end()));
  EXPECT_EQ(progress.values.back(), PumpProgress::kGaugeTotal);
  EXPECT_FALSE(progress.lastTroubled);
  EXPECT_GE(progress.eventRounds, 20);
}

TEST_F(MessagePumpTest, ShowsNoMoreThanItCanOrMay) {
  EXPECT_TRUE(context.SetShowProgress(false));
  RunMessagePump(context, &progress);
  EXPECT_EQ(progress.calls, "");

  MessageSource ofUnknownLength;
  PumpMessages(ofUnknownLength, recorder, &progress);
  EXPECT_EQ(progress.calls, "busy idle ");
  EXPECT_THAT(progress.values, ElementsAre());
}

}  // namespace
}  // namespace varnolt
