#include "model/foundation/wide_string.h"

#include <gtest/gtest.h>

namespace varnolt {
namespace {

using namespace std::string_literals;

// The ranges from 'A', '[' and 'a', as a search tree.
constexpr char16_t kToLower[] = {3, u'[', u'A', u'a', 0, 32, 0};

TEST(WideStringTest, CopiesPadAndTerminateAsAsked) {
  std::u16string buffer = u"######";
  WStrNCpy(buffer.data(), u"ab", 5);
  EXPECT_EQ(buffer, u"ab\0\0\0#"s);
  WStrNCpy(buffer.data(), u"uvwxyz!", 6);
  EXPECT_EQ(buffer, u"uvwxyz");
  WStrCpy(buffer.data(), u"ab");
  WMemCpy(buffer.data(), u"??", -1);
  EXPECT_EQ(buffer, u"ab\0xyz"s);
  EXPECT_EQ(WStrDup(buffer.data()), u"ab");
  EXPECT_EQ(WMemDup(buffer.data(), 4), u"ab\0x"s);
}

TEST(WideStringTest, ChangesFormInPlace) {
  char16_t text[] = u"ABC";
  EXPECT_EQ(WStrPlainToCounted(text), 3U);
  WStrMapCounted(text, kToLower);
  EXPECT_EQ(WMemDup(text, 4), u"\3abc");
  WStrCountedToPlain(text);
  EXPECT_EQ(WMemDup(text, 4), u"abcc");
}

TEST(WideStringTest, MapsByTheRangeThatACharacterFallsIn) {
  char16_t text[] = u"@AZ[az";
  WStrMap(text, kToLower);
  EXPECT_EQ(WStrDup(text), u"@az[az");

  constexpr char16_t kToUpper[] = {1, u'a', static_cast<char16_t>(-32)};
  EXPECT_EQ(WCharMap(u'a', kToUpper), u'A');
}

TEST(WideStringTest, ComparesUnsignedWithOrWithoutATable) {
  EXPECT_EQ(WStrCmp(u"ABC", u"abc"), -1);
  EXPECT_EQ(WStrCmp(u"\uFF00", u"a"), 1);
  EXPECT_EQ(WStrCmpMapped(u"ABC", u"abc", kToLower), 0);
  EXPECT_EQ(WStrCmpMapped(u"ABD", u"abc", kToLower), 1);
  EXPECT_EQ(WStrCmpMapped(u"AB", u"abc", kToLower), -1);
}

}  // namespace
}  // namespace varnolt
