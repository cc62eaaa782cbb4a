#pragma once

#include <string_view>

#include "setup/engine/install_script.h"

namespace vtdsetup {

// Adds what the text says to the script, whose header gives the syntax.
void ReadScript(std::string_view text, InstallScript& script);

}  // namespace vtdsetup
