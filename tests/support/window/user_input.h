#pragma once

#include <string_view>

#include <QPoint>
#include <QWidget>

#include "support/window/driver.h"

// The hands of the driver: input that enters Qt where a display's would. Points are on the screen.

namespace platform::user {

void Settle();

// The widget behind a window; fails the test and gives null for a closed one.
QWidget* WidgetOf(Window window);
QPoint OnScreen(const QWidget& widget, QPoint point);

// Keys go to the open popup, if there is one, else to the top-level window of `widget`.
void Press(QWidget& widget, KeyStroke stroke);
void Type(QWidget& widget, std::string_view text);

// These go to the top-level window of `widget`, or to the one in which the button went down.
void Move(QWidget& widget, QPoint point, Held held);
void Down(QWidget& widget, QPoint point, Held held, bool secondClick = false);
void Up(QWidget& widget, QPoint point, Held held);
void Click(QWidget& widget, QPoint point, Held held = {});
void DoubleClick(QWidget& widget, QPoint point, Held held = {});
// Lets go of all buttons where the pointer is.
void LetGo(Held held = {});
void Wheel(QWidget& widget, int notches, Held held);
QPoint Pointer();

void Scroll(Window window, ScrollBar bar, ScrollAction action, int position);
void ClickCloseBox(Window window);

}  // namespace platform::user
