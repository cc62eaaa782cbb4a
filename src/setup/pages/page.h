#pragma once

#include <string_view>

#include "platform/gui/dialog.h"
#include "setup/base/var_table.h"
#include "setup/resources/pages.h"

namespace vtdsetup {

// What the modal and the modeless pages share. A page is placed a little above the middle of the
// screen, and the references in its texts are expanded.
class Page {
 public:
  Page(const Page&) = delete;
  Page& operator=(const Page&) = delete;
  virtual ~Page();

  // May be null.
  const VarTable* GetVars() const { return variables_; }
  platform::Window GetWindow() const { return window_; }
  void SetItemText(int id, std::string_view text) const;

 protected:
  Page(PageId help, const VarTable* variables) : help_(help), variables_(variables) {}

  // For a modal page, returns once it has been closed.
  void Open(const platform::DialogTemplate& page, platform::Modality modality);
  // Null when the page has no such control.
  platform::Window Item(int id) const;

  virtual void InitControls() {}
  virtual void OnCommand(int id);
  // Button 2 and Esc.
  virtual void OnCancel() = 0;
  virtual void OnExit() = 0;
  void OnHelp();

 private:
  void OnEvent(platform::Window window, const platform::Event& event);
  void OnInitDialog();

  PageId help_;
  const VarTable* variables_;
  platform::Window window_;
};

// Centred from left to right, with its middle two fifths of the way down.
platform::Rect PagePlace(platform::Size page, const platform::Rect& desktop);

}  // namespace vtdsetup
