#include <benchmark/benchmark.h>

#include "budget.h"
#include "model/foundation/format.h"
#include "support/app/running_app.h"
#include "support/model/large_model.h"
#include "views/reports/report_builders.h"

namespace varnolt {
namespace {

// With an entity for every element, so that each kind of report grows.
std::unique_ptr<Model> ModelToReport(int elements) {
  std::unique_ptr<Model> model = MakeLargeModel(elements);
  for (int index = 0; index < elements; ++index) {
    Entity* entity = model->FindOrCreateEntity(Format("text%d", index), /*parameter=*/false);
    entity->SetLocalValue("A replacement text\nof two lines");
  }
  return model;
}

// The window is left out, since its steady cost would hide how the rest grows.
void BuildReport(benchmark::State& state, ReportKind kind) {
  const RunningApp program;
  const std::unique_ptr<Model> model = ModelToReport(static_cast<int>(state.range(0)));
  const ReportOptions options{kind};
  for ([[maybe_unused]] auto iteration : state) {
    benchmark::DoNotOptimize(BuildSections({*model, options, program.Front().GetWindow()}));
  }
  LimitRatio(state, 2.5);
}
BENCHMARK_CAPTURE(BuildReport, Definitions, ReportKind::Definitions)->Apply(DoublingSizes);
BENCHMARK_CAPTURE(BuildReport, Attributes, ReportKind::Attributes)->Apply(DoublingSizes);
BENCHMARK_CAPTURE(BuildReport, ElementAttributes, ReportKind::ElementAttributes)
    ->Apply(DoublingSizes);
BENCHMARK_CAPTURE(BuildReport, Supplemental, ReportKind::Supplemental)->Apply(DoublingSizes);
BENCHMARK_CAPTURE(BuildReport, Terminals, ReportKind::Terminals)->Apply(DoublingSizes);

}  // namespace
}  // namespace varnolt
