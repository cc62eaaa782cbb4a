#include <benchmark/benchmark.h>

#include "budget.h"
#include "support/app/running_app.h"
#include "support/app/tree_view_check.h"
#include "support/model/large_model.h"

namespace varnolt {
namespace {

constexpr int kLargest = 400;
constexpr double kDoublingLimit = 2.5;

// The running program, with a maximized view of a large model, expanded, in front.
struct LargeView : RunningApp {
  explicit LargeView(int elements) : view(Open(MakeLargeModel(elements))) {
    driver.Maximize(view.GetWindow());
    view.SendCommand(Command::ExpandAll);
    driver.Settle();
  }

  void Paint() const { platform::UpdateWindow(view.GetWindow()); }

  ModelViewPort& view;
};

void ElementCounts(benchmark::internal::Benchmark* benchmark) {
  benchmark->Arg(100)->Arg(200)->Arg(kLargest);
}

// These two leave painting out, since its steady cost would hide how the rest grows.
void ExpandAll(benchmark::State& state) {
  const LargeView large(static_cast<int>(state.range(0)));
  for ([[maybe_unused]] auto iteration : state) large.view.SendCommand(Command::ExpandAll);
  LimitRatio(state, kDoublingLimit);
}
BENCHMARK(ExpandAll)->Apply(ElementCounts);

void Relayout(benchmark::State& state) {
  const LargeView large(static_cast<int>(state.range(0)));
  for ([[maybe_unused]] auto iteration : state) large.view.Relayout(false);
  LimitRatio(state, kDoublingLimit);
}
BENCHMARK(Relayout)->Apply(ElementCounts);

// The next three look at the same place: among the leaves, where the window is well filled.
struct LeafView : LargeView {
  LeafView() : LargeView(kLargest), leaf(Select(view, "e66", "e199?")) {}

  ViewNode& leaf;
};

void Repaint(benchmark::State& state) {
  const LeafView large;
  for ([[maybe_unused]] auto iteration : state) {
    large.view.InvalidateAll();
    large.Paint();
  }
}
BENCHMARK(Repaint);

void EditToPixels(benchmark::State& state) {
  const LeafView large;
  bool removed = false;
  for ([[maybe_unused]] auto iteration : state) {
    large.view.SendCommand(removed ? Command::Undo : Command::Remove);
    large.Paint();
    removed = !removed;
  }
  if (!large.view.Model().IsModified()) state.SkipWithError("nothing was edited");
  LimitAgainst(state, "Repaint", 5);
}
BENCHMARK(EditToPixels);

// Each move is onto another item, so that the edit rules are asked every time.
void DragMove(benchmark::State& state) {
  LeafView large;
  const platform::Window window = large.view.GetWindow();
  const auto centerOf = [&](const ViewNode* item) { return PointOn(large.view, *item); };
  const platform::Point targets[] = {centerOf(large.leaf.NextSibling()),
                                     centerOf(large.leaf.NextSibling()->NextSibling())};
  large.driver.BeginDrag(window, centerOf(&large.leaf), window, targets[0]);
  std::size_t move = 0;
  for ([[maybe_unused]] auto iteration : state) {
    large.view.DispatchEvent(
        {.type = platform::EventType::MouseMove, .point = targets[++move % 2]});
    large.Paint();
  }
  large.driver.Drop();
  if (!large.view.Model().IsModified()) state.SkipWithError("nothing was dragged");
  LimitAgainst(state, "Repaint", 1);
}
BENCHMARK(DragMove);

}  // namespace
}  // namespace varnolt
