#pragma once

#include <cstddef>

#include "framework/data_dlg_win.h"
#include "resources/dialogs/preferences.h"
#include "views/layout/tree_style.h"
#include "views/prefs.h"

namespace varnolt {

// Edits a copy of ThePrefs, which replaces them on OK. The tree colours are changed in place, and
// put back on Cancel. The caller brings the windows up to date.
class PrefsDlg : public DataDlgWin {
 public:
  PrefsDlg() : DataDlgWin(DialogId::Preferences) {}

 private:
  static constexpr int kLargestTextSize = 99;
  static constexpr std::size_t kLongestMargin = 10;

  void Init() override;
  void Command(int id) override;
  bool Validate() override;
  void End(EndCode code) override;

  void ShowChoices();

  PrefsRecord prefs_ = ThePrefs;
  TreeColorTable colorsBefore_ = ScreenTreeColors();

  IntValue minTextSize_{Values(), 1, kLargestTextSize, prefs_.minTextSize};
  IntValue maxTextSize_{Values(), 1, kLargestTextSize, prefs_.maxTextSize};
  StringValue topMargin_{Values(), kLongestMargin};
  StringValue leftMargin_{Values(), kLongestMargin};
  NumberBinding minTextSizeField_{minTextSize_, prefs_item::kMinTextSize};
  NumberBinding maxTextSizeField_{maxTextSize_, prefs_item::kMaxTextSize};
  TextBinding topMarginField_{topMargin_, prefs_item::kTopMargin};
  TextBinding leftMarginField_{leftMargin_, prefs_item::kLeftMargin};
};

}  // namespace varnolt
