#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "resources/string_id.h"

namespace varnolt {

// The program's text value: UTF-8 bytes. It converts to and from std::string_view, which is the
// type to take as a parameter. Lengths count bytes; only A-Z and a-z have a case.
class String {
 public:
  String() = default;
  String(const char* text) : text_(text ? text : "") {}
  String(std::string_view text) : text_(text) {}
  String(std::string text) : text_(std::move(text)) {}
  explicit String(char character) : text_(1, character) {}

  static String StringFromResource(StringId id);
  // Keeps the low byte of each value: the inverse of CopyToWide.
  static String StringFromWide(std::u16string_view characters);
  static String Number(long long value, int radix = 10);

  operator std::string_view() const { return text_; }
  std::string_view View() const { return text_; }
  const std::string& Str() const { return text_; }
  const char* Text() const { return text_.c_str(); }
  std::size_t Length() const { return text_.size(); }
  bool IsEmpty() const { return text_.empty(); }
  char operator[](std::size_t index) const { return text_[index]; }
  bool StartsWith(std::string_view prefix) const { return text_.starts_with(prefix); }

  String& Assign(const String& text) { return *this = text; }
  String& Append(std::string_view text);
  String& AppendChar(char character);
  String& operator+=(std::string_view text) { return Append(text); }
  String& operator+=(char character) { return AppendChar(character); }
  void Clear() { text_.clear(); }
  void Reserve(std::size_t capacity) { text_.reserve(capacity); }
  void SetNumber(long long value, int radix = 10) { *this = Number(value, radix); }
  void LoadResource(StringId id) { *this = StringFromResource(id); }

  // Room to write `count` characters and a terminator in place. The text is good again only after
  // ReleaseBuffer, which ends it at `length`, or else at its first 0 byte, and returns the length.
  std::span<char> GetBuffer(std::size_t count);
  std::size_t ReleaseBuffer(std::optional<std::size_t> length = std::nullopt);

  // The operators compare byte for byte.
  bool Equals(std::string_view other, bool caseSensitive) const;
  int Compare(std::string_view other, bool caseSensitive) const;
  bool operator==(std::string_view other) const { return View() == other; }
  bool operator==(const String& other) const { return text_ == other.text_; }
  bool operator==(const std::string& other) const { return text_ == other; }
  bool operator==(const char* other) const { return text_ == other; }
  std::strong_ordering operator<=>(const String& other) const { return View() <=> other.View(); }

  // These change the text in place. `collapse` turns each run of white space into one blank.
  String& Trim(bool leading = true, bool trailing = true, bool collapse = true);
  String& ToUpper();
  String& MakeLower();
  String& Truncate(std::size_t maxBytes);  // never inside a character

  // The pieces between delimiters. A delimiter at the very end starts no further piece.
  std::vector<String> Split(std::string_view delimiters, std::size_t maximum = SIZE_MAX) const;
  // One value for each byte, widened with its sign.
  std::u16string CopyToWide() const;

  friend String operator+(String left, const String& right) { return std::move(left += right); }
  friend String operator+(String left, char right) { return std::move(left += right); }

 private:
  std::string text_;
};

// Lines of a summary, or the values of a group.
using StringList = std::vector<String>;

inline String LoadResourceString(StringId id) { return String::StringFromResource(id); }

// Negative, zero or positive. Without case, letters compare as their lower-case forms.
int CompareText(std::string_view a, std::string_view b, bool caseSensitive);
bool SameText(std::string_view a, std::string_view b, bool caseSensitive);
inline bool SameTitle(std::string_view a, std::string_view b) { return SameText(a, b, false); }
// Lower-cased: a key under which texts that differ only in case meet.
std::string FoldCase(std::string_view text);

// The longest start of `text` that fits `maxBytes` and splits no character.
std::string_view CutText(std::string_view text, std::size_t maxBytes);
// The bytes of the character that starts `text`; 0 when it is empty.
std::size_t FirstCharacterLength(std::string_view text);

String Join(std::span<const String> pieces, std::string_view separator);

std::ostream& operator<<(std::ostream& stream, const String& text);

}  // namespace varnolt

template <>
struct std::hash<varnolt::String> : std::hash<std::string_view> {};
