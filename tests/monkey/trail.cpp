/*
 * Turns each note into one line of at most 162 bytes, the kind and the line break included, and
 * sends it with a single unbuffered write.
 */
#include "monkey/trail.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>

namespace varnolt {
namespace {

constexpr std::size_t kLongestLine = 160;

}  // namespace

void Trail::Action(std::string_view what) {
  Write(kAction, std::to_string(++actions_) + ' ' + std::string(what));
}

void Trail::Write(Kind kind, std::string_view text) const {
  std::string line = static_cast<char>(kind) + std::string(text.substr(0, kLongestLine));
  // A line break in typed text would split one note into two.
  std::ranges::replace(line, '\n', '|');
  line += '\n';
  // Without a keeper nobody would end a hang.
  if (write(pipe_, line.data(), line.size()) < 0) std::_Exit(EXIT_FAILURE);
}

}  // namespace varnolt
