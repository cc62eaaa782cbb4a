/*
 * Starts the whole program for a test and works it from there. Activate, Open and Select let the
 * driver settle before they return, so that a test goes on from a finished state. The lookups hand
 * out references, so a view that is not there ends the process with a message instead of giving
 * null.
 */
#include "support/app/running_app.h"

#include <cstdlib>
#include <iostream>

#include "support/app/tree_view_check.h"

namespace varnolt {
namespace {

// A test cannot go on without what it asked for.
template <typename T>
T& Required(T* found, std::string_view what) {
  if (found) return *found;
  std::cerr << "The program does not show " << what << '\n';
  std::abort();
}

}  // namespace

RunningApp::RunningApp() {
  TrackSelected = true;
  driver.AnswerDialog(kCancelButton);
  app.Start();
  driver.AdvanceTime(5000);
  Activate(MemoView());
}

RunningApp::~RunningApp() { driver.CloseAll(); }

ModelViewPort& RunningApp::ViewOf(std::string_view modelName) const {
  const auto shows = [&](const ModelViewPort* view) { return view->Model().Name() == modelName; };
  return Required(app.ViewPorts().FindIf(shows), modelName);
}

ModelViewPort& RunningApp::Front() const { return Required(app.FrontView(), "a tree in front"); }

void RunningApp::Activate(const BaseWin& window) {
  platform::SetFrontWindow(window.GetWindow());
  driver.Settle();
}

ModelViewPort& RunningApp::Open(std::unique_ptr<Model> model) {
  // The pointer gives the model up here: from this call on the program holds it, and `model` is
  // empty.
  ModelViewPort& view = app.OpenView(*model.release());
  driver.Settle();
  return view;
}

ViewNode& RunningApp::Select(ViewPort& view, std::string_view definition, std::string_view text) {
  Activate(view);
  ViewNode& item = ItemIn(view, definition, text);
  // Without a match ItemIn records a failure and gives the first root, which is then selected.
  view.ChangeSelection(&item);
  view.Relayout(/*scrollToSelection=*/true);
  view.UpdateEditMenu(view.SelectedNode());
  driver.Settle();
  return item;
}

ViewNode& RunningApp::Select(std::string_view definition, std::string_view text) {
  return Select(MemoView(), definition, text);
}

platform::Window RunningApp::ShelfItem(int id) const {
  return DialogDriver(app.Shelf()->GetWindow()).Control(id);
}

}  // namespace varnolt
