#pragma once
// The largest level the budgets allow, read from the file the generator writes and its roads,
// ground, hills and scenery built into the scene, as the benchmarks that stand in it need it.
#include <benchmark/benchmark.h>

#include <memory>

#include "content/gameplay/LevelLayout.h"

namespace bench {

// Its layout, built under a new "Level" node; nothing, the benchmark skipped, when the file is
// refused.
std::shared_ptr<const content::LevelLayout> BuildLargestLevel(benchmark::State& state);

}  // namespace bench
