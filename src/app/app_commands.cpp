/*
 * Carries out the frame's menu commands and keeps the menus and the shelf in step with the
 * windows. OnCommand offers a command to the shelf first and then to Dispatch, which passes on
 * what it does not know to RunDialogCommand. The order of viewPorts_ is shared state:
 * ViewPortFocusChanged moves the view with the focus to the head, and SyncShelfToViewPort reads it
 * from there.
 */
#include <array>

#include "app/app_win.h"
#include "app/splash_window.h"
#include "model/foundation/format.h"
#include "views/prefs.h"
#include "views/tree/edit_menu.h"
#include "views/tree/model_view_port.h"

namespace varnolt {
namespace {

using platform::HelpCommand;

constexpr int kProceduresTopic = 3;
constexpr int kCommandsTopic = 4;
constexpr int kKeyboardTopic = 5;

// UpdateMenus switches these on and off together. The lambda keeps the enumerators' short names
// out of the namespace and lets the array count its own entries.
constexpr std::array kCommandsThatNeedATree = [] {
  using enum Command;
  return std::array{
      Undo,      Redo,       Cut,           Copy,           InsertRight,         InsertLeft,
      InsertUp,  InsertDown, Choose,        Remove,         EditElement,         AttributeList,
      EditModel, Insertions, Substitutions, DataTypes,      OpenAnotherViewPort, ZoomIn,
      FullView,  FitSubtree, TrackSelected, HorizontalTree, VerticalTree,        Expand,
      ExpandAll, Contract,   ShowPath,      HideStructure,  PopulateUndefined,   FindReplace,
      Reports};
}();

bool IsReport(const BaseWin* window) { return window && window->ClassName() == "ReportWindow"; }

}  // namespace

void AppWin::OnCommand(MenuItem item, Modifiers /*modifiers*/) {
  DestroySplash();
  if (!LatchOnShelf(item.Tag())) Dispatch(item.Tag());
  // The command may have opened the first view or closed the last one.
  UpdateMenus(this);
}

void AppWin::Dispatch(Command command) {
  ModelViewPort* view = FrontView();
  switch (command) {
    case Command::New: NewDocument(); break;
    case Command::CloseWindow: CloseFrontWindow(); break;
    case Command::Exit: OnClose(); break;

    case Command::Undo: Replay(&UndoJournal::Undo); break;
    case Command::Redo: Replay(&UndoJournal::Redo); break;

    case Command::OpenAnotherViewPort:
      if (view) OpenView(view->Model());
      break;
    case Command::HorizontalTree: SetShelfMode(true); break;
    case Command::VerticalTree: SetShelfMode(false); break;

    case Command::HelpCurrent:
    case Command::HelpCommands: ShowHelp(HelpCommand::Context, kCommandsTopic); break;
    case Command::HelpContents: ShowHelp(HelpCommand::Index); break;
    case Command::HelpKeyboard: ShowHelp(HelpCommand::Context, kKeyboardTopic); break;
    case Command::HelpProcedures: ShowHelp(HelpCommand::Context, kProceduresTopic); break;
    case Command::HelpUsingHelp: ShowHelp(HelpCommand::HelpOnHelp); break;
    default: RunDialogCommand(command); break;
  }
}

void AppWin::NewDocument() {
  // Tested before anything is made, so that a refusal uses up no number for an untitled name.
  if (DocWindowCount() >= kWindowLimit) {
    ResDlgWin(DialogId::WindowLimit).Run();
    return;
  }
  std::unique_ptr<Model> model = NewModel();
  model->SetName(Format("%s - %d", ResourceText(StringId::Untitled), ++untitledCounter_));
  model->SetRoot(model->FindOrCreateElement(ResourceText(StringId::NewRootName))->Name());
  model->SetModified(false);
  model->SetSaveToFile(true);
  // NewModel hands the model over with its journal suspended. Resuming it after the name and root
  // are set keeps these steps out of the undo history.
  model->Journal().Resume();
  // The model is given up here, and nothing in this method deletes it afterwards.
  OpenView(*model.release());
}

ModelViewPort& AppWin::OpenView(Model& model) {
  auto& view = NewWindow<ModelViewPort>(*this, NextWindowRect(), model, model.FormatTitle());
  // Callers need the window at once: OpenSample takes its handle right after the return.
  view.CreateNow();
  return view;
}

void AppWin::CloseFrontWindow() {
  if (BaseWin* front = FromWindow(platform::GetFrontWindow())) front->SendClose();
}

// Undo and Redo differ only in the journal method passed as `step`. Without a front view the
// status bar says so and no journal is touched.
void AppWin::Replay(void (UndoJournal::*step)()) {
  ModelViewPort* view = FrontView();
  if (!view) return SetStatus(StringId::NoModelAvailable, true);
  (view->Model().Journal().*step)();
}

bool AppWin::LatchOnShelf(Command command) {
  const std::optional<NodeKind> kind = LatchedKindOf(command);
  if (kind && shelf_) {
    shelf_->LatchType(*kind);
    SyncShelfToViewPort();
  }
  // True even if there is no shelf, so a latching command never goes on to Dispatch.
  return kind.has_value();
}

void AppWin::UpdateMenus(BaseWin* window) {
  // Without a view the frame's own menu is the one updated, whatever window was passed.
  const BaseWin& owner = window && HasViewPort() ? *window : *this;
  // A report has no tree to edit, so it disables the tree commands even while views are open.
  // CloseWindow depends on the views alone.
  const bool editable = HasViewPort() && !IsReport(window);
  MenuItem(owner, Command::CloseWindow).Enable(HasViewPort());
  for (const Command command : kCommandsThatNeedATree) MenuItem(owner, command).Enable(editable);

  // There is one shelf for all windows, so it follows the front one whoever asks.
  if (shelf_) shelf_->Enable(HasViewPort() && !IsReport(FromWindow(platform::GetFrontWindow())));
}

void AppWin::SetShelfMode(bool horizontal) {
  horizontalTrees_ = horizontal;
  if (shelf_) shelf_->SetOrientationGlyphs(horizontal);
}

void AppWin::SuitShelfTo(const ViewPort& view) {
  // An orientation other than vertical counts as horizontal.
  SetShelfMode(view.Orientation() != ViewType::VerticalTree);
}

void AppWin::SyncShelfToViewPort() {
  if (!shelf_ || !HasViewPort()) return;
  UpdateObjectMenuChecks(shelf_->OccurrenceKind(), shelf_->ObjectKind(), *viewPorts_.First());
}

void AppWin::ViewPortFocusChanged(ViewPort& view, bool gained) {
  if (gained) {
    // Null as the predecessor means the head of the list. This has to precede the sync below,
    // which takes the first view as the current one.
    viewPorts_.MoveAfter(ViewOf(view.GetWindow()), nullptr);
    SuitShelfTo(view);
  }
  SyncShelfToViewPort();
}

}  // namespace varnolt
