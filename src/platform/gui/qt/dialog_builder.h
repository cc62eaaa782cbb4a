#pragma once

#include <QWidget>

#include "platform/gui/dialog_template.h"
#include "platform/gui/event.h"

namespace platform {

// Makes the controls of `content` in the dialog's widget, and gives the widget its size and them
// their places. Returns the control that the template wants focused, if any.
Window BuildDialog(const DialogItem& content, bool resizable, Window dialog, QWidget& widget);

}  // namespace platform
