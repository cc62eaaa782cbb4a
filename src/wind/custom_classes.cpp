#include <memory>

#include "platform/gui/application.h"
#include "resources/strings.h"
#include "wind/custom_control.h"
#include "wind/drag_source_control.h"
#include "wind/shelf_control.h"
#include "wind/status_bar_control.h"
#include "wind/tool_button.h"

namespace varnolt {
namespace {

constexpr int kRegistrationAssertion = 409;

template <typename ControlClass>
void Register() {
  const bool registered = platform::RegisterControlClass(
      ControlClass::kClassName,
      [](platform::Window window) { return std::make_unique<ControlClass>(window); });
  platform::Assert(!registered, kRegistrationAssertion,
                   ResourceText(StringId::CannotRegisterWindowClass));
}

}  // namespace

void RegisterCustomClasses() {
  Register<ToolButton>();
  Register<ShelfControl>();
  Register<StatusBarControl>();
  Register<DragSourceControl>();
  Register<GenericControl>();
}

}  // namespace varnolt
