/*
 * Provides what views and dialogs ask of the application: status messages, the register of child
 * windows, and copying and pasting subtrees. AddChildWin files a window under viewPorts_ or
 * otherWindows_, and RemoveChildWin takes it out again; both then bring the shelf into line.
 */
#include "app/app_win.h"
#include "app/window_progress.h"
#include "views/tree/model_view_port.h"

namespace varnolt {

void AppWin::SetStatus(StringId message, bool highlight) {
  // None leaves the present text standing.
  if (message != StringId::None) SetStatusText(LoadResourceString(message), highlight);
}

void AppWin::SetStatusText(std::string_view text, bool highlight) {
  if (statusBar_) statusBar_->Message(text, highlight);
}

// Levels other than these two are passed over in silence.
void AppWin::ShowRedefinitionNotice(RedefinitionNotice level, bool highlight) {
  if (level == RedefinitionNotice::ContentDropped) {
    SetStatus(StringId::RedefinitionsIgnored, highlight);
  } else if (level == RedefinitionNotice::DefinitionRefused) {
    SetStatus(StringId::AttemptedRedefinitionIgnored, highlight);
  }
}

void AppWin::AddChildWin(DocScreenWin& window) {
  auto* view = dynamic_cast<ModelViewPort*>(&window);
  if (!view) return otherWindows_.Append(&window);
  viewPorts_.Append(view);
  // Menus depend on whether there is a view at all, so a second one changes nothing here.
  if (viewPorts_.size() == 1) UpdateMenus(this);
  SyncShelfToViewPort();
}

void AppWin::RemoveChildWin(DocScreenWin& window) {
  // The cast gives null for a window that is no tree view. One of the two removals finds nothing,
  // since a window is added to one list only.
  viewPorts_.Remove(dynamic_cast<ModelViewPort*>(&window));
  otherWindows_.Remove(&window);
  if (!HasViewPort()) UpdateMenus(this);
  SyncShelfToViewPort();
}

// Null for a report or the shelf, by which BeginDrag and DragOver tell a tree view from other
// windows.
ModelViewPort* AppWin::ViewOf(platform::Window window) const {
  return viewPorts_.FindIf([&](const ModelViewPort* view) { return view->GetWindow() == window; });
}

// Null without a shelf, so the caller has to test the result.
std::unique_ptr<ShadowNode> AppWin::NewShelfItem() {
  return shelf_ ? shelf_->MakeDefaultItem() : nullptr;
}

CopyResult AppWin::CopySubtree(const ShadowNode& item) {
  DiscardClipboardModel();
  WindowProgress progress(platform::GetFrontWindow(), StatusBar());
  return SubtreeClipboard::Copy(item, &progress);
}

PastedSubtree AppWin::PasteSubtree(bool caseSensitive) {
  DiscardClipboardModel();
  WindowProgress progress(platform::GetFrontWindow(), StatusBar());
  return clipboard_.Paste(&progress, caseSensitive);
}

}  // namespace varnolt
