/*
 * Times one frame of a crowded world, at two sizes, and the copying of such a world. Both
 * benchmarks build it with crowded_world, from kinds defined on the spot, so no game assets are
 * involved. The balls keep moving by their own step and touch handlers, which keeps collisions
 * coming however long a run lasts.
 */
#include <benchmark/benchmark.h>

#include "engine/tiny_game.h"

namespace thistlewick {
namespace {

// Rows of 2,000 still blocks for each step of `size`, with a tenth as many balls bouncing between the rows
// and off each other.
World crowded_world(int64_t size) {
  constexpr int kColumns = 200;
  constexpr double kRowHeight = 160;
  const int rows = 10 * static_cast<int>(size);
  TinyGame game;
  game.room.size = {kColumns * 32, rows * kRowHeight};
  game.define("block").on_create([](World&, Instance& self) { self.animation_speed = 0; });
  game.define("ball")
      .on_create([](World& world, Instance& self) {
        self.hspeed = world.play_random.real(-5, 5);
        self.gravity = 0.4;
      })
      .on_step([](World& world, Instance& self) {
        // Turns the ball inwards: left of 0 the sign is positive, and beyond 6400 - 32 = 6368 it
        // is negative.
        if (self.x() < 0 || self.x() > world.room().size.x - 32)
          self.hspeed = std::copysign(self.hspeed, 100 - self.x());
      })
      .on_touch("block",
                [](World&, Instance& self, Instance& block) {
                  // Lifted out of the block first, so that the bounce starts from its top edge and
                  // not from inside it.
                  self.move_by({0, block.bbox().top - self.bbox().bottom});
                  self.vspeed = -5;
                })
      .on_touch("ball", [](World&, Instance& self, Instance& other) {
        self.hspeed = std::copysign(self.hspeed, self.x() - other.x());
      });
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < kColumns; ++column)
      game.place("block", {column * 32.0, row * kRowHeight + 128});
  }
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < kColumns; column += 10)
      game.place("ball", {column * 32.0, row * kRowHeight + 50});
  }
  return game.start();
}

void CrowdedFrame(benchmark::State& state) {
  World world = crowded_world(state.range());
  // The same world plays on through all iterations, so later ones time later frames.
  for ([[maybe_unused]] auto _ : state) world.frame();
}
BENCHMARK(CrowdedFrame)->Arg(1)->Arg(10)->Unit(benchmark::kMicrosecond);

void CrowdedCopy(benchmark::State& state) {
  World world = crowded_world(1);
  world.frame();
  for ([[maybe_unused]] auto _ : state) {
    // The copy dies at the end of each pass, so its destruction is timed too.
    World copy = world;
    benchmark::DoNotOptimize(copy);
  }
}
BENCHMARK(CrowdedCopy)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace thistlewick
