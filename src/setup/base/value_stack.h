#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace vtdsetup {

// A stack of 32-bit values. It grows and shrinks by whole blocks, so no value is ever moved.
class ValueStack {
 public:
  static constexpr std::size_t kSmallestBlock = 10;

  // `blockSize` counts entries, and is raised to kSmallestBlock.
  explicit ValueStack(std::size_t blockSize = kSmallestBlock);
  ValueStack(const ValueStack&) = delete;
  ValueStack& operator=(const ValueStack&) = delete;
  ~ValueStack() { Clear(); }

  void Push(std::uint32_t value);
  // Nothing when the stack is empty.
  std::optional<std::uint32_t> Pop();
  void Clear();

 private:
  // Never empty.
  struct Block {
    std::vector<std::uint32_t> values;
    std::unique_ptr<Block> previous;
  };

  void AddBlock();
  void DropBlock();

  std::size_t blockSize_;
  std::unique_ptr<Block> top_;
};

}  // namespace vtdsetup
