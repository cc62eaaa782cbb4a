/*
 * Runs the main window that lies behind the setup pages, and starts setup from it. Create stores
 * the window, selects the pictures and posts OnStartSetup; that call lasts as long as setup does
 * and then closes the window. Painting lays the tiles first and the centerpiece over them, until
 * Destroy releases both.
 */
#include "setup/setup_wnd.h"

#include "platform/gui/application.h"
#include "setup/base/variables.h"
#include "setup/setup_flow.h"

namespace vtdsetup {

void SetupWnd::Run() {
  platform::Run({.baseName = "vtdsetup",
                 .appName = "Setup",
                 .title = "Setup",
                 .icon = PictureOf(PictureId::ProgramIcon),
                 .style = {.maximized = true},
                 .clientRect = platform::GetClientRect(platform::ScreenWindow()),
                 .documentArea = false},
                [this](platform::Window window, const platform::Event& event) {
                  OnEvent(window, event);
                  return 0L;
                });
}

void SetupWnd::OnEvent(platform::Window window, const platform::Event& event) {
  using enum platform::EventType;
  switch (event.type) {
    case Create: return OnCreate(window);
    // Repaints the whole window, because the centerpiece moves when the size changes.
    case Size: return platform::InvalidateRect(window);
    case Update: return OnPaint(event.area);
    case Close: return platform::CloseWindow(window);
    case Quit: return event.query ? platform::QuitOk() : platform::CloseWindow(window);
    case Destroy: return OnDestroy();
    default: return;
  }
}

void SetupWnd::OnCreate(platform::Window window) {
  window_ = window;
  tile_.SelectBitmap(PictureId::BackgroundTile);
  centerpiece_.SelectBitmap(PictureId::Centerpiece);
  // Posted so that the Create event is finished before RunSetup goes into its modal pages. The
  // window may have closed in between, hence the check.
  platform::PostCall([this, window] {
    if (platform::IsOpen(window)) OnStartSetup();
  });
}

void SetupWnd::OnStartSetup() {
  // Lives through the whole run, since the pages and the flow hold pointers or references to it.
  VarTable variables;
  SetBuiltInVariables(variables);
  RunSetup(variables, window_);
  platform::CloseWindow(window_);
}

void SetupWnd::OnPaint(const platform::Rect& area) const {
  platform::Canvas& canvas = platform::CanvasOf(window_);
  const platform::Rect client = platform::GetClientRect(window_);
  tile_.DrawTiled(canvas, client, area);
  centerpiece_.DrawCentered(canvas, client);
}

void SetupWnd::OnDestroy() {
  centerpiece_.Release();
  tile_.Release();
}

}  // namespace vtdsetup
