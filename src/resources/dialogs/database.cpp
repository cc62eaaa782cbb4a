#include "resources/dialogs/database.h"

#include "resources/dialogs/common.h"
#include "resources/template_family.h"

namespace varnolt {
namespace {

using namespace platform;
using namespace platform::templates;

DialogTemplate DbBrowse() {
  using namespace db_browse_item;
  constexpr int kRows = 12;
  // The dialog completes the caption with what it lists.
  return Dialog(DialogId::DbBrowse, "Browse Database ",
                Column(SideBySideLists("&Name", kNames, "&Title", kTitles, kScrollBar, kRows),
                       ClosingButtons()));
}

const DialogFamily kFamily{DbBrowse};

}  // namespace
}  // namespace varnolt
