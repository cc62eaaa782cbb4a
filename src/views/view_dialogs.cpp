/*
 * Keeps a borrowed pointer, which must not be null when TheViewDialogs is called.
 */
#include "views/view_dialogs.h"

namespace varnolt {
namespace {

ViewDialogs* installedDialogs = nullptr;

}  // namespace

ViewDialogs& TheViewDialogs() { return *installedDialogs; }

void SetViewDialogs(ViewDialogs* dialogs) { installedDialogs = dialogs; }

}  // namespace varnolt
