/*
 * Lets the user save a modified model to a file or to the database. Init preselects the model's
 * current destination, Validate does the saving and reports whether it worked, and End records the
 * chosen destination in the model.
 */
#include "dialogs/model/save_changes_dlg.h"

#include <utility>

#include "platform/gui/canvas.h"

namespace varnolt {

using namespace save_item;

SaveChangesDlg::SaveChangesDlg(Model& model, SaveDestinations destinations)
    : DataDlgWin(DialogId::SaveChanges), model_(model), destinations_(std::move(destinations)) {}

void SaveChangesDlg::Init() {
  Item(kModelName).SetTitle(model_.Name());
  toDatabase_.Enable(destinations_.database != nullptr);
  destination_.Set(model_.SavesToFile() ? kToFile : kToDatabase);
  ShowPath();
}

void SaveChangesDlg::ShowPath() {
  Control text = Item(kPath);
  const int room = platform::GetClientRect(text.GetWindow()).Width();
  platform::Canvas& canvas = platform::CanvasOf(text.GetWindow());
  const platform::ToolsGuard guard(canvas);
  // The font must be set before ShortenPath runs, since its callback measures each candidate text
  // on this canvas.
  canvas.SetFont(platform::kDialogFont);
  text.SetTitle(ShortenPath(
      model_.Path(), [&](std::string_view shown) { return canvas.TextWidth(shown) <= room; }));
}

bool SaveChangesDlg::Validate() {
  // Without a database this is false before SaveModel is reached.
  if (!SavesToFile()) return destinations_.database && destinations_.database->SaveModel(model_);
  if (!destinations_.saveToFile(model_)) return false;
  // A failed save returns before this, so the journal then keeps its entries.
  model_.Journal().SuspendAndClear();
  model_.Journal().Resume();
  return true;
}

void SaveChangesDlg::End(EndCode code) {
  // No records the destination too, although nothing was saved.
  if (code != EndCode::Cancel) model_.SetSaveToFile(SavesToFile());
}

String ShortenPath(std::string_view path, const std::function<bool(std::string_view)>& fits) {
  String shown = path;
  // Searching from cut + 1 skips a leading slash: "/docs/old/a.xml" becomes ".../old/a.xml", then
  // ".../a.xml". That last form is returned even if it does not fit.
  for (std::size_t cut = 0; !fits(shown);) {
    cut = path.find('/', cut + 1);
    if (cut == std::string_view::npos) break;
    shown = String("...") + path.substr(cut);
  }
  return shown;
}

}  // namespace varnolt
