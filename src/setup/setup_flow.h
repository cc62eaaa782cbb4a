#pragma once

#include "platform/gui/event.h"
#include "setup/base/var_table.h"

namespace vtdsetup {

// Leads the user from the welcome to the start of the installed program, by the script that lies
// beside the setup program. Returns early once the frame has been closed.
void RunSetup(VarTable& variables, platform::Window frame);

}  // namespace vtdsetup
