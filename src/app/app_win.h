#pragma once

#include <memory>
#include <optional>

#include "app/drop_regions.h"
#include "app/shelf_win.h"
#include "app/status_bar_win.h"
#include "app/subtree_clipboard.h"
#include "dialogs/program_dialogs.h"
#include "framework/frame_task_win.h"
#include "model/samples/sample_models.h"
#include "views/app_services.h"

namespace varnolt {

class ModelViewPort;

// The application object: the frame with its bars, the registry of document windows, the commands
// that no document handles, and the go-between of drags and the clipboard.
class AppWin final : public FrameTaskWin, public AppServices, public ShelfHost {
 public:
  // File > New opens no model while this many document windows are open.
  static constexpr int kWindowLimit = 9;

  AppWin(int argc, char** argv);
  ~AppWin() override;

  // ---- Start and end (app_win.cpp)

  // Shows the splash and the frame, and returns once the frame has been closed.
  void Start();

  void OnCreate() override;
  void OnTimer(TimerId timer) override;
  void OnSize(int width, int height) override;
  void OnClose() override;
  bool OnQuit(bool query) override;

  // ---- Commands and menus (app_commands.cpp)

  void OnCommand(MenuItem item, Modifiers modifiers) override;
  void UpdateMenus(BaseWin* window) override;
  void SyncShelfToViewPort() override;
  void SetShelfMode(bool horizontal);
  void ViewPortFocusChanged(ViewPort& view, bool gained) override;
  // Opens a further view. The model's last view deletes it.
  ModelViewPort& OpenView(Model& model);

  // ---- Services (app_services.cpp)

  // Null before start-up has made them, and after the end has begun.
  StatusBarWin* StatusBar() const { return statusBar_.Get(); }
  ShelfWin* Shelf() const { return shelf_.Get(); }

  void SetStatus(StringId message, bool highlight) override;
  void SetStatusText(std::string_view text, bool highlight) override;
  void ShowRedefinitionNotice(RedefinitionNotice level, bool highlight) override;

  void AddChildWin(DocScreenWin& window) override;
  void RemoveChildWin(DocScreenWin& window) override;
  // The most recently focused first.
  const PtrList<ModelViewPort>& ViewPorts() const { return viewPorts_; }
  bool HasViewPort() const override { return !viewPorts_.IsEmpty(); }
  int DocWindowCount() const { return static_cast<int>(viewPorts_.size() + otherWindows_.size()); }
  // Null unless the front window is a tree view.
  ModelViewPort* FrontView() const { return ViewOf(platform::GetFrontWindow()); }

  bool SaveModelToFile(Model& /*model*/) override { return false; }
  varnolt::Database* Database() const override { return nullptr; }
  std::unique_ptr<ShadowNode> NewShelfItem() override;

  CopyResult CopySubtree(const ShadowNode& item) override;
  PastedSubtree PasteSubtree(bool caseSensitive) override;
  bool CanPaste() const override { return SubtreeClipboard::CanPaste(); }
  void FreeClipboardModel() override { clipboard_.Free(); }
  // Before a copy or a paste: drops whatever the last one left behind.
  void DiscardClipboardModel() { FreeClipboardModel(); }

  // ---- Drags (app_drags.cpp)

  void BeginDrag(ShadowNode& item, Model* source, bool move) override;
  CursorId DragOver(Point screenPoint) override;
  bool Drop(bool accepted, Model* source) override;

 private:
  struct Drag {
    ShadowNode* item = nullptr;
    bool move = false;
    const DropRegionNode* leaf = nullptr;  // under the pointer
    StringId message = StringId::None;     // the refusal that the status line shows
  };

  void DockStatusBar();
  void DockShelf();
  void OpenSample(SampleModel sample);
  static std::unique_ptr<Model> NewModel();
  static void IntroductionPages();

  void Dispatch(Command command);
  void NewDocument();
  void CloseFrontWindow();
  void Replay(void (UndoJournal::*step)());
  bool LatchOnShelf(Command command);
  void SuitShelfTo(const ViewPort& view);

  // The commands that open a dialog (app_dialog_commands.cpp)
  void RunDialogCommand(Command command);
  void EditPreferences();
  void ApplyPreferences();
  void ChooseTreeColors();

  // Report windows (app_reports.cpp)
  void OpenReport(const ModelViewPort& view);
  void RefreshReports();

  ModelViewPort* ViewOf(platform::Window window) const;

  void ShowRefusal(StringId message);
  static bool DropOnView(ModelViewPort& view, const ShadowNode& item);

  PtrList<ModelViewPort> viewPorts_;
  PtrList<DocScreenWin> otherWindows_;
  WindowRef<StatusBarWin> statusBar_;
  WindowRef<ShelfWin> shelf_;
  SubtreeClipboard clipboard_;
  ProgramDialogs dialogs_;

  Drag drag_;
  unsigned dragSerial_ = 0;
  std::optional<DropRegionTree> dropRegions_;

  int untitledCounter_ = 0;
  bool horizontalTrees_ = true;
  bool startingUp_ = true;
  bool ending_ = false;
};

// Null while there is none.
inline AppWin* TheAppWin = nullptr;

// The program. Returns its exit code.
int Main(int argc, char** argv);

}  // namespace varnolt
