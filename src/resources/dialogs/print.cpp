/*
 * Lays out the dialogs for printing a report and a model, which share a page range and a button
 * row with Print Setup at the left.
 */
#include "resources/dialogs/print.h"

#include "resources/dialogs/common.h"
#include "resources/template_family.h"

namespace varnolt {
namespace {

using namespace platform;
using namespace platform::templates;
using namespace print_item;

// The caller supplies the caption so that its mnemonic can vary. Print Report uses P for Pages,
// but in Print Model "All On One Page" already has P, so there it is G.
DialogItem RangeGroup(std::string pagesText) {
  return Group("Print Range", Radio(kAll, "&All"),
               Row(Radio(kPages, std::move(pagesText)), Gap(),
                   Field("From:", NumberEdit(kFromPage)), Field("To:", NumberEdit(kToPage))));
}

DialogItem PrintButtons() { return ClosingButtons(Button(kPrintSetup, "Print Setup...")); }

DialogTemplate PrintReport() {
  return Dialog(DialogId::PrintReport, "Print Report",
                Column(RangeGroup("&Pages"), PrintButtons()));
}

DialogTemplate PrintModel() {
  return Dialog(
      DialogId::PrintModel, "Print Model",
      Column(
          Group("Print", Radio(kScreen, "&Screen"), Radio(kOnePage, "All On One &Page "),
                Radio(kTiled, "All: &Tiled Print"), Radio(kTileLayout, "P&rint Tile Layout Page")),
          Row(Field("&Text Pointsi&ze:", NumberEdit(kTextSize)), Spacer()), RangeGroup("Pa&ges"),
          PrintButtons()));
}

const DialogFamily kFamily{PrintReport, PrintModel};

}  // namespace
}  // namespace varnolt
