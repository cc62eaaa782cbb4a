#include "framework/window_lifetime.h"

#include <algorithm>
#include <vector>

namespace varnolt {
namespace {

// Never destroyed: a window's destructor must not run after the platform layer has gone.
std::vector<std::shared_ptr<BaseWin>>& LiveWindowBlocks() {
  static auto* blocks = new std::vector<std::shared_ptr<BaseWin>>;
  return *blocks;
}

}  // namespace

void WindowAllocator::Adopt(std::shared_ptr<BaseWin> window) {
  window->self_ = window;
  LiveWindowBlocks().push_back(std::move(window));
}

void WindowAllocator::Release(const BaseWin& window) {
  auto& blocks = LiveWindowBlocks();
  const auto found = std::ranges::find(blocks, &window, &std::shared_ptr<BaseWin>::get);
  if (found == blocks.end()) return;
  // The destructor may close other windows, so it runs only once the list is in order again.
  const std::shared_ptr<BaseWin> released = std::move(*found);
  blocks.erase(found);
}

std::size_t WindowAllocator::LiveCount() { return LiveWindowBlocks().size(); }

}  // namespace varnolt
