#pragma once

#include "framework/data_dlg_win.h"
#include "views/reports/report_options.h"

namespace varnolt {

// What the Report dialog was last answered with, and starts from.
inline ReportOptions LastReportOptions;

// Asks which report to build, in which order, and of which names.
class ReportDlg final : public DataDlgWin {
 public:
  // OK fills in `answer`; its From and To texts only if a range was chosen.
  explicit ReportDlg(ReportOptions& answer);

  void OnControl(int id, const ControlInfo& info) override;

 private:
  void Init() override;
  void FieldChanged(int id) override;
  void DoubleClick(int id) override;
  void End(EndCode code) override;

  void LabelRangeFields();
  void LabelRangeGroup();

  ReportOptions& answer_;
  IntValue kind_;  // a row of the list
  IntValue sort_;  // these two hold the id of the marked button
  IntValue range_;
  StringValue from_;
  StringValue to_;
};

}  // namespace varnolt
