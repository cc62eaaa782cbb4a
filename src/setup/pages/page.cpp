/*
 * Opens a page's window and turns its events into calls that derived classes override. Creating
 * the window runs OnInitDialog, which places it, expands its texts and ends in InitControls;
 * buttons arrive through OnCommand, and a close request counts as Cancel. window_ is set by the
 * Create event, so controls can be reached only from then on.
 */
#include "setup/pages/page.h"

#include "platform/gui/control.h"
#include "platform/gui/window.h"
#include "setup/pages/setup_dialog.h"

namespace vtdsetup {

Page::~Page() { platform::CloseWindow(window_); }

void Page::SetItemText(int id, std::string_view text) const { platform::SetTitle(Item(id), text); }

void Page::Open(const platform::DialogTemplate& page, platform::Modality modality) {
  platform::CreateDialog(page, modality,
                         [this](platform::Window window, const platform::Event& event) {
                           OnEvent(window, event);
                           return 0L;
                         });
}

platform::Window Page::Item(int id) const { return platform::GetControl(window_, id); }

void Page::OnEvent(platform::Window window, const platform::Event& event) {
  switch (event.type) {
    // Stored first, because all that OnInitDialog does goes through window_.
    case platform::EventType::Create: window_ = window; return OnInitDialog();
    case platform::EventType::Control: return OnCommand(event.id);
    case platform::EventType::Close: return OnCancel();
    default: return;
  }
}

void Page::OnInitDialog() {
  platform::MoveWindow(window_, PagePlace(platform::GetClientRect(window_).GetSize(),
                                          platform::GetClientRect(platform::ScreenWindow())));
  if (variables_) {
    for (const platform::Window control : platform::GetControls(window_)) {
      const std::string text = platform::GetTitle(control);
      if (!text.empty()) platform::SetTitle(control, ExpandVariables(variables_, text));
    }
  }
  // Comes last, so that text set by InitControls, such as the path of a PathDialog, is shown as it
  // is and not expanded again.
  InitControls();
}

void Page::OnCommand(int id) {
  switch (id) {
    case control::kCancel: return OnCancel();
    case control::kExit: return OnExit();
    case control::kHelp: return OnHelp();
    default: return;
  }
}

void Page::OnHelp() {
  if (help_ != PageId::None) RunPage(help_, variables_);
}

// On a desktop 1600 wide and 1000 high from (0, 0), a page of 400 by 300 gets left (1600 - 400) /
// 2 = 600 and top 400 - 150 = 250.
platform::Rect PagePlace(platform::Size page, const platform::Rect& desktop) {
  const int left = (desktop.left + desktop.right - page.width) >> 1;
  const int top = (3 * desktop.top + 2 * desktop.bottom) / 5 - page.height / 2;
  return platform::Rect::At({left, top}, page);
}

}  // namespace vtdsetup
