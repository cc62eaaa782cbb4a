// The application's commands that open a dialog, and what follows from each.

#include "app/app_win.h"
#include "dialogs/about/about_dlg.h"
#include "dialogs/attributes/att_list_dlg.h"
#include "dialogs/data_types/data_types_dlg.h"
#include "dialogs/model/model_dlg.h"
#include "dialogs/preferences/component_color_dlg.h"
#include "dialogs/preferences/prefs_dlg.h"
#include "views/prefs.h"
#include "views/tree/model_view_port.h"

namespace varnolt {
namespace {

void EditModel(Model& model) {
  // Other views hear of the change from the root down, and after Cancel there is nothing to tell
  // them.
  if (RunDialog<ModelDlg>(model) == EndCode::Ok) {
    model.NotifyViews(model.RootElement(), ModelChange::NodeChanged);
  }
}

// The element that the selection is or refers to, looking through an occurrence; or null.
ElementNode* SelectedElement(const ViewPort& view) {
  ModelNode* node = view.SelectedNode() ? view.SelectedNode()->ModelNode() : nullptr;
  if (node && node->IsOccurrence()) node = node->FirstChild();
  // Without a selection, or with an occurrence that has no child, the node is null here and so is
  // the result.
  return node && node->Category() == NodeCategory::Element ? node->Definition() : nullptr;
}

// Needs a view and a selected element. If either is lacking, the status bar names what is missing
// and no dialog opens.
void EditAttributeList(const ViewPort* view) {
  if (!view) return TheApp().SetStatus(StringId::NoModelAvailable, true);
  ElementNode* element = SelectedElement(*view);
  if (!element) return TheApp().SetStatus(StringId::SelectAnElement, true);
  RunDialog<AttListDlg>(view->Model(), *element);
}

}  // namespace

// Receives what Dispatch does not handle, so an unknown command has to pass without effect. The
// model, report and data type commands do nothing without a front view.
void AppWin::RunDialogCommand(Command command) {
  ModelViewPort* view = FrontView();
  switch (command) {
    case Command::EditModel:
      if (view) EditModel(view->Model());
      break;
    case Command::Reports:
      if (view) OpenReport(*view);
      break;
    case Command::AttributeList: EditAttributeList(view); break;
    case Command::DataTypes:
      if (view) RunDialog<DataTypesDlg>(view->Model(), Database());
      break;
    case Command::Preferences: EditPreferences(); break;
    case Command::TreeColors: ChooseTreeColors(); break;
    case Command::About:
      RunDialog<AboutDlg>();
      IntroductionPages();
      break;
    default: break;
  }
}

void AppWin::EditPreferences() {
  if (RunDialog<PrefsDlg>() == EndCode::Ok) return ApplyPreferences();
  // A view may have been painted in colours that Cancel has taken back.
  for (ModelViewPort* view : viewPorts_) view->InvalidateAll();
}

void AppWin::ApplyPreferences() {
  // The omissions are set before the views are laid out again, so that the new layout can take
  // them into account.
  SetDefaultOmissions(ThePrefs.DefaultOmissions());
  for (ModelViewPort* view : viewPorts_) {
    // The labels are measured anew first, or the layout would work with sizes from the old
    // preferences.
    view->ComputeLabelMetrics();
    view->Relayout(/*scrollToSelection=*/false);
  }
  // Reports are not in viewPorts_, so the loop above has passed them by.
  RefreshReports();

  // The shelf is replaced only if its size has changed: with a small shelf docked and largeShelf
  // now set, false differs from true. The old one is ended before DockShelf points shelf_ at its
  // successor, whose menu checks must then be set from the current view.
  if (shelf_ && (shelf_->TemplateId() == DialogId::LargeShelf) != ThePrefs.largeShelf) {
    shelf_->EndDialog(EndCode::Ok);
    DockShelf();
    SyncShelfToViewPort();
  }
  // Done last, so that a shelf just docked also takes on the front view's orientation.
  if (const ModelViewPort* view = FrontView()) SuitShelfTo(*view);
}

void AppWin::ChooseTreeColors() {
  if (!ComponentColorDlg::Run()) return;
  for (ModelViewPort* view : viewPorts_) view->Relayout(/*scrollToSelection=*/false);
}

}  // namespace varnolt
