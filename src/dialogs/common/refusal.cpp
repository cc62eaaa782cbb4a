/*
 * Reports a refusal in the status line, with or without a beep and a move of the caret. The
 * overloads for a StringId fetch its text and pass it on, and they all end in
 * RefuseQuietly(message), the source of the false result.
 */
#include "dialogs/common/refusal.h"

#include "platform/gui/application.h"
#include "resources/strings.h"
#include "views/app_services.h"

namespace varnolt {

bool Refuse(std::string_view message) {
  platform::Beep();
  return RefuseQuietly(message);
}

bool Refuse(StringId message) { return Refuse(ResourceText(message)); }

bool Refuse(std::string_view message, const Control& field) {
  platform::Beep();
  return RefuseQuietly(message, field);
}

bool Refuse(StringId message, const Control& field) { return Refuse(ResourceText(message), field); }

bool RefuseQuietly(std::string_view message) {
  TheApp().SetStatusText(message, true);
  return false;
}

bool RefuseQuietly(StringId message) { return RefuseQuietly(ResourceText(message)); }

bool RefuseQuietly(std::string_view message, const Control& field) {
  PutCaretAtStart(field);
  return RefuseQuietly(message);
}

bool RefuseQuietly(StringId message, const Control& field) {
  return RefuseQuietly(ResourceText(message), field);
}

// An empty range at 0 selects no text.
void PutCaretAtStart(const Control& field) { Control(field).SelectItemText(0, 0); }

}  // namespace varnolt
