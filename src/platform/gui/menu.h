#pragma once

#include <string>
#include <string_view>

#include "platform/gui/event.h"
#include "platform/gui/id.h"

namespace platform {

// The task window and each document have a menu state of their own. The bar shows the front
// document's, and sends it the commands; without a document, the task window's. Tags that name no
// item are ignored.
void EnableMenuItem(Window window, Id tag, bool enable);
void CheckMenuItem(Window window, Id tag, bool check);
void SetMenuText(Window window, Id tag, std::string_view text);

bool IsMenuItemEnabled(Window window, Id tag);
bool IsMenuItemChecked(Window window, Id tag);
std::string GetMenuText(Window window, Id tag);

}  // namespace platform
