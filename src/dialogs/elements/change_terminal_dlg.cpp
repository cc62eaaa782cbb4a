/*
 * Offers the terminal types that KindFits allows at the node's place and applies the chosen one
 * through the model on OK.
 */
#include "dialogs/elements/change_terminal_dlg.h"

#include <algorithm>

#include "model/tree/grammar.h"

namespace varnolt {

ChangeTerminalDlg::ChangeTerminalDlg(Model& model, ModelNode& terminal)
    : DataDlgWin(DialogId::ChooseTerminal), model_(model), terminal_(terminal) {}

bool ChangeTerminalDlg::HasAlternative(ModelNode& terminal) {
  return std::ranges::any_of(kTerminalButtons, [&terminal](KindButton button) {
    return button.kind != terminal.Kind() && KindFits(terminal, button.kind);
  });
}

void ChangeTerminalDlg::Init() {
  for (const auto [id, kind] : kTerminalButtons) {
    // The present kind stays enabled whatever KindFits says of it, as it is the initial choice.
    Item(id).Enable(kind == terminal_.Kind() || KindFits(terminal_, kind));
  }
}

void ChangeTerminalDlg::End(EndCode code) {
  if (code != EndCode::Ok || type_.Chosen() == terminal_.Kind()) return;
  if (!model_.ChangeNodeKind(&terminal_, type_.Chosen())) platform::Note("Cannot change type");
}

}  // namespace varnolt
