/*
 * Checks the string class along with its helpers for joining, cutting, formatting and loading
 * resource texts. Text is held as UTF-8 bytes: lengths count bytes and case changes touch ASCII
 * letters only, but cuts respect whole characters.
 */
#include "model/foundation/string.h"

#include <gmock/gmock.h>

#include "model/foundation/format.h"

namespace varnolt {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(StringTest, MixesWithTheStandardTexts) {
  const String a = "a";
  const std::string b = "b";
  const std::string_view c = "c";
  EXPECT_EQ("<" + a + b + c + '>', "<abc>");
  EXPECT_EQ(b + a, std::string("ba"));
  EXPECT_TRUE(a != b && c != a && "a" == a && a < b);
  EXPECT_TRUE(String(static_cast<const char*>(nullptr)).IsEmpty());
}

TEST(StringTest, ComparesUnderTheCaseFlag) {
  EXPECT_TRUE(String("ABC").Equals("abc", false));
  EXPECT_FALSE(String("ABC").Equals("abc", true));
  EXPECT_LT(String("_").Compare("A", false), 0);  // letters fold down, past the underscore
  EXPECT_GT(String("_").Compare("A", true), 0);
  EXPECT_LT(String("AB").Compare("abc", false), 0);
  EXPECT_GT(String("é").Compare("z", false), 0);
  // The characters next to the letter ranges, { and [, must stay as they are, and so must é and É.
  EXPECT_EQ(String("aé{Z").ToUpper(), "Aé{Z");
  EXPECT_EQ(String("AÉ[z").MakeLower(), "aÉ[z");
}

TEST(StringTest, TrimsEachWayItIsAsked) {
  const char* text = "  a \t  b\r\n";
  // The three flags trim the front, trim the end and shrink each run of white space to one blank.
  // With the last alone, the runs at both ends shrink too but do not vanish.
  EXPECT_EQ(String(text).Trim(), "a b");
  EXPECT_EQ(String(text).Trim(true, false, false), "a \t  b\r\n");
  EXPECT_EQ(String(text).Trim(false, true, false), "  a \t  b");
  EXPECT_EQ(String(text).Trim(false, false, true), " a b ");
  EXPECT_EQ(String("   ").Trim(false, true, false), "");
}

TEST(StringTest, SplitsAtSingleDelimiters) {
  // An empty piece at the front or in the middle is kept, but one after a final delimiter is not.
  // The number limits the pieces: with 2, the c of "a;b,c" is dropped.
  EXPECT_THAT(String("a,,b,").Split(",", 5), ElementsAre("a", "", "b"));
  EXPECT_THAT(String(",a").Split(","), ElementsAre("", "a"));
  EXPECT_THAT(String("a;b,c").Split(",;", 2), ElementsAre("a", "b"));
  EXPECT_THAT(String().Split(","), IsEmpty());
  EXPECT_EQ(Join(String(",a,b").Split(","), "|"), "|a|b");
}

TEST(StringTest, NeverCutsInsideACharacter) {
  // The euro sign takes three bytes, so a cut at 3 would split it and falls back to 1, while 4
  // just holds it.
  EXPECT_EQ(String("a€b").Truncate(3), "a");
  EXPECT_EQ(String("a€b").Truncate(4), "a€");
  EXPECT_EQ(CutText("€", 2), "");
  EXPECT_EQ(FirstCharacterLength("€b"), 3U);
}

TEST(StringTest, WidensWithTheSignAndComesBack) {
  const auto wide = String("aé").CopyToWide();
  // é is the bytes C3 and A9. Each is widened as a signed char, which fills the upper byte with
  // FF; the way back drops it again.
  EXPECT_THAT(wide, ElementsAre('a', 0xFFC3, 0xFFA9));
  EXPECT_EQ(String::StringFromWide(wide), "aé");
}

TEST(StringTest, CanBeWrittenInPlace) {
  String text = "abc";
  std::string_view("de").copy(text.GetBuffer(10).data() + 3, 2);
  // Without a length the text is measured anew, giving "abcde". A length beyond the text is cut to
  // 5, and a shorter one shortens the text.
  EXPECT_EQ(text.ReleaseBuffer(), 5U);
  text.GetBuffer(1)[0] = 'A';
  EXPECT_EQ(text.ReleaseBuffer(500), 5U);
  EXPECT_EQ(text.ReleaseBuffer(4), 4U);
  EXPECT_EQ(text, "Abcd");
}

TEST(StringTest, LoadsFromTheStringTable) {
  EXPECT_EQ(LoadResourceString(StringId::AttributeNotation), "Data Type");
  EXPECT_EQ(LoadResourceString(StringId{1}), "Error loading resource string");
}

TEST(FormatTest, FillsPlaceholdersByTheArgumentsType) {
  // An inserted argument is not searched for placeholders, so the "%s" passed in comes out
  // unchanged.
  EXPECT_EQ(Format("[%s] %d of %ld%%", String("%s"), -32768, 7U), "[%s] -32768 of 7%");
  EXPECT_EQ(Format("%03d %04d %lX %.2f", 9, -5, 255, 1.5), "009 -005 FF 1.50");
  // The precision counts bytes, but the cut leaves out the euro sign rather than split it.
  EXPECT_EQ(Format("%-3s|%3s|%.2s", "a", "b", "c€"), "a  |  b|c");
  // A placeholder with no argument left, and a single % at the end, stay in the text.
  EXPECT_EQ(Format("%s %d %s %", 1, "two"), "1 two %s %");
}

}  // namespace
}  // namespace varnolt
