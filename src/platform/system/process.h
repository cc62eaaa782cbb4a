#pragma once

#include <string>

namespace platform {

// Starts the program at `path`, without arguments and without a shell, and does not wait for it.
// It lives on when the caller ends.
bool StartProgram(std::string path);

}  // namespace platform
