#pragma once

#include <string>

#include <benchmark/benchmark.h>

// A benchmark states its limit in its label, where scripts/bench finds it.
namespace varnolt {

// Each size may take at most `ratio` times as long as the size before it.
inline void LimitRatio(benchmark::State& state, double ratio) {
  state.SetLabel("max_ratio=" + std::to_string(ratio));
}

// One iteration may take at most this long.
inline void LimitMilliseconds(benchmark::State& state, double milliseconds) {
  state.SetLabel("max_ms=" + std::to_string(milliseconds));
}

// One iteration may take at most `times` as long as one of the benchmark of that name.
inline void LimitAgainst(benchmark::State& state, const std::string& name, double times) {
  state.SetLabel("max_times=" + std::to_string(times) + "=" + name);
}

// For Apply: 500, 1000 and 2000, as state.range(0).
inline void DoublingSizes(benchmark::internal::Benchmark* benchmark) {
  benchmark->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);
}

}  // namespace varnolt
