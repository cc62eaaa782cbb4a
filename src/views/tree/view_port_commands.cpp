/*
 * Carries out menu commands for the view and sets the menu marks to match its state. OnCommand
 * tries the editing commands, then the view commands, and leaves the rest to TreeWin. Full view
 * and the fitted subtree are rival ways to choose the visible area, so turning one on turns the
 * other off. Changes to either take effect through Relayout, while switching them off leaves the
 * zoom as it stands.
 */
#include "platform/gui/application.h"
#include "views/app_services.h"
#include "views/layout/view_tree.h"
#include "views/tree/edit_commands.h"
#include "views/tree/edit_menu.h"
#include "views/tree/view_port.h"
#include "views/view_dialogs.h"

namespace varnolt {

void ViewPort::OnCommand(MenuItem item, Modifiers modifiers) {
  const Command tag = item.Tag();
  // A command may delete the items that a half-finished gesture is working on, so the gesture ends
  // first.
  AbandonGesture();
  platform::ShowWaitCursor();

  const bool handled = RunEditCommand(tag) || RunViewCommand(tag);
  // The shelf's symbols follow the orientation.
  const bool concernsShelf = tag == Command::HorizontalTree || tag == Command::VerticalTree;
  if (!handled || concernsShelf) TreeWin::OnCommand(item, modifiers);
  // The command may have closed this window, after which its menus and mark must not be touched.
  if (IsGone()) return;

  TheApp().UpdateMenus(this);
  UpdateEditMenu(SelectedNode());
  MarkIfModified();
}

void ViewPort::UpdateEditMenu(const ViewNode* item) {
  if (!TheApp().HasViewPort()) return;
  UpdateItemCommands(item, Model(), *this);
  UpdatePasteCommands(TheApp().CanPaste(), *this);
  MenuItem(*this, Command::HorizontalTree).Check(Orientation() == ViewType::HorizontalTree);
  MenuItem(*this, Command::VerticalTree).Check(Orientation() == ViewType::VerticalTree);
  MenuItem(*this, Command::TrackSelected).Check(TrackSelected);
  MenuItem(*this, Command::FullView).Check(fullView_);
  MenuItem(*this, Command::FitSubtree).Check(static_cast<bool>(fitRoot_));
}

bool ViewPort::RunEditCommand(Command tag) {
  EditCommands edit(*this);
  switch (tag) {
    case Command::Cut: edit.Cut(); break;
    case Command::Copy: edit.Copy(); break;
    // Paste alone names no side, so it only asks for one in the status line. It still counts as
    // handled.
    case Command::Paste: TheApp().SetStatus(StringId::SpecifyPasteDirection, false); break;
    case Command::PasteRight: edit.Paste(Direction::Right); break;
    case Command::PasteLeft: edit.Paste(Direction::Left); break;
    case Command::PasteUp: edit.Paste(Direction::Up); break;
    case Command::PasteDown: edit.Paste(Direction::Down); break;
    case Command::InsertRight: edit.Insert(Direction::Right); break;
    case Command::InsertLeft: edit.Insert(Direction::Left); break;
    case Command::InsertUp: edit.Insert(Direction::Up); break;
    case Command::InsertDown: edit.Insert(Direction::Down); break;
    case Command::Choose: edit.Choose(); break;
    case Command::Remove: edit.Remove(); break;
    case Command::Delete: edit.Delete(); break;
    case Command::EditElement: edit.EditElement(); break;
    case Command::PopulateUndefined: edit.PopulateUndefined(); break;
    case Command::FindReplace: TheViewDialogs().FindReplace(*this); break;
    case Command::Substitutions: TheViewDialogs().EditSubstitutions(Model()); break;
    case Command::Insertions: TheViewDialogs().EditInsertions(Model()); break;
    default: return false;
  }
  return true;
}

bool ViewPort::RunViewCommand(Command tag) {
  switch (tag) {
    case Command::ZoomIn: BeginZoom(); break;
    case Command::ZoomToFullView: EnterFullView(); break;
    case Command::FullView: ToggleFullView(); break;
    case Command::FitSubtree: ToggleFitSubtree(); break;
    case Command::TrackSelected:
      // The setting is shared, so this switches tracking for all views, not just this one.
      TrackSelected = !TrackSelected;
      TrackSelection();
      break;
    case Command::HorizontalTree: SetOrientation(ViewType::HorizontalTree); break;
    case Command::VerticalTree: SetOrientation(ViewType::VerticalTree); break;
    case Command::Expand: ExpandSelection(ExpandMode::Expand); break;
    case Command::ExpandAll: ExpandSelection(ExpandMode::ExpandAll); break;
    case Command::Contract: ExpandSelection(ExpandMode::Contract); break;
    case Command::ShowPath: ShowPathToSelection(); break;
    case Command::HideStructure: HideSelectedStructure(); break;
    default: return false;
  }
  return true;
}

// Nothing else may choose what is visible once the user does.
void ViewPort::BeginZoom() {
  fullView_ = false;
  fitRoot_ = nullptr;
  // This too reaches every view. Left on, the next Relayout would scroll to the selection and lose
  // the area that the user picked.
  TrackSelected = false;
  StartZoomTracker();
}

void ViewPort::EnterFullView() {
  fullView_ = true;
  fitRoot_ = nullptr;
  Relayout(false);
}

void ViewPort::ToggleFullView() {
  fullView_ = !fullView_;
  // EnterFullView sets the flag again, drops the fitted subtree and lays out. Turning the mode off
  // needs no layout, as the visible area stays.
  if (fullView_) EnterFullView();
}

void ViewPort::ToggleFitSubtree() {
  // A second use gives up the fit, whatever is selected by then. With no selection there is
  // nothing to fit, and the method ends below.
  fitRoot_ = fitRoot_ ? nullptr : SelectedNode();
  if (!fitRoot_) return;
  // Fit looks at full view first and would ignore the subtree if this stayed on.
  fullView_ = false;
  Relayout(false);
}

void ViewPort::ExpandSelection(ExpandMode mode) {
  ViewNode* item = SelectedNode();
  // An ellipsis cannot be expanded all the way, but the other modes still go to ExpandNode.
  if (item && item->IsEllipsis() && mode == ExpandMode::ExpandAll) {
    platform::Beep();
  } else if (ExpandNode(item, mode)) {
    // ExpandNode leaves the layout to its caller, and none is needed when nothing changed.
    Relayout(true);
  }
}

void ViewPort::ShowPathToSelection() {
  ViewNode* item = SelectedNode();
  if (!item) return;
  item->ShowPath();
  SelectNode(item);
  // Passing true scrolls to the selection even when tracking is off.
  Relayout(true);
}

void ViewPort::HideSelectedStructure() {
  ViewNode* item = SelectedNode();
  // When HideStructure names no successor, the selection stays as it is.
  if (ViewNode* next = item ? HideStructure(*item) : nullptr) SelectNode(next);
  Relayout(false);
}

}  // namespace varnolt
