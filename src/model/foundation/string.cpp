/*
 * Text is kept as UTF-8 bytes and handled without a locale. Changing case touches ASCII letters
 * alone and keeps the length, which is why SameText can compare sizes first. Character boundaries
 * are found by spotting continuation bytes: CutText, on which Truncate relies, and
 * FirstCharacterLength do this.
 */
#include "model/foundation/string.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <ostream>

#include "resources/strings.h"

namespace varnolt {
namespace {

constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
constexpr char kCaseBit = 0x20;

bool IsWhiteSpace(char c) { return kWhiteSpace.find(c) != std::string_view::npos; }
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c | kCaseBit) : c; }
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c & ~kCaseBit) : c; }
// UTF-8 marks the second and later bytes of a character with the top bits 10.
bool ContinuesCharacter(char c) { return (c & 0xC0) == 0x80; }

}  // namespace

String String::StringFromResource(StringId id) { return ResourceText(id); }

String String::StringFromWide(std::u16string_view characters) {
  String text;
  text.Reserve(characters.size());
  for (const char16_t character : characters) text += static_cast<char>(character);
  return text;
}

String String::Number(long long value, int radix) {
  // Radix 2 needs the most room: 64 digits for the lowest value and its sign, which is digits + 2.
  // The radix must lie between 2 and 36.
  std::array<char, std::numeric_limits<long long>::digits + 2> digits{};
  char* end = std::to_chars(digits.data(), digits.data() + digits.size(), value, radix).ptr;
  return std::string(digits.data(), end);
}

String& String::Append(std::string_view text) {
  text_ += text;
  return *this;
}

String& String::AppendChar(char character) {
  text_ += character;
  return *this;
}

std::span<char> String::GetBuffer(std::size_t count) {
  // This never shortens the text: what was there stays in front, and added bytes are 0. Writing
  // "hi" over "hello" without a terminator leaves "hillo" for ReleaseBuffer.
  text_.resize(std::max(Length(), count + 1));
  return text_;
}

std::size_t String::ReleaseBuffer(std::optional<std::size_t> length) {
  text_.resize(std::min(length.value_or(text_.find('\0')), Length()));
  return Length();
}

bool String::Equals(std::string_view other, bool caseSensitive) const {
  return SameText(text_, other, caseSensitive);
}

int String::Compare(std::string_view other, bool caseSensitive) const {
  return CompareText(text_, other, caseSensitive);
}

String& String::Trim(bool leading, bool trailing, bool collapse) {
  if (leading) text_.erase(0, text_.find_first_not_of(kWhiteSpace));
  // When nothing but white space is left, find_last_not_of gives npos, and npos + 1 wraps to 0, so
  // the whole text goes.
  if (trailing) text_.erase(text_.find_last_not_of(kWhiteSpace) + 1);
  if (collapse) {
    // Other white space becomes blanks first, so that unique sees a tab and a newline in a row as
    // one run.
    std::replace_if(text_.begin(), text_.end(), IsWhiteSpace, ' ');
    const auto bothBlank = [](char a, char b) { return a == ' ' && b == ' '; };
    text_.erase(std::unique(text_.begin(), text_.end(), bothBlank), text_.end());
  }
  return *this;
}

String& String::ToUpper() {
  for (char& c : text_) c = Upper(c);
  return *this;
}

String& String::MakeLower() {
  text_ = FoldCase(text_);
  return *this;
}

String& String::Truncate(std::size_t maxBytes) {
  text_.resize(CutText(text_, maxBytes).size());
  return *this;
}

std::vector<String> String::Split(std::string_view delimiters, std::size_t maximum) const {
  std::vector<String> pieces;
  // Neighbouring delimiters enclose an empty piece: "a,,b" split at commas gives three pieces,
  // "a," one. At the maximum the loop stops and the rest of the text is dropped.
  for (std::size_t start = 0; start < Length() && pieces.size() < maximum;) {
    const std::size_t end = std::min(text_.find_first_of(delimiters, start), Length());
    pieces.emplace_back(View().substr(start, end - start));
    start = end + 1;
  }
  return pieces;
}

std::u16string String::CopyToWide() const {
  std::u16string wide;
  wide.reserve(Length());
  // The signed step turns byte 0xE9 into 0xFFE9, not 0x00E9; the low byte survives for
  // StringFromWide.
  for (const char c : text_) wide.push_back(static_cast<char16_t>(static_cast<std::int8_t>(c)));
  return wide;
}

int CompareText(std::string_view a, std::string_view b, bool caseSensitive) {
  if (caseSensitive) return a.compare(b);
  const std::size_t shared = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < shared; ++i) {
    // Comparing as unsigned puts bytes from 0x80 up after ASCII, as the case-sensitive branch
    // does.
    const int difference =
        static_cast<unsigned char>(Lower(a[i])) - static_cast<unsigned char>(Lower(b[i]));
    if (difference != 0) return difference;
  }
  return static_cast<int>(a.size() > shared) - static_cast<int>(b.size() > shared);
}

bool SameText(std::string_view a, std::string_view b, bool caseSensitive) {
  return a.size() == b.size() && CompareText(a, b, caseSensitive) == 0;
}

std::string FoldCase(std::string_view text) {
  std::string folded(text);
  for (char& c : folded) c = Lower(c);
  return folded;
}

std::string_view CutText(std::string_view text, std::size_t maxBytes) {
  // Past this check text[maxBytes] exists and is the first byte cut off; while it continues a
  // character, the cut moves back. Cutting "né" to 2 bytes would split the "é", so "n" remains.
  if (text.size() <= maxBytes) return text;
  while (maxBytes > 0 && ContinuesCharacter(text[maxBytes])) --maxBytes;
  return text.substr(0, maxBytes);
}

std::size_t FirstCharacterLength(std::string_view text) {
  // The first byte counts whatever it is, so a loop that takes characters from a non-empty text
  // moves on.
  std::size_t length = text.empty() ? 0 : 1;
  while (length < text.size() && ContinuesCharacter(text[length])) ++length;
  return length;
}

String Join(std::span<const String> pieces, std::string_view separator) {
  String joined;
  for (const String& piece : pieces) {
    // The address, not the text, tells the first piece, so empty or repeated pieces still get
    // their separators.
    if (&piece != pieces.data()) joined += separator;
    joined += piece;
  }
  return joined;
}

std::ostream& operator<<(std::ostream& stream, const String& text) { return stream << text.View(); }

}  // namespace varnolt
