#include "setup/engine/script_reader.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <span>
#include <utility>

#include "setup/base/ascii.h"

namespace vtdsetup {
namespace {

using Tokens = std::vector<std::string_view>;

constexpr std::size_t kLongestLine = 256;
constexpr std::size_t kMostTokens = 25;
constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
constexpr std::string_view kLineEnds("\r\n\0", 3);

constexpr std::pair<std::string_view, bool EntryOptions::*> kOptionWords[] = {
    {"TEXT", &EntryOptions::text},         {"COMP", &EntryOptions::compressed},
    {"RO", &EntryOptions::readOnly},       {"SKIPRO", &EntryOptions::skipReadOnly},
    {"SKIPNEW", &EntryOptions::skipNewer}, {"OPT", &EntryOptions::optional},
};

// Takes the text before `end` off the front, and the character at `end` with it.
std::string_view TakeUntil(std::string_view& text, std::size_t end) {
  const std::string_view taken = text.substr(0, end);
  text.remove_prefix(std::min(taken.size() + 1, text.size()));
  return taken;
}

bool ContinuesCharacter(char byte) {
  constexpr int kMask = 0xC0;
  constexpr int kContinuation = 0x80;
  return (byte & kMask) == kContinuation;
}

std::string_view TakeLine(std::string_view& text) {
  while (!text.empty() && static_cast<unsigned char>(text.front()) <= ' ') text.remove_prefix(1);
  std::string_view line = TakeUntil(text, text.find_first_of(kLineEnds));
  std::size_t kept = kLongestLine;
  while (kept > 0 && kept < line.size() && ContinuesCharacter(line[kept])) --kept;
  line = line.substr(0, kept);
  return line.substr(0, line.find_last_not_of(kWhiteSpace) + 1);
}

Tokens SplitTokens(std::string_view line) {
  Tokens tokens;
  while (tokens.size() < kMostTokens) {
    const std::size_t start = line.find_first_not_of(kWhiteSpace);
    if (start == std::string_view::npos) break;
    const char first = line[start];
    const bool quoted = first == '\'' || first == '"';
    line.remove_prefix(quoted ? start + 1 : start);
    tokens.push_back(TakeUntil(line, quoted ? line.find(first) : line.find_first_of(kWhiteSpace)));
  }
  return tokens;
}

std::int32_t ReadNumber(std::string_view token) {
  using Limits = std::numeric_limits<std::int32_t>;
  constexpr int kDecimal = 10;
  const long long number = std::strtoll(std::string(token).c_str(), nullptr, kDecimal);
  return static_cast<std::int32_t>(std::clamp<long long>(number, Limits::min(), Limits::max()));
}

EntryOptions ReadOptions(std::span<const std::string_view> tokens) {
  EntryOptions options;
  for (const std::string_view token : tokens) {
    for (const auto& [word, option] : kOptionWords) {
      if (EqualIgnoringCase(token, word)) options.*option = true;
    }
  }
  return options;
}

class ScriptReader {
 public:
  explicit ScriptReader(InstallScript& script) : script_(script) {}

  void ReadCommand(const Tokens& tokens) {
    const auto is = [&](std::string_view command, std::size_t neededTokens) {
      return tokens.size() >= neededTokens && EqualIgnoringCase(tokens[0], command);
    };
    if (is("DISK", 2)) disk_ = script_.FindOrAddDisk(tokens[1], tokens.size() > 2 ? tokens[2] : "");
    if (is("SECT", 2)) section_ = script_.FindOrAddSection(tokens[1]);
    if (is("COPY", 5)) ReadEntry(EntryKind::Copy, tokens);
    if (is("APPEND", 5)) ReadEntry(EntryKind::Append, tokens);
    if (is("MAKEDIR", 4)) ReadEntry(EntryKind::MakeDirectory, tokens);
  }

 private:
  void ReadEntry(EntryKind kind, const Tokens& tokens) {
    FileEntry& entry = script_.AddEntry(disk_, section_);
    entry.kind = kind;
    entry.enabled = section_ == InstallScript::kDefaultIndex;
    auto next = tokens.begin() + 1;
    entry.destination = *next++;
    if (kind != EntryKind::MakeDirectory) entry.source = *next++;
    entry.size = ReadNumber(*next++);
    entry.weight = ReadNumber(*next++);
    entry.options = ReadOptions({next, tokens.end()});
  }

  InstallScript& script_;
  int disk_ = InstallScript::kDefaultIndex;
  int section_ = InstallScript::kDefaultIndex;
};

}  // namespace

void ReadScript(std::string_view text, InstallScript& script) {
  ScriptReader reader(script);
  while (!text.empty()) reader.ReadCommand(SplitTokens(TakeLine(text)));
}

}  // namespace vtdsetup
