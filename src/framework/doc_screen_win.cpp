/*
 * Puts off making a document window until its object is complete: a constructor only records a
 * template id or a shape, and CreateNow uses that record up. The create and destroy events, and
 * the commands that get as far as this class, then go to the controller, which must therefore
 * outlive the window.
 */
#include "framework/doc_screen_win.h"

#include <string>
#include <utility>

namespace varnolt {

DocScreenWin::DocScreenWin(FrameTaskWin& controller, const Rect& clientRect, std::string_view title,
                           const platform::WindowStyle& style, PictureId icon, OwnerValue owner)
    : controller_(controller),
      creation_(platform::WindowShape{std::string(title), ToPlatform(clientRect), style,
                                      PictureSvg(icon)}) {
  SetOwner(owner);
}

DocScreenWin::DocScreenWin(FrameTaskWin& controller, int templateId, OwnerValue owner)
    : controller_(controller), creation_(templateId) {
  SetOwner(owner);
}

DocScreenWin::DocScreenWin(const DocScreenWin& other, platform::Window window)
    : controller_(other.controller_) {
  SetOwner(other.Owner());
  if (other.IsCreated()) MarkCreated();
  // Must come before SetFont, which reaches the canvas through the window set here.
  SetWindow(window);
  SetFont(other.GetDrawTools().font);
}

void DocScreenWin::CreateNow() {
  // Emptied before the window is made, so a second call, even one from inside OnCreate, finds no
  // record and does nothing.
  const DocCreationRecord creation = std::exchange(creation_, {});
  if (const int* templateId = std::get_if<int>(&creation)) {
    CreateFromResource(*templateId, Owner());
  } else if (const auto* shape = std::get_if<platform::WindowShape>(&creation)) {
    Create(*shape, Owner());
  }
}

void DocScreenWin::OnCreate() { controller_.AddChildWin(*this); }

void DocScreenWin::OnDestroy() { controller_.RemoveChildWin(*this); }

void DocScreenWin::OnFont(const Font& font, FontPart part) {
  ScreenWin::OnFont(font, part);
  InvalidateAll();
}

void DocScreenWin::OnCommand(MenuItem item, Modifiers modifiers) {
  controller_.OnCommand(item, modifiers);
}

}  // namespace varnolt
