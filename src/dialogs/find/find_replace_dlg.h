#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "dialogs/find/reference_finder.h"
#include "framework/data_dlg_win.h"
#include "resources/dialogs/elements.h"

namespace varnolt {

// Finds the references to an element or a named group in a view, and points them at another. Each
// replacement is an undo step. OK leaves the view as the last find left it; Quit puts it back.
class FindReplaceDlg : public DataDlgWin {
 public:
  explicit FindReplaceDlg(ViewPort& view) : DataDlgWin(DialogId::FindReplace), view_(view) {}

 private:
  static constexpr std::size_t kLongestText = 80;
  static constexpr int kElementScope = static_cast<int>(NodeCategory::Element);
  static constexpr int kNamedGroupScope = static_cast<int>(NodeCategory::NamedGroup);

  void Init() override;
  void OnClose() override;
  void Command(int id) override;
  void End(EndCode code) override;

  void MoveAside();

  // Each of these reports its own failure.
  bool CheckFindText();
  bool CheckReplaceText();
  void FindNext();
  bool Replace();
  bool ReplaceCurrent();
  void ReplaceAll();
  void ReplaceFromHere(const ElementNode* definition);

  NodeCategory Scope() const { return static_cast<NodeCategory>(scope_.Value()); }
  const ElementNode* SoughtDefinition() const;
  bool CanReplaceCurrent() const;

  ViewPort& view_;
  std::optional<ReferenceFinder> finder_;
  bool replacingAll_ = false;

  StringValue find_{Values(), kLongestText};
  StringValue replace_{Values(), kLongestText};
  IntValue scope_{Values(), kElementScope, kNamedGroupScope, kElementScope};
  TextBinding findField_{find_, find_item::kFindText};
  TextBinding replaceField_{replace_, find_item::kReplaceText};
  ButtonBinding elements_{scope_, find_item::kElements, kElementScope};
  ButtonBinding namedGroups_{scope_, find_item::kNamedGroups, kNamedGroupScope};
};

// An ASCII letter or "%", followed by letters, digits, "." or "-".
bool IsValidFindName(std::string_view text);

}  // namespace varnolt
