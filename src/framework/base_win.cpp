/*
 * Supplies the default behaviour of window objects: closing, page scrolling, timers and made-up
 * events. Most calls go to window_, which SetWindow can redirect, while the destructor deals with
 * bound_, the window whose events arrive here. Derived classes override the event operations they
 * need.
 */
#include "framework/base_win.h"

#include <algorithm>

#include "platform/gui/canvas.h"
#include "platform/gui/window.h"

namespace varnolt {
namespace {

// So much of the old page stays in sight after a page step.
constexpr int kPageOverlap = 2;

void ScrollByPage(platform::Window window, platform::ScrollBar bar, ScrollAction action) {
  const int proportion = platform::GetScrollProportion(window, bar);
  const platform::ScrollRange range = platform::GetScrollRange(window, bar);
  const int position = platform::GetScrollPos(window, bar);
  // With a range of 0 to 100 and a proportion of 20, a page is 18: from 50 it goes up to 32 or
  // down to 68. From 75, down stops at 80, where the last page is in full view.
  const int page = proportion - kPageOverlap;
  if (action == ScrollAction::PageUp) {
    platform::SetScrollPos(window, bar, std::max(position - page, range.min));
  } else if (action == ScrollAction::PageDown) {
    platform::SetScrollPos(window, bar, std::min(position + page, range.max - proportion));
  }
}

}  // namespace

BaseWin::~BaseWin() { AbandonWindow(); }

void BaseWin::AbandonWindow() {
  // Read before Unbind cuts the tie. Closing comes last, so that the destroy event no longer
  // reaches an object under destruction. window_ would not do here, as it may stand for a printer
  // page.
  const platform::Window open = bound_;
  Unbind();
  if (open) platform::CloseWindow(open);
}

Rect BaseWin::GetOuterRect() const { return FromPlatform(platform::GetOuterRect(GetWindow())); }

Rect BaseWin::GetClientRect() const { return FromPlatform(platform::GetClientRect(GetWindow())); }

void BaseWin::ApplyFont(const Font& font) {
  platform::CanvasOf(GetWindow()).SetFont(font);
  platform::SetMenuFont(GetWindow(), font);
}

TimerId BaseWin::SetTimer(int milliseconds) {
  return platform::SetTimer(GetWindow(), milliseconds);
}

long BaseWin::DispatchEvent(const platform::Event& event) {
  return platform::DispatchEvent(window_, event);
}

void BaseWin::SendCommand(Command tag) {
  DispatchEvent({.type = platform::EventType::Command, .id = static_cast<int>(tag)});
}

void BaseWin::SendClose() { DispatchEvent({.type = platform::EventType::Close}); }

bool BaseWin::OnQuit(bool query) {
  // A mere query must leave the window open, since another window may still refuse.
  if (!query) Close();
  return true;
}

void BaseWin::OnVScroll(ScrollInfo scroll) {
  ScrollByPage(GetWindow(), platform::ScrollBar::Vertical, scroll.action);
}

void BaseWin::OnHScroll(ScrollInfo scroll) {
  ScrollByPage(GetWindow(), platform::ScrollBar::Horizontal, scroll.action);
}

}  // namespace varnolt
