#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "app/app_win.h"
#include "support/model/temp_folder.h"
#include "support/window/driver.h"
#include "views/tree/model_view_port.h"

namespace varnolt {

using platform::Alt;
using platform::Ctrl;
using platform::DialogDriver;
using platform::Shift;

// The whole program in a home folder of its own, past its splash and introduction, with the three
// samples open and the memorandum in front. It is worked through `driver`.
class RunningApp {
 public:
  RunningApp();
  ~RunningApp();

  // The open view of that model which had the focus last; the samples are known by their names.
  ModelViewPort& ViewOf(std::string_view modelName) const;
  ModelViewPort& ManualView() const { return ViewOf("38784c Subset"); }
  ModelViewPort& VehicleView() const { return ViewOf("J2008 Subset"); }
  ModelViewPort& MemoView() const { return ViewOf("Company Memorandum"); }
  Model& Memo() const { return MemoView().Model(); }
  ModelViewPort& Front() const;
  void Activate(const BaseWin& window);
  // Opens a first view of the model, and takes the model over.
  ModelViewPort& Open(std::unique_ptr<Model> model);

  // Brings the view to the front and selects ItemIn(view, definition, text), in sight.
  ViewNode& Select(ViewPort& view, std::string_view definition, std::string_view text = {});
  // The same in the memorandum: Select("header", "date?").
  ViewNode& Select(std::string_view definition, std::string_view text = {});

  std::string Status() const { return app.StatusBar()->Text(); }
  platform::Window ShelfItem(int id) const;

  TempHome home;
  platform::Driver driver;
  AppWin app{0, nullptr};
};

}  // namespace varnolt
