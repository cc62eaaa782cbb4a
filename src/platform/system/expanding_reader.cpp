#include "platform/system/expanding_reader.h"

#include <algorithm>
#include <climits>
#include <limits>
#include <string_view>

namespace platform {
namespace {

// The header: signature, method, the last letter of the file's name, expanded size (little-endian).
constexpr std::string_view kSignature = "SZDD\x88\xF0\x27\x33";
constexpr char kMethod = 'A';
constexpr std::size_t kSizeOffset = 10;
constexpr std::size_t kHeaderSize = 14;

constexpr std::size_t kInputBlockSize = 16384;
constexpr std::size_t kFirstHistoryEnd = 4080;
constexpr std::size_t kShortestRun = 3;
// A run's second byte holds the top bits of its start above its length.
constexpr int kRunLengthBits = 4;
constexpr unsigned kRunLengthMask = (1U << kRunLengthBits) - 1;

std::uint32_t ExpandedSize(std::string_view header) {
  // A header that is cut off promises more than the file can give.
  if (header.size() < kHeaderSize) return std::numeric_limits<std::uint32_t>::max();
  std::uint32_t size = 0;
  for (std::size_t i = kHeaderSize; i > kSizeOffset; --i) {
    size = size << CHAR_BIT | static_cast<std::uint8_t>(header[i - 1]);
  }
  return size;
}

}  // namespace

ExpandingReader::ExpandingReader(File& file) : file_(&file), historyEnd_(kFirstHistoryEnd) {
  history_.fill(' ');
}

std::optional<ExpandingReader> ExpandingReader::Start(File& file) {
  ExpandingReader reader(file);
  if (!reader.FillInput()) return std::nullopt;
  const std::string_view header = std::string_view(reader.input_).substr(0, kHeaderSize);
  if (!header.starts_with(kSignature)) return reader;
  if (header.size() > kSignature.size() && header[kSignature.size()] != kMethod) {
    return std::nullopt;
  }
  reader.compressed_ = true;
  reader.bytesLeft_ = ExpandedSize(header);
  reader.inputUsed_ = header.size();
  return reader;
}

std::optional<std::size_t> ExpandingReader::Read(std::span<char> buffer) {
  return compressed_ ? Expand(buffer) : PassThrough(buffer);
}

bool ExpandingReader::FillInput() {
  input_.resize(kInputBlockSize);
  const auto count = file_->Read(input_);
  input_.resize(count.value_or(0));
  inputUsed_ = 0;
  return count.has_value();
}

std::optional<std::uint8_t> ExpandingReader::NextInput() {
  if (inputUsed_ == input_.size() && (!FillInput() || input_.empty())) return std::nullopt;
  return input_[inputUsed_++];
}

std::optional<std::size_t> ExpandingReader::PassThrough(std::span<char> buffer) {
  const std::size_t held = input_.copy(buffer.data(), buffer.size(), inputUsed_);
  inputUsed_ += held;
  const auto count = file_->Read(buffer.subspan(held));
  if (!count) return std::nullopt;
  return held + *count;
}

std::optional<std::size_t> ExpandingReader::Expand(std::span<char> buffer) {
  const std::size_t count = std::min<std::size_t>(buffer.size(), bytesLeft_);
  for (char& byte : buffer.first(count)) {
    if (runLength_ == 0 && !ReadItem()) return std::nullopt;
    byte = history_[runStart_++ % kHistorySize];
    history_[historyEnd_++ % kHistorySize] = byte;
    --runLength_;
  }
  bytesLeft_ -= count;
  return count;
}

bool ExpandingReader::ReadItem() {
  if (itemKindsLeft_ == 0) {
    const auto kinds = NextInput();
    if (!kinds) return false;
    itemKinds_ = *kinds;
    itemKindsLeft_ = CHAR_BIT;
  }
  const bool literal = (itemKinds_ & 1) != 0;
  itemKinds_ >>= 1;
  --itemKindsLeft_;

  const auto first = NextInput();
  if (!first) return false;
  if (literal) {
    // It becomes a run of one, at the place where it is about to go anyway.
    history_[historyEnd_ % kHistorySize] = static_cast<char>(*first);
    runStart_ = historyEnd_;
    runLength_ = 1;
    return true;
  }
  const auto second = NextInput();
  if (!second) return false;
  runStart_ = (*second >> kRunLengthBits) << CHAR_BIT | *first;
  runLength_ = (*second & kRunLengthMask) + kShortestRun;
  return true;
}

}  // namespace platform
