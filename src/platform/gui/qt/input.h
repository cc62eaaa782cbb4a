#pragma once

#include <QKeyEvent>

#include "platform/gui/keys.h"

namespace platform {

bool IsMouseEvent(const QEvent& event);

// Key::None for a key that we have no name for.
KeyStroke StrokeOf(const QKeyEvent& event);
// The key and modifiers that give the stroke.
QKeyCombination ToQt(KeyStroke stroke);

// From now on, sends mouse events to the trapping window and the task window's keys to the front
// document.
void RouteInput();

}  // namespace platform
