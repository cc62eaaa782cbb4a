/*
 * Checks which kinds and ranges the report dialog offers, which report opens from them and what
 * the dialog remembers. Each run starts from the memo view, with its script queued before the menu
 * command. Accepted choices pass from one run to the next through the global LastReportOptions.
 */
#include "dialogs/report/report_dlg.h"

#include "resources/dialogs/report.h"
#include "support/app/app_test.h"
#include "support/app/dialog_check.h"
#include "support/app/reports.h"

namespace varnolt {
namespace {

using namespace report_item;
using testing::ElementsAre;

class ReportDlgTest : public AppTest {
 protected:
  // Drops choices that an earlier test left in the global, since the first run of each test
  // expects the defaults.
  ReportDlgTest() { LastReportOptions = {}; }

  void Ask(platform::Driver::DialogScript script) {
    Activate(MemoView());
    driver.OnDialog(std::move(script));
    driver.PickMenu(Command::Reports);
  }
};

TEST_F(ReportDlgTest, ADoubleClickOpensEachKind) {
  const struct {
    std::string kind;
    std::string heading;
  } reports[] = {{"Elements / Named Groups", "Element / Named Group Cross Reference by Name"},
                 {"Attributes", "Attribute Cross Reference by Name"},
                 {"Elements and Attributes", "Element / Attribute by Name"},
                 {"Supplemental Objects", "Supplemental Objects"},
                 {"Terminals", "Terminals by Element Name"}};
  for (int row = 0; const auto& report : reports) {
    Ask([&](DialogDriver& dialog) {
      // The dialog reopens on the kind reported last: row 0 on the first two runs, then rows 1, 2
      // and 3.
      EXPECT_EQ(dialog.SelectedRow(kKinds), std::max(row - 1, 0));
      dialog.ClickRow(kKinds, row);
      EXPECT_EQ(dialog.Text(kRangeGroup), report.kind + " To Report");
      EXPECT_TRUE(IsWellMade(dialog));
      dialog.DoubleClickRow(kKinds, report.kind);
    });
    ASSERT_TRUE(FrontReport());
    EXPECT_EQ(FrontReport()->GetTitle(), "Company Memorandum - " + report.kind);
    EXPECT_EQ(FrontReport()->Document().ShownTitle(), report.heading);
    EXPECT_FALSE(app.Shelf()->IsEnabled());
    EXPECT_FALSE(driver.IsMenuEnabled(Command::ExpandAll));
    ++row;
  }
}

TEST_F(ReportDlgTest, TypingChoosesARangeAndOnlyOkIsRemembered) {
  Ask([](DialogDriver& dialog) {
    EXPECT_TRUE(dialog.IsChecked(kByName));
    dialog.ClickRow(kKinds, "Terminals");
    dialog.Click(kByTitle);
    EXPECT_EQ(dialog.Text(kFromLabel), "&From Title:");
    EXPECT_EQ(dialog.Text(kToLabel), "&To Title:");
    // Entering the field leaves All chosen; the text set next is what switches to Range.
    dialog.Click(kFrom);
    EXPECT_TRUE(dialog.IsChecked(kAll));
    dialog.SetText(kFrom, "d");
    EXPECT_TRUE(dialog.IsChecked(kRange));
    EXPECT_FALSE(dialog.IsChecked(kAll));
    dialog.SetText(kTo, "month");
    dialog.Press(Key::Enter);
  });
  // The bounds ignore case and the upper one is inclusive: Day sorts after d, and Month equals
  // month.
  EXPECT_THAT(RowsOf(FrontReport()->Document().Sections().at(0)),
              ElementsAre("Day|day|PCDATA", "Month|month|PCDATA"));

  Ask([](DialogDriver& dialog) {
    dialog.Click(kByName);
    dialog.SetText(kFrom, "other");
    dialog.Cancel();
  });
  // Ask brought the memo view to the front and Cancel opened nothing over it.
  EXPECT_FALSE(FrontReport());

  Ask([](DialogDriver& dialog) {
    EXPECT_TRUE(dialog.IsChecked(kByTitle));
    EXPECT_TRUE(dialog.IsChecked(kRange));
    EXPECT_EQ(dialog.Text(kFromLabel), "&From Title:");
    EXPECT_EQ(dialog.Text(kFrom), "d");
    dialog.Click(kAll);
    dialog.Ok();
  });
  EXPECT_EQ(RowsOf(FrontReport()->Document().Sections().at(0)).size(), 7);

  Ask([](DialogDriver& dialog) {
    EXPECT_TRUE(dialog.IsChecked(kAll));
    // Accepting All also dropped d and month from the remembered options.
    EXPECT_EQ(dialog.Text(kFrom) + dialog.Text(kTo), "");
    dialog.Cancel();
  });
}

}  // namespace
}  // namespace varnolt
