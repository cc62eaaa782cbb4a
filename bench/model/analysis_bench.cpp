/*
 * Times ValidateModel on three kinds of model, each at the three sizes that DoublingSizes sets.
 * The models are built before the timed loop in Analyse, which also compares the verdict with the
 * expected one and puts the growth limit in the label.
 */
#include <benchmark/benchmark.h>

#include "budget.h"
#include "model/analysis/content_analysis.h"
#include "model/foundation/format.h"
#include "support/model/large_model.h"
#include "support/model/model_notation.h"

namespace varnolt {
namespace {

constexpr double kMaxRatio = 2.5;

String NameOf(int number) { return Format("e%d", number); }

void Analyse(benchmark::State& state, Model& model, bool expectError) {
  for (auto _ : state) {
    // No iteration may continue from a point that an earlier one left in the model.
    model.SetValidationResumePoint(nullptr);
    // Null stands for a model without faults, so this catches a missed fault as well as a false
    // alarm.
    if ((ValidateModel(false, model) != nullptr) != expectError) {
      state.SkipWithError("wrong verdict");
      break;
    }
  }
  LimitRatio(state, kMaxRatio);
}

void AnalyseCleanModel(benchmark::State& state) {
  Analyse(state, *MakeLargeModel(static_cast<int>(state.range(0))), false);
}
BENCHMARK(AnalyseCleanModel)->Apply(DoublingSizes);

// Every element may follow every other, and one of them occurs twice.
void AnalyseWideGroup(benchmark::State& state) {
  StringList names;
  for (int i = 0; i < state.range(0); ++i) names.push_back(NameOf(i));
  // With three names this gives "(e0, (e0 | e1 | e2)*)".
  const String content = Format("(%s, (%s)*)", names.front(), Join(names, " | "));
  Analyse(state, *ModelOf({{"doc", content}}), false);
}
BENCHMARK(AnalyseWideGroup)->Apply(DoublingSizes);

// The path to the faulty element leads through the whole model.
void AnalyseDeepFault(benchmark::State& state) {
  const int depth = static_cast<int>(state.range(0));
  const auto model = ModelOf({{"doc", NameOf(0)}});
  for (int i = 0; i < depth; ++i) Define(*model, NameOf(i), NameOf(i + 1));
  // At depth 500, e0 to e499 lead to e500, where a first "a" could match either token.
  Define(*model, NameOf(depth), "(a?, a)");
  Analyse(state, *model, true);
}
BENCHMARK(AnalyseDeepFault)->Apply(DoublingSizes);

}  // namespace
}  // namespace varnolt
