#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <utility>

#include "framework/base_win.h"

// Who owns a window object, and how to outlive one safely.
//
// An object made by NewWindow belongs to its window: it is deleted after the destroy event, as soon
// as no handler of its own is on the stack and no WindowGuard holds it. Any other object (one on
// the stack, say) is only unbound by that event and is destroyed by its owner.
//
// From the destroy event on, no event reaches the object and its calls on the window do nothing.

namespace varnolt {

// The one owner of the window objects that outlive the function which makes them.
class WindowAllocator {
 public:
  static void Adopt(std::shared_ptr<BaseWin> window);
  // Does nothing for an object that it does not own, or no longer.
  static void Release(const BaseWin& window);
  static std::size_t LiveCount();
};

//   NewWindow<ReportWindow>(frame, rect, model).CreateNow();
template <std::derived_from<BaseWin> Window, typename... Arguments>
Window& NewWindow(Arguments&&... arguments) {
  auto window = std::make_shared<Window>(std::forward<Arguments>(arguments)...);
  WindowAllocator::Adopt(window);
  return *window;
}

// Keeps a window object from being deleted across a call that lets events through, and tells
// afterwards whether its window closed meanwhile. Inside the object's own handlers this is done
// already: there, ask IsGone() of the object itself.
//
//   const WindowGuard guard(view);
//   RunDialog<ModelDlg>(view);
//   if (guard.IsGone()) return;
class WindowGuard {
 public:
  explicit WindowGuard(const BaseWin& window) : hold_(window.self_.lock()), life_(window.life_) {}

  bool IsGone() const { return life_.expired(); }

 private:
  std::shared_ptr<BaseWin> hold_;
  std::weak_ptr<BaseWin::Life> life_;
};

// A pointer to a window object that turns null at the window's destroy event. For keeping.
template <typename Window>
class WindowRef {
 public:
  WindowRef() = default;
  WindowRef(Window* window) : window_(window) {
    if (window) life_ = static_cast<const BaseWin*>(window)->life_;
  }

  Window* Get() const { return life_.expired() ? nullptr : window_; }
  Window* operator->() const { return Get(); }
  Window& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }

 private:
  Window* window_ = nullptr;
  std::weak_ptr<BaseWin::Life> life_;
};

}  // namespace varnolt
