/*
 * Holds events back and dispatches them later, one per posted call. PostLater starts the chain of
 * calls only on an empty queue, so there is never a second one.
 */
#include "setup/setup_app.h"

namespace vtdsetup {

void SetupApp::PostLater(platform::Window window, const platform::Event& event) {
  if (deferred_.empty()) AwaitIdle();
  deferred_.push_back({window, event});
}

void SetupApp::AwaitIdle() {
  platform::PostCall([this] {
    if (OnIdle()) AwaitIdle();
  });
}

bool SetupApp::OnIdle() {
  if (deferred_.empty()) return false;
  // Copied into the call, as the queue entry is gone by the time it runs.
  platform::PostCall(
      [post = deferred_.front()] { platform::DispatchEvent(post.window, post.event); });
  deferred_.pop_front();
  return !deferred_.empty();
}

}  // namespace vtdsetup
