/*
 * Tests the stored form of a message stream, a row of 16-bit words. MessagePlayer turns words or
 * hexadecimal text into messages, PumpMessages carries them into a MessageRecorder, and the
 * recorded words are compared with what went in. Malformed input, requests that must not move the
 * player and the recorder's limits are tried too. ReadText is tested apart, against the widened
 * UTF-8 that CopyToWide gives.
 */
#include <gmock/gmock.h>

#include "model/stream/message_player.h"
#include "model/stream/message_recorder.h"
#include "model/stream/word_format.h"
#include "support/model/streams.h"

namespace varnolt {
namespace {

using enum StreamCode;

TEST(StoredStreamTest, EveryOperandFormIsPlayedAndRecordedAsItWas) {
  // 0x0FFF stands alone. 0x1000 and 0x1001 are followed by a count, 0 and 2, so the zero behind
  // the 2 is text and ends nothing. 0x2000 and 0x2001 run to a closing zero. 0x4000 takes the next
  // word as its operand, so the first 26 is data and the last two are end marks.
  const StreamWords words = {0x0FFF, 0x1000, 0,    0x1001, 2,      0,  u'a', 0x2000,
                             0,      0x2001, u'b', 0,      0x4000, 26, 26,   26};
  MessagePlayer player(words);
  EXPECT_EQ(Record(player), words);
}

TEST(StoredStreamTest, PlayerEndsAndFailsAtWhatIsNoMessage) {
  const StreamWords tails[] = {
      {},       {0x3000, 26}, {0x8000, 26}, {0x1000}, {0x1000, 2, 26}, {0x2000, u'a'},
      {0x4000}, {0, 26},      {1, 26},      {7, 26},  {11, 26},
  };
  // A good Pcdata precedes each bad tail to show that earlier messages are kept: one error is
  // counted, and the recording still closes with two end marks. A stream that merely stops, {}, is
  // at fault too.
  for (const StreamWords& tail : tails) {
    MessagePlayer player(Words({Pcdata, tail}));
    MessageRecorder recorder;
    EXPECT_EQ(PumpMessages(player, recorder).errors, 1) << testing::PrintToString(tail);
    EXPECT_EQ(recorder.Words(), Words({Pcdata, EndOfStream, EndOfStream}));
  }
}

TEST(StoredStreamTest, PlayerReportsItsProgressAndKeepsAnsweringTheEnd) {
  EXPECT_EQ(MessagePlayer().Progress(100), MessageSource::kUnknownProgress);

  MessagePlayer player(Words({Pcdata, Any, EndOfStream}));
  // Progress is the share of words read, rounded to the nearest: 1 of 3 gives 33, 2 of 3 gives 67.
  for (const auto& [code, progress] :
       {std::pair{Pcdata, 33}, {Any, 67}, {EndOfStream, 100}, {EndOfStream, 100}}) {
    Message message(Pull);
    EXPECT_TRUE(player.GetMessage(message));
    EXPECT_EQ(message.Code(), code);
    EXPECT_EQ(player.Progress(100), progress);
  }

  Message probe(Probe);
  player.GetMessage(probe);
  EXPECT_EQ(probe.Code(), ProbeAnswer);
  EXPECT_EQ(probe.OperandWord(1), 1);
}

TEST(StoredStreamTest, HexadecimalFormIsLowByteFirstAndReadInEitherCase) {
  MessagePlayer player;
  // 51 40 is the word 0x4051, OrderedGroup, and cD aB its operand 0xABCD. The odd ff behind the
  // end mark leaves no trace in the recording.
  player.LoadHex("5140cDaB1a00ff");
  MessageRecorder recorder;
  PumpMessages(player, recorder);
  EXPECT_EQ(recorder.Words(), Words({{OrderedGroup, 0xABCD}, EndOfStream, EndOfStream}));
  EXPECT_EQ(recorder.WriteHex(), "5140CDAB1A001A00");

  StreamWords out(3, u'#');
  EXPECT_EQ(recorder.CopyOut(out), 0U);
  EXPECT_THAT(out, testing::Each(u'#'));
  out.resize(4);
  EXPECT_EQ(recorder.CopyOut(out), 4U);
  EXPECT_EQ(out, recorder.Words());
}

TEST(StoredStreamTest, RecorderRefusesWhatAWordCannotHold) {
  const std::u16string text(kMaxWordValue + 2, u'x');
  MessageRecorder recorder;
  for (Message message : {Message(StreamCode{0x3001}), Message(OrderedGroup, {0x10000U}),
                          Message(LineText, {text.data(), 0x10001U})}) {
    EXPECT_FALSE(recorder.PutMessage(message));
    EXPECT_EQ(message.Code(), Done);
  }
  EXPECT_EQ(recorder.WordCount(), 0U);

  // The message takes two words besides its text, so it fills the recorder to exactly
  // kMaxWordValue.
  Message filling(LineText, {text.data(), std::uint32_t{kMaxWordValue - 2}});
  Message oneMore(Pcdata);
  EXPECT_TRUE(recorder.PutMessage(filling));
  EXPECT_FALSE(recorder.PutMessage(oneMore));
  EXPECT_EQ(recorder.WordCount(), kMaxWordValue);
}

// The writer widens each byte of UTF-8 with its sign, and writes nothing else.
TEST(StoredStreamTest, TextIsReadOnlyInTheFormThatTheWriterGivesIt) {
  const auto written = [](std::string_view bytes) { return String(bytes).CopyToWide(); };
  for (const std::string_view text :
       {"", "a\x7F", "caf\xC3\xA9", "\xE2\x82\xAC", "\xF4\x8F\xBF\xBF"}) {
    EXPECT_EQ(ReadText(written(text)), String(text)) << text;
  }
  // C1 A9 would decode to 0x69, a plain letter, and U+0141 would narrow to 0x41. 0xFF7F lies one
  // below 0xFF80, the least value that a byte with its high bit set widens to.
  const std::pair<const char*, std::u16string> faults[] = {
      {"a lone high word", u"caf\u00E9"},
      {"a lone byte", written("caf\xE9")},
      {"a stray continuation", written("\x80")},
      {"a sequence cut short at the end", written("caf\xC3")},
      {"a sequence cut short by a letter", written("\xE2\x82"
                                                   "a")},
      {"an overlong form", written("\xC1\xA9")},
      {"an overlong form of three bytes", written("\xE0\x81\xA9")},
      {"a surrogate", written("\xED\xA0\x80")},
      {"beyond U+10FFFF", written("\xF4\x90\x80\x80")},
      {"a lead of five bytes", written("\xF8\x88\x80\x80\x80")},
      {"bytes of UTF-8 widened without their sign", u"\u00C3\u00A9"},
      {"a character above 0xFF", u"\u20AC"},
      {"a word that narrows to a letter", u"\u0141"},
      {"a word just below a widened byte", u"\uFF7F"},
  };
  for (const auto& [fault, characters] : faults) {
    EXPECT_EQ(ReadText(characters), std::nullopt) << fault;
  }
}

TEST(StoredStreamTest, OnlyAPullMovesThePlayer) {
  MessagePlayer player(Words({StreamCode::Pcdata}));
  // The pull comes last: had Probe or Start used up the single word, it could not answer Pcdata.
  const std::pair<StreamCode, StreamCode> answers[] = {
      {StreamCode::Probe, StreamCode::ProbeAnswer},
      {StreamCode::Start, StreamCode::Done},
      {StreamCode::Pull, StreamCode::Pcdata},
  };
  for (const auto& [request, answer] : answers) {
    Message message(request);
    EXPECT_TRUE(player.GetMessage(message));
    EXPECT_EQ(message.Code(), answer);
  }
  EXPECT_FALSE(player.Rewind());
}

}  // namespace
}  // namespace varnolt
