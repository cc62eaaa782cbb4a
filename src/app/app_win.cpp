/*
 * Builds the application's frame, runs it and takes it down. Main creates the AppWin, and Start
 * shows the splash and enters the task. OnCreate then sets the preferences, docks the bars, opens
 * the samples and shows the introduction, while startingUp_ keeps a change of size from removing
 * the splash. The Exit command and a request to quit both end in OnClose, which does its work
 * once.
 */
#include "app/app_win.h"

#include <array>
#include <optional>

#include "app/splash_window.h"
#include "app/window_progress.h"
#include "platform/gui/clipboard.h"
#include "resources/menus.h"
#include "views/layout/tree_style.h"
#include "views/prefs.h"
#include "views/tree/model_view_port.h"
#include "wind/custom_control.h"

namespace varnolt {
namespace {

constexpr int kSplashMilliseconds = 5000;
constexpr int kPlainSpacing = 100;
constexpr Point kItemGaps(20, 20);

// Reads maximizeFrame before OnCreate resets the preferences, which is why the reset has to carry
// that field over.
platform::TaskConfig FrameConfig() {
  const std::string title = LoadResourceString(StringId::AppTitle).Str();
  return {.baseName = LoadResourceString(StringId::BaseName).Str(),
          .appName = title,
          .title = title,
          .menuBar = MainMenuBar(),
          .icon = PictureSvg(PictureId::ProgramIcon),
          .style = {.maximized = ThePrefs.maximizeFrame}};
}

void SetDefaultOptions() {
  // The two frame fields are read before the assignment takes place, and the other preferences
  // fall back to their defaults. Omissions and spacing are kept elsewhere and so need calls of
  // their own.
  ThePrefs = {.maximizeFrame = ThePrefs.maximizeFrame, .lastFrameRect = ThePrefs.lastFrameRect};
  SetDefaultOmissions(ThePrefs.DefaultOmissions());
  SetTreeSpacing(kPlainSpacing, TreeSpacing::NodeHeight);
  SetTreeSpacing(kPlainSpacing, TreeSpacing::ConnectorSize);
  SetTreeSpacingPoint(kItemGaps);
}

// Opens where the page before it stood.
class IntroductionPage : public ResDlgWin {
 public:
  // `place` belongs to the caller and outlives the page, which is how the position passes from one
  // page to the next. The first page finds it empty and stays where it was put.
  IntroductionPage(DialogId id, std::optional<platform::Rect>& place)
      : ResDlgWin(id), place_(place) {}

 private:
  void Init() override {
    if (place_) platform::MoveWindow(GetWindow(), *place_);
  }
  void End(EndCode /*code*/) override {
    // Noted whatever the end code, while the window still exists.
    place_ = platform::TranslateRect(GetWindow(), platform::ScreenWindow(),
                                     platform::GetClientRect(GetWindow()));
  }

  std::optional<platform::Rect>& place_;
};

}  // namespace

int Main(int argc, char** argv) {
  // Declared first, so that it is still there when the AppWin is destroyed.
  const platform::Application application(argc, argv);
  AppWin(argc, argv).Start();
  return 0;
}

AppWin::AppWin(int argc, char** argv) : FrameTaskWin(argc, argv, FrameConfig()) {
  // Other code reaches the application through these two, so they are set before the frame starts
  // and cleared after its views have gone.
  TheAppWin = this;
  SetAppServices(this);
}

AppWin::~AppWin() {
  AbandonWindow();  // first: the views that close with it still call on the application
  DestroySplash();
  SetAppServices(nullptr);
  TheAppWin = nullptr;
}

void AppWin::Start() {
  RegisterCustomClasses();
  // If the splash cannot be shown, the task is not entered and Main returns.
  if (ShowSplash()) Run();
}

void AppWin::OnCreate() {
  SetBackground(PictureId::Background);
  SetTimer(kSplashMilliseconds);
  // Has to come before DockShelf, which reads largeShelf, and before NewModel, which reads
  // caseSensitive.
  SetDefaultOptions();
  DockStatusBar();
  DockShelf();
  UpdateMenus(this);
  // Another running copy may fill the clipboard while the front view stays the same.
  platform::WatchClipboard([this] {
    if (ModelViewPort* view = FrontView()) view->UpdateEditMenu(view->SelectedNode());
  });

  for (const SampleModel sample : SampleModelTable) OpenSample(sample);
  platform::TileDocuments();
  IntroductionPages();
  // Reached when the user has left the introduction. The splash timer may have cleared the flag
  // before that.
  startingUp_ = false;
}

void AppWin::DockStatusBar() {
  statusBar_ = &NewWindow<StatusBarWin>();
  statusBar_->Run();
  DockBar(*statusBar_, DockEdge::Bottom);
}

void AppWin::DockShelf() {
  shelf_ = ThePrefs.largeShelf ? &NewWindow<ShelfWin>(*this, DialogId::LargeShelf,
                                                      ShelfWin::kLargeColumns, ShelfWin::kLargeRows)
                               : &NewWindow<ShelfWin>(*this, DialogId::SmallShelf, 0, 0);
  shelf_->Run();
  DockBar(*shelf_, DockEdge::Top);
  // horizontalTrees_ outlives a shelf, so a replacement shows the same orientation as the one
  // before it.
  shelf_->SetOrientationGlyphs(horizontalTrees_);
}

std::unique_ptr<Model> AppWin::NewModel() {
  auto model = std::make_unique<Model>();
  model->SetCaseSensitive(ThePrefs.caseSensitive);
  // The caller must resume the journal when the model is ready, or later edits would not be
  // recorded.
  model->Journal().SuspendAndClear();
  return model;
}

void AppWin::OpenSample(SampleModel sample) {
  Model& model = *NewModel().release();
  // The view is opened on the still empty model because the progress display needs its window.
  // ResetToCurrent then makes it show what was read.
  ModelViewPort& view = OpenView(model);

  WindowProgress progress(view.GetWindow(), StatusBar());
  const bool clean = LoadSampleStream(model, sample, &progress).Clean();
  // A model with errors stays open, with the message highlighted.
  SetStatus(clean ? StringId::ModelRead : StringId::ModelHasErrors, !clean);
  // Reading counts as a change, so the flag is cleared afterwards. The journal resumes after that,
  // so the user cannot undo the reading itself.
  model.SetModified(false);
  view.ResetToCurrent();
  model.Journal().Resume();

  UpdateMenus(&view);
  view.SendCommand(Command::ExpandAll);
  // Pending events are handled here so that this view can be painted before the next sample is
  // read.
  platform::ProcessEvents(platform::UserInput::Wait);
}

void AppWin::IntroductionPages() {
  constexpr std::array kPages{DialogId::IntroductionFirst, DialogId::IntroductionSecond,
                              DialogId::IntroductionThird};
  std::size_t page = 0;
  std::optional<platform::Rect> place;
  // The pages go round, 0, 1, 2 and 0 again, until one ends with Cancel.
  while (RunDialog<IntroductionPage>(kPages[page], place) != EndCode::Cancel)
    page = (page + 1) % kPages.size();
}

void AppWin::OnTimer(TimerId timer) {
  DestroySplash();
  startingUp_ = false;
  // The timer would otherwise fire again every five seconds.
  platform::KillTimer(timer);
}

void AppWin::OnSize(int /*width*/, int /*height*/) {
  platform::ArrangeIcons();
  if (!startingUp_) DestroySplash();
  // The stored rectangle is that of the normal frame, so an icon's or a maximized size must not
  // replace it.
  if (!platform::IsIconized(GetWindow()) && !platform::IsMaximized(GetWindow())) {
    ThePrefs.lastFrameRect = GetOuterRect();
  }
}

void AppWin::OnClose() {
  // Events handled further down, or the closing dialog, may bring another request to close, which
  // returns here at once.
  if (std::exchange(ending_, true)) return;
  if (statusBar_) statusBar_->EndDialog(EndCode::Ok);
  if (shelf_) shelf_->EndDialog(EndCode::Ok);
  // The drag points to a leaf inside dropRegions_, so it is cleared before the tree goes.
  drag_ = {};
  dropRegions_.reset();
  ShowHelp(platform::HelpCommand::Quit);
  platform::ProcessEvents(platform::UserInput::Wait);
  ResDlgWin(DialogId::Closing).Run();
  Close();
}

bool AppWin::OnQuit(bool /*query*/) {
  // Waits for the whole shutdown and then agrees to quit, whether or not this was just a query.
  OnClose();
  return true;
}

}  // namespace varnolt
