/*
 * Runs the two print dialogs by template id, without a dialog class of their own, and checks their
 * layout and the texts of their controls.
 */
#include "framework/res_dlg_win.h"
#include "resources/dialogs/print.h"
#include "support/app/app_test.h"
#include "support/app/dialog_check.h"

namespace varnolt {
namespace {

using PrintTemplatesTest = AppTest;

TEST_F(PrintTemplatesTest, PrintReportOffersARangeOfPages) {
  driver.OnDialog([](DialogDriver& dialog) {
    EXPECT_TRUE(IsWellMade(dialog));
    EXPECT_EQ(dialog.Text(print_item::kPages), "&Pages");
    dialog.Ok();
  });
  EXPECT_EQ(RunDialog(DialogId::PrintReport), EndCode::Ok);
}

TEST_F(PrintTemplatesTest, PrintModelHasAButtonUnderTheNumberOfEachMode) {
  driver.OnDialog([](DialogDriver& dialog) {
    // A mode's number doubles as the id of its button, which is what the cast relies on.
    // Renumbering one side alone would make the lookup miss its button.
    const auto textOf = [&](TreePrintMode mode) { return dialog.Text(static_cast<int>(mode)); };
    EXPECT_TRUE(IsWellMade(dialog));
    EXPECT_EQ(textOf(TreePrintMode::Screen), "&Screen");
    EXPECT_EQ(textOf(TreePrintMode::OnePage), "All On One &Page ");
    EXPECT_EQ(textOf(TreePrintMode::Tiled), "All: &Tiled Print");
    EXPECT_EQ(textOf(TreePrintMode::TileLayout), "P&rint Tile Layout Page");
    dialog.Ok();
  });
  EXPECT_EQ(RunDialog(DialogId::PrintModel), EndCode::Ok);
}

}  // namespace
}  // namespace varnolt
