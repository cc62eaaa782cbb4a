/*
 * Keeps the values in a chain of blocks, newest on top. Push adds a block when the top one is
 * full, and Pop drops it once empty.
 */
#include "setup/base/value_stack.h"

#include <algorithm>
#include <utility>

namespace vtdsetup {

ValueStack::ValueStack(std::size_t blockSize) : blockSize_(std::max(blockSize, kSmallestBlock)) {}

void ValueStack::Push(std::uint32_t value) {
  if (!top_ || top_->values.size() == blockSize_) AddBlock();
  top_->values.push_back(value);
}

std::optional<std::uint32_t> ValueStack::Pop() {
  if (!top_) return std::nullopt;
  const std::uint32_t value = top_->values.back();
  top_->values.pop_back();
  if (top_->values.empty()) DropBlock();
  return value;
}

void ValueStack::Clear() {
  // One by one, since a long chain of destructors would overflow the call stack.
  while (top_) DropBlock();
}

void ValueStack::AddBlock() {
  top_ = std::make_unique<Block>(Block{.previous = std::move(top_)});
  // Reserving the full size keeps push_back from reallocating.
  top_->values.reserve(blockSize_);
}

// The older block is detached first, so only one is destroyed.
void ValueStack::DropBlock() { top_ = std::move(top_->previous); }

}  // namespace vtdsetup
