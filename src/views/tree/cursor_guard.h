/*
 * Changes a window's cursor for as long as the guard lives: the constructor notes the present one,
 * and the destructor sets it again.
 */
#pragma once

#include "framework/platform_types.h"
#include "platform/gui/window.h"
#include "resources/pictures.h"

namespace varnolt {

// Lends a window other cursors, and gives it its own back.
class CursorGuard {
 public:
  explicit CursorGuard(platform::Window window)
      : window_(window), saved_(platform::GetCursor(window)) {}
  // A copy would restore the cursor when it dies, even while the first guard still lends.
  CursorGuard(const CursorGuard&) = delete;
  CursorGuard& operator=(const CursorGuard&) = delete;
  ~CursorGuard() { platform::SetCursor(window_, saved_); }

  CursorId Shown() const { return shown_; }
  void Show(CursorId id) {
    if (id == shown_) return;
    shown_ = id;
    platform::SetCursor(window_, ToPlatform(id));
  }

 private:
  platform::Window window_;
  platform::Cursor saved_;
  CursorId shown_ = CursorId::None;
};

}  // namespace varnolt
