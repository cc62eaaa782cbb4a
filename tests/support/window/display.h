#pragma once

namespace platform {

// Connects this process to a display for good: an off-screen one, unless QT_QPA_PLATFORM names
// another.
void ConnectTestDisplay();

}  // namespace platform
