/*
 * Ties each control class name to a factory for its C++ type, so that the platform can build the
 * right control from a name.
 */
#include <memory>

#include "platform/gui/application.h"
#include "resources/dialogs/bars.h"
#include "resources/strings.h"
#include "wind/custom_control.h"
#include "wind/drag_source_control.h"
#include "wind/shelf_control.h"
#include "wind/status_bar_control.h"
#include "wind/tool_button.h"

namespace varnolt {
namespace {

constexpr int kRegistrationAssertion = 409;

// The factory captures nothing: the type comes from the template argument alone, and the caller
// owns the control it returns.
template <typename ControlClass>
void Register(std::string_view className) {
  const bool registered = platform::RegisterControlClass(
      className, [](platform::Window window) { return std::make_unique<ControlClass>(window); });
  platform::Assert(!registered, kRegistrationAssertion,
                   ResourceText(StringId::CannotRegisterWindowClass));
}

}  // namespace

// A new kind of control needs its own line here, with a constructor that takes just the window.
void RegisterCustomClasses() {
  Register<ToolButton>(control_class::kToolButton);
  Register<ShelfControl>(control_class::kShelfGrid);
  Register<StatusBarControl>(control_class::kStatusBar);
  Register<DragSourceControl>(control_class::kDragSource);
  Register<GenericControl>(control_class::kGeneric);
}

}  // namespace varnolt
