/*
 * Picks the dialog from what the node stands for, looking beneath an occurrence indicator for
 * references and connectors, and passes on the node itself so that those dialogs can also set the
 * occurrence.
 */
#include "dialogs/elements/choose_for_selection.h"

#include "dialogs/elements/change_terminal_dlg.h"
#include "dialogs/elements/choose_connector_dlg.h"
#include "dialogs/elements/choose_element_dlg.h"
#include "platform/gui/application.h"
#include "views/app_services.h"

namespace varnolt {
namespace {

void ChangeTerminal(Model& model, ModelNode& terminal) {
  if (ChangeTerminalDlg::HasAlternative(terminal)) {
    RunDialog<ChangeTerminalDlg>(model, terminal);
  } else {
    TheApp().SetStatus(StringId::TerminalIsFixed, true);
  }
}

}  // namespace

void ChooseForSelection(Model& model, ModelNode& node) {
  const ModelNode& content = SkipOccurrence(node);
  if (content.Definition()) {
    RunDialog<ChooseElementDlg>(model, node);
  } else if (content.Category() == NodeCategory::Connector) {
    RunDialog<ChooseConnectorDlg>(model, node);
  } else if (node.Category() == NodeCategory::Terminal ||
             node.Category() == NodeCategory::DeclaredContent) {
    // Reached only when the terminal itself is selected; one beneath an occurrence indicator gets
    // a beep instead.
    ChangeTerminal(model, node);
  } else {
    platform::Beep();
    // An occurrence indicator gets one beep, any other node two.
    if (!node.IsOccurrence()) platform::Beep();
  }
}

}  // namespace varnolt
