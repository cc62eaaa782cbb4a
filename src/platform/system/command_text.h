#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The texts that one program sends another to have something done: "[Verb(first,second)]". An
// argument that would be misread stands in double quotes, with its own quotes doubled. The words of
// a command line, which may be such an argument, are quoted in the same way.

namespace platform {

struct CommandCall {
  std::string verb;
  std::vector<std::string> arguments;

  bool operator==(const CommandCall&) const = default;
};

std::string FormatCommand(const CommandCall& call);
std::optional<CommandCall> ParseCommand(std::string_view text);

std::string FormatCommandLine(const std::vector<std::string>& words);
std::optional<std::vector<std::string>> ParseCommandLine(std::string_view text);

}  // namespace platform
