#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace platform {

// The desktop's clipboard, open for as long as the object lives. It carries bytes in formats that
// the program names itself.
class Clipboard {
 public:
  Clipboard();
  Clipboard(const Clipboard&) = delete;
  Clipboard& operator=(const Clipboard&) = delete;
  ~Clipboard();

  static bool Has(std::string_view format);

  // False when another object had it open already; Put and Get then fail.
  bool IsOpen() const { return open_; }
  // Replaces whatever the clipboard held.
  bool Put(std::string_view format, std::span<const std::uint8_t> bytes) const;
  std::optional<std::vector<std::uint8_t>> Get(std::string_view format) const;

 private:
  bool open_;
};

// Calls `changed` whenever any program has changed what the clipboard holds, until the task window
// has been closed.
void WatchClipboard(std::function<void()> changed);

}  // namespace platform
