#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/system/open_file.h"

namespace platform {

// Reads a file that is LZ-compressed in the SZDD format as a stream of its expanded bytes. Any
// other file passes through unchanged. The file must outlive the reader.
class ExpandingReader {
 public:
  // Fails when the file cannot be read, or was compressed by an unknown method.
  static std::optional<ExpandingReader> Start(File& file);

  // As File::Read. Compressed data that ends before its stated size is an error.
  std::optional<std::size_t> Read(std::span<char> buffer);

 private:
  static constexpr std::size_t kHistorySize = 4096;

  explicit ExpandingReader(File& file);
  bool FillInput();
  std::optional<std::uint8_t> NextInput();
  std::optional<std::size_t> PassThrough(std::span<char> buffer);
  std::optional<std::size_t> Expand(std::span<char> buffer);
  bool ReadItem();

  File* file_;
  std::string input_;
  std::size_t inputUsed_ = 0;
  bool compressed_ = false;
  std::uint32_t bytesLeft_ = 0;

  // The bytes put out last, in a ring. Every item is a run to be copied out of it.
  std::array<char, kHistorySize> history_;
  std::size_t historyEnd_;
  std::size_t runStart_ = 0;
  std::size_t runLength_ = 0;
  // One bit for each of the next items, lowest first: set for a literal byte.
  unsigned itemKinds_ = 0;
  int itemKindsLeft_ = 0;
};

}  // namespace platform
