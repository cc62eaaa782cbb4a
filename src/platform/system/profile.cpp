/*
 * Reads and changes single keys of an INI file by handling it as a list of lines. Reading and
 * writing share one search, Locate, so a key that was written is found again under the same rules
 * for blanks and letter case. A read takes the text after the first equals sign and strips its
 * wrapping; a write changes or inserts one line in memory and then puts the whole text in place of
 * the file. Nothing is kept between calls.
 */
#include "platform/system/profile.h"

#include <strings.h>

#include <charconv>
#include <sstream>
#include <vector>

#include "platform/system/files.h"
#include "platform/system/open_file.h"

namespace platform {
namespace {

using Lines = std::vector<std::string>;

// The carriage return counts as a blank, so that files with CRLF line ends match as well. The
// result points into the argument and lives no longer than it does.
std::string_view Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r";
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// Only the written side is trimmed. The lengths are compared first, since neither view need end in
// a null.
bool SameName(std::string_view written, std::string_view name) {
  written = Trim(written);
  return written.size() == name.size() &&
         (name.empty() || strncasecmp(written.data(), name.data(), name.size()) == 0);
}

// The value as it is read back.
std::string_view Unwrap(std::string_view value) {
  value = Trim(value);
  // A lone quote must not count as both ends, hence the least size of 2. One pair goes at most,
  // and blanks inside it stay.
  const bool quoted = value.size() >= 2 && value.front() == value.back() &&
                      (value.front() == '"' || value.front() == '\'');
  return quoted ? value.substr(1, value.size() - 2) : value;
}

Lines SplitLines(const std::string& text) {
  Lines lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

// A key line is only ever found inside the section, so keyLine implies sectionEnd.
struct Place {
  std::optional<std::size_t> keyLine;
  std::optional<std::size_t> sectionEnd;  // after its last line that is not empty
};

// Looks in the first section of that name only, and stops at the first matching key. With "[A]",
// "x=1", "", "[B]", a search for y in A gives no keyLine and a sectionEnd of 2, so a new key lands
// before the blank line.
Place Locate(const Lines& lines, std::string_view section, std::string_view key) {
  Place place;
  for (std::size_t i = 0; i < lines.size() && !place.keyLine; ++i) {
    const std::string_view line = Trim(lines[i]);
    if (line.starts_with('[')) {
      if (place.sectionEnd) break;
      // Without a closing bracket the count becomes huge, and substr then takes the rest of the
      // line as the name.
      if (SameName(line.substr(1, line.find(']') - 1), section)) place.sectionEnd = i + 1;
    } else if (place.sectionEnd && !line.empty()) {
      place.sectionEnd = i + 1;
      const std::size_t equals = line.find('=');
      if (equals != std::string_view::npos && SameName(line.substr(0, equals), key)) {
        place.keyLine = i;
      }
    }
  }
  return place;
}

void Store(Lines& lines, std::string_view section, std::string_view key, std::string_view value) {
  // Quotes go on only where reading would change the value. A value that has quotes of its own,
  // "a", is stored as ""a"" and loses just the outer pair when read.
  const std::string quote = Unwrap(value) == value ? "" : "\"";
  const std::string line = std::string(key) + '=' + quote + std::string(value) + quote;
  const Place place = Locate(lines, section, key);
  if (place.keyLine) {
    lines[*place.keyLine] = line;
  } else if (place.sectionEnd) {
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(*place.sectionEnd), line);
  } else {
    // Sets a new section apart by a blank line, unless the text is empty or already ends in one.
    if (!lines.empty() && !Trim(lines.back()).empty()) lines.emplace_back();
    lines.push_back('[' + std::string(section) + ']');
    lines.push_back(line);
  }
}

}  // namespace

std::optional<std::string> ReadProfileString(std::string_view path, std::string_view section,
                                             std::string_view key) {
  const Lines lines = SplitLines(ReadFile(path).value_or(""));
  const auto keyLine = Locate(lines, section, key).keyLine;
  if (!keyLine) return std::nullopt;
  const std::string_view line = lines[*keyLine];
  // Locate accepts only lines with an equals sign, so find succeeds here. Later ones belong to the
  // value: "k=a=b" gives "a=b".
  return std::string(Unwrap(line.substr(line.find('=') + 1)));
}

std::optional<int> ReadProfileInt(std::string_view path, std::string_view section,
                                  std::string_view key) {
  const auto text = ReadProfileString(path, section, key);
  if (!text) return std::nullopt;
  int value = 0;
  // The result code is ignored because a failure leaves value at 0. "12abc" gives 12; a number too
  // large for an int gives 0.
  std::from_chars(text->data(), text->data() + text->size(), value);
  return value;
}

bool WriteProfileString(std::string_view path, std::string_view section, std::string_view key,
                        std::string_view value) {
  // A line break would turn the rest of the value into lines of their own.
  if (value.find_first_of("\r\n") != std::string_view::npos) return false;
  const auto before = ReadFile(path);
  // A file that exists but cannot be read must not pass for an empty one, or the write would drop
  // its other keys.
  if (PathExists(path) && !(before && CanReadAndWrite(path))) return false;
  Lines lines = SplitLines(before.value_or(""));
  Store(lines, section, key, value);
  std::string after;
  for (const std::string& line : lines) after.append(line).append("\n");
  // The file holds far more than this one key, so a write that fails must leave it whole.
  const std::string target = LinkedFile(path);
  PendingFile::RemoveAbandoned(target);
  if (std::optional<PendingFile> file = PendingFile::Rewriting(target)) {
    // Once a draft exists its failure is final. The direct overwrite below is for the case that
    // none could be started.
    return file->Write(after) && file->Commit({});
  }
  // A folder that takes no new file may still hold one that the user may write.
  std::optional<File> present = File::OpenForOverwriting(target);
  return present && present->Rewrite(after) && present->Close();
}

}  // namespace platform
