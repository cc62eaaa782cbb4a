#pragma once

#include <variant>

#include "framework/frame_task_win.h"
#include "framework/screen_win.h"
#include "framework/window_lifetime.h"

namespace varnolt {

// A document window. It is constructed first and created later, so that the create event reaches
// the whole object. Its controller hears of its coming and going, and gets the commands it leaves.
//
//   NewWindow<ReportWindow>(frame, frame.NextWindowRect(), ...).CreateNow();
class DocScreenWin : public ScreenWin {
 public:
  // An empty rectangle has the window placed.
  DocScreenWin(FrameTaskWin& controller, const Rect& clientRect, std::string_view title,
               const platform::WindowStyle& style = {}, PictureId icon = PictureId::None,
               OwnerValue owner = 0);
  DocScreenWin(FrameTaskWin& controller, int templateId, OwnerValue owner = 0);
  // A second object for a window that exists, which is given the other's font. It gets no events,
  // so its maker owns it.
  DocScreenWin(const DocScreenWin& other, platform::Window window);

  FrameTaskWin& Controller() const { return controller_; }

  // Makes the window, the first time it is called.
  void CreateNow();

  void OnCreate() override;
  void OnDestroy() override;
  void OnFont(const Font& font, FontPart part) override;
  void OnCommand(MenuItem item, Modifiers modifiers) override;

 private:
  // Nothing once the window has been made, or else its template's id or its description.
  using DocCreationRecord = std::variant<std::monostate, int, platform::WindowShape>;

  FrameTaskWin& controller_;
  DocCreationRecord creation_;
};

}  // namespace varnolt
