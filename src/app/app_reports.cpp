/*
 * Opens report windows on a view's model and tells the open ones of font changes.
 */
#include "app/app_win.h"
#include "dialogs/report/report_dlg.h"
#include "resources/strings.h"
#include "views/reports/report_window.h"
#include "views/tree/model_view_port.h"

namespace varnolt {

void AppWin::OpenReport(const ModelViewPort& view) {
  // The view may be closed while the dialog runs, so the guard is asked before the view is used
  // again.
  const WindowGuard guard(view);
  ReportOptions options;
  if (RunDialog<ReportDlg>(options) != EndCode::Ok || guard.IsGone()) return;

  const String title = view.Model().Name() + " - " + ResourceText(KindText(options.kind));
  NewWindow<ReportWindow>(*this, NextWindowRect(), view.Model(), title, options).CreateNow();
}

void AppWin::RefreshReports() {
  // Reports share this list with other windows that are not tree views.
  for (DocScreenWin* window : otherWindows_) {
    if (auto* report = dynamic_cast<ReportWindow*>(window)) report->OnFontChange();
  }
}

}  // namespace varnolt
