#include "platform/system/command_text.h"

namespace platform {
namespace {

constexpr char kQuote = '"';

struct ListSyntax {
  char separator;
  std::string_view needQuotes;
};

constexpr ListSyntax kArguments{',', "\",()[]"};
constexpr ListSyntax kWords{' ', "\" "};

std::string Quoted(std::string_view text) {
  std::string quoted(1, kQuote);
  for (const char c : text) quoted.append(c == kQuote ? 2 : 1, c);
  return quoted + kQuote;
}

std::string FormatList(const std::vector<std::string>& items, const ListSyntax& syntax) {
  std::string list;
  for (const std::string& item : items) {
    if (!list.empty()) list += syntax.separator;
    const bool plain = !item.empty() && item.find_first_of(syntax.needQuotes) == std::string::npos;
    list += plain ? item : Quoted(item);
  }
  return list;
}

// These two take the item off the front of `text`.
std::optional<std::string> TakeQuoted(std::string_view& text) {
  std::string item;
  while (text.starts_with(kQuote)) {
    const std::size_t close = text.find(kQuote, 1);
    if (close == std::string_view::npos) return std::nullopt;
    item += text.substr(1, close - 1);
    text.remove_prefix(close + 1);
    if (text.starts_with(kQuote)) item += kQuote;
  }
  return item;
}

std::string TakePlain(std::string_view& text, const ListSyntax& syntax) {
  std::string item(text.substr(0, text.find_first_of(syntax.needQuotes)));
  text.remove_prefix(item.size());
  return item;
}

std::optional<std::vector<std::string>> ParseList(std::string_view text, const ListSyntax& syntax) {
  std::vector<std::string> items;
  for (;; text.remove_prefix(1)) {
    const auto item = text.starts_with(kQuote) ? TakeQuoted(text) : TakePlain(text, syntax);
    if (!item) return std::nullopt;
    items.push_back(*item);
    if (text.empty()) return items;
    if (text.front() != syntax.separator) return std::nullopt;
  }
}

}  // namespace

std::string FormatCommand(const CommandCall& call) {
  return '[' + call.verb + '(' + FormatList(call.arguments, kArguments) + ")]";
}

std::optional<CommandCall> ParseCommand(std::string_view text) {
  constexpr std::string_view kEnd = ")]";
  const std::size_t open = text.find('(');
  if (!text.starts_with('[') || !text.ends_with(kEnd) || open == std::string_view::npos) {
    return std::nullopt;
  }
  text.remove_suffix(kEnd.size());
  const auto arguments = ParseList(text.substr(open + 1), kArguments);
  if (!arguments) return std::nullopt;
  return CommandCall{std::string(text.substr(1, open - 1)), *arguments};
}

std::string FormatCommandLine(const std::vector<std::string>& words) {
  return FormatList(words, kWords);
}

std::optional<std::vector<std::string>> ParseCommandLine(std::string_view text) {
  return ParseList(text, kWords);
}

}  // namespace platform
