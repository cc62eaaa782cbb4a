// How the cost of whole-model work grows with the number of elements.
#include <benchmark/benchmark.h>

#include "budget.h"
#include "model/analysis/content_analysis.h"
#include "model/model.h"
#include "model/model_shapes.h"
#include "model/stream/model_streamer.h"
#include "support/model/streams.h"

namespace varnolt {
namespace {

constexpr double kMaxRatio = 2.5;

// Declares the model at the size of the current run and turns it into the stream words that
// ReadWords takes.
StreamWords WordsFor(const benchmark::State& state, ModelShape shape) {
  return MakeStreamWords(DeclareModel(shape, static_cast<int>(state.range(0))));
}

// `work` returns whether it succeeded.
template <typename Work>
void Measure(benchmark::State& state, Work work) {
  // The label is set before the loop because a failure returns from inside it.
  LimitRatio(state, kMaxRatio);
  while (state.KeepRunning()) {
    if (!work()) return state.SkipWithError("the work failed");
  }
}

// Loads one model outside the timing and shares it among the iterations, so `work` must leave it
// fit for another round. A failed load is kept in `loaded` and makes the first iteration fail
// without calling `work`.
template <typename Work>
void MeasureOnModel(benchmark::State& state, ModelShape shape, Work work) {
  Model model;
  const bool loaded = ReadWords(model, WordsFor(state, shape)).Clean();
  Measure(state, [&] { return loaded && work(model); });
}

void Load(benchmark::State& state, ModelShape shape) {
  const StreamWords words = WordsFor(state, shape);
  // The words are made once, but each iteration reads them into a new model, whose construction
  // and destruction are timed too.
  Measure(state, [&] {
    Model model;
    return ReadWords(model, words).Clean();
  });
}

void Stream(benchmark::State& state, ModelShape shape) {
  MeasureOnModel(state, shape, [](Model& model) {
    ModelStreamer streamer(model, /*withDescriptions=*/true);
    MessageSink sink;
    return PumpMessages(streamer, sink).Clean();
  });
}

void MarkTopLevel(benchmark::State& state, ModelShape shape) {
  MeasureOnModel(state, shape, [](Model& model) {
    model.MarkTopLevelDefinitions();
    // The root's mark serves as the sign of success.
    return model.RootElement()->Mark();
  });
}

void Analyse(benchmark::State& state, ModelShape shape) {
  MeasureOnModel(state, shape,
                 [](Model& model) { return !ValidateModel(/*checkStructure=*/false, model); });
}

// One use registers three benchmarks, such as Load/tree, Load/wide and Load/chain, at three sizes
// each. The last line has no semicolon because the place of use supplies it.
#define BENCHMARK_SHAPES(function)                                           \
  BENCHMARK_CAPTURE(function, tree, ModelShape::Tree)->Apply(DoublingSizes); \
  BENCHMARK_CAPTURE(function, wide, ModelShape::Wide)->Apply(DoublingSizes); \
  BENCHMARK_CAPTURE(function, chain, ModelShape::Chain)->Apply(DoublingSizes)

BENCHMARK_SHAPES(Load);
BENCHMARK_SHAPES(Stream);
BENCHMARK_SHAPES(MarkTopLevel);
BENCHMARK_SHAPES(Analyse);

}  // namespace
}  // namespace varnolt
