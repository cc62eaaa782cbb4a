#pragma once

#include <memory>
#include <variant>

#include "platform/gui/dialog_template.h"
#include "platform/gui/window.h"

namespace varnolt {

// What a window, a dialog or a control is made from. A control's place is in pixels.
struct WindowDef {
  std::variant<platform::WindowShape, platform::DialogTemplate, platform::DialogItem> content;
};

// Definitions cannot be copied: this reports an assertion and returns null.
std::shared_ptr<const WindowDef> CopyWindowDef(const WindowDef& definition);

// Null when there is no definition, or one of another kind.
template <typename Content>
const Content* ContentOf(const WindowDef* definition) {
  return definition ? std::get_if<Content>(&definition->content) : nullptr;
}

}  // namespace varnolt
