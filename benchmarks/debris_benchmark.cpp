/*
 * Breaks ten boxes into 1500 chunks over lava and times the bursts with the ten frames that
 * follow, each batch on a fresh copy of one settled world.
 */
#include <benchmark/benchmark.h>

#include "core/targets.h"
#include "rig.h"

namespace thistlewick {
namespace {

// The budget is 1 ms a frame. Only the frames in which all 1500 chunks still fly are timed.
void TenBurstsOverASeaOfLava(benchmark::State& state) {
  constexpr int kBursts = 10;
  constexpr int kChunks = 150;
  constexpr int kShortestLife = 10;
  std::vector<Thing> things = {{"lava_fireland1"}, {"ground", 0, 1408, 2000, 64}, witch_at(640, 1360)};
  for (int i = 0; i < kBursts; ++i) things.push_back({"crumbleBOX", 300.0 + 96 * i, 1200});
  Rig calm(things, {.size = {22000, 2100}, .is_level = true});
  calm.play(200);

  // A batch counts as ten iterations, one for each frame, so the reported time is per frame and
  // carries a tenth of the cost of the breaking.
  while (state.KeepRunningBatch(kShortestLife)) {
    state.PauseTiming();
    // Copied with the clock stopped: breaking the boxes changes the world, and the next batch
    // needs them whole.
    World world = calm.world;
    state.ResumeTiming();
    world.for_each(calm.kind("crumbleBOX"), [&](Instance& box) {
      breakable(box).chunks = kChunks;
      break_target(world, box);
    });
    state.counters["chunks"] = world.count(calm.kind("obj_breakable_chunk"));
    for (int frame = 0; frame < kShortestLife; ++frame) world.frame();
    state.counters["drawn"] = static_cast<double>(world.picture().commands.size());
  }
}
BENCHMARK(TenBurstsOverASeaOfLava)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace thistlewick
