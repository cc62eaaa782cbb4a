#pragma once

#include "platform/gui/event.h"

namespace platform {

void KillTimersOf(Window window);

}  // namespace platform
