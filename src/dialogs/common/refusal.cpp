#include "dialogs/common/refusal.h"

#include "platform/gui/application.h"
#include "resources/strings.h"
#include "views/app_services.h"

namespace varnolt {

bool Refuse(std::string_view message) {
  platform::Beep();
  TheApp().SetStatusText(message, true);
  return false;
}

bool Refuse(StringId message) { return Refuse(ResourceText(message)); }

bool Refuse(std::string_view message, const Control& field) {
  Refuse(message);
  PutCaretAtStart(field);
  return false;
}

bool Refuse(StringId message, const Control& field) { return Refuse(ResourceText(message), field); }

void PutCaretAtStart(const Control& field) { Control(field).SelectItemText(0, 0); }

}  // namespace varnolt
