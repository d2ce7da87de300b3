// These open a real window, so they need a display: xvfb-run will do.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <ctime>
#include <thread>

#include "app/game.h"
#include "app/game_window.h"
#include "core/game_state.h"
#include "frame_beat.h"
#include "platform/frame_pacer.h"
#include "playtest/route.h"
#include "rig.h"

namespace thistlewick::playtest {
namespace {

using Clock = FramePacer::Clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

// The high-water mark of the whole process, which never falls: a benchmark that runs later also
// reports what earlier ones reached. Linux gives ru_maxrss in kilobytes, hence the division.
double peak_megabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

// Paces the frames as the game does, and reports on all but the first few, in which the room's art is loaded.
void measure(benchmark::State& state, int frames, int frame_rate,
             const std::function<void(int frame)>& play) {
  constexpr int kWarmUp = 10;
  // Frames count from 1, as those of a route do, and the warm-up is part of `frames`: 260 frames
  // leave 250 measured. `frames` must exceed kWarmUp, because beat_of needs at least one moment.
  for (int frame = 1; frame <= kWarmUp; ++frame) play(frame);

  // Both clocks are read after the warm-up, so that neither the frame rate nor the processor time
  // includes loading.
  const Clock::time_point start = Clock::now();
  const std::clock_t processor_at_start = std::clock();
  FramePacer pacer(start);
  std::vector<double> shown;
  for (int frame = kWarmUp + 1; frame <= frames; ++frame) {
    play(frame);
    const Clock::time_point now = Clock::now();
    shown.push_back(Milliseconds(now - start).count());
    // The wait after the last frame counts as well: beat_of expects the elapsed time to reach the
    // moment when the next frame is due. Without it, 250 frames would be divided by only 249 full
    // periods and fps would come out too high.
    std::this_thread::sleep_until(pacer.next_frame_due(now, frame_rate));
  }

  const double measured = frames - kWarmUp;
  const Beat beat = beat_of(shown, Milliseconds(Clock::now() - start).count(), frame_rate);
  state.counters["fps"] = beat.fps;
  state.counters["off_ms_p99"] = beat.off_ms_p99;
  state.counters["off_ms_worst"] = beat.off_ms_worst;
  // std::clock adds up the processor time of all threads and leaves out the sleeping. Half a
  // second of it over 250 frames gives 2 ms a frame.
  state.counters["cpu_ms"] =
      1000 * static_cast<double>(std::clock() - processor_at_start) / CLOCKS_PER_SEC / measured;
  state.counters["peak_mb"] = peak_megabytes();
}

// When this returns true the benchmark is already marked as failed, and the caller must return
// before it opens a window.
bool needs_display(benchmark::State& state) {
  if (std::getenv("DISPLAY") == nullptr) state.SkipWithError("there is no display");
  return state.error_occurred();
}

// What any window of this size costs.
void WindowCopyingOnePicture(benchmark::State& state) {
  constexpr int kFrames = 260;
  if (needs_display(state)) return;
  const Catalogue& catalogue = *game_catalogue();
  Window window;
  Renderer renderer = window.make_renderer(catalogue, find_assets());
  DrawList picture;
  // Drawn once, before the timing: each frame shows the same list again, so the game's own work
  // stays out of the figures.
  Canvas(catalogue, &picture, kScreen)
      .sprite(catalogue.find_sprite("meadow_sky"), 0, {}, {.blend = Blend::kOpaque});
  for ([[maybe_unused]] auto _ : state) {
    measure(state, kFrames, World::kDefaultFrameRate, [&](int) { window.show(renderer, {}, {&picture}); });
  }
}
BENCHMARK(WindowCopyingOnePicture)->Iterations(1)->Unit(benchmark::kSecond);

// The second argument is the speed setting: 0 turbo, the default, and 1 normal.
void WindowInHeaviestLevel(benchmark::State& state) {
  constexpr int kMostFrames = 520;
  if (needs_display(state)) return;
  const Room* room = heaviest_level(game_catalogue(), kThemes.at(static_cast<size_t>(state.range(0))));
  if (room == nullptr) return state.SkipWithError("no level has this theme");
  const InputScript route = InputScript::load(route_file(*room));
  GameWindow window(*game_catalogue(), find_assets());
  World world = prepare_game(game_catalogue(), {}, 0, room->number);
  // Set between prepare_game and start, so that the level begins with this speed; frame_rate is
  // read only after the start, for the label and the pacing.
  game_state(world).normalspeed = static_cast<int>(state.range(1));
  world.start(room->number);
  state.SetLabel(room->name + ", " + room->theme + ", " + std::to_string(world.frame_rate) + " fps");
  for ([[maybe_unused]] auto _ : state) {
    // A route shorter than 520 frames ends the run at its last frame, so no frames are played
    // beyond the recorded input.
    measure(state, std::min(route.last_frame(), kMostFrames), world.frame_rate,
            [&](int frame) { window.play_frame(world, route.events_at(frame)); });
  }
}
// One run for each pair of theme and speed: the first argument is an index into kThemes.
BENCHMARK(WindowInHeaviestLevel)
    ->ArgsProduct({benchmark::CreateDenseRange(0, kThemes.size() - 1, 1), {0, 1}})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

// Memory must not grow from one world to the next.
void WindowThroughEveryLevel(benchmark::State& state) {
  constexpr int kFramesPerLevel = 5;
  if (needs_display(state)) return;
  std::vector<int> levels;
  for (const auto& [number, room] : game_catalogue()->rooms()) {
    if (exists(route_file(room))) levels.push_back(number);
  }
  GameWindow window(*game_catalogue(), find_assets());
  World world = start_game(game_catalogue(), {}, 0, levels.front());
  for ([[maybe_unused]] auto _ : state) {
    // The same window and world go through all levels twice. As the peak cannot fall, a second
    // figure above the first means that memory kept growing after every level had been seen once.
    for (const char* round : {"peak_mb_first_round", "peak_mb_second_round"}) {
      for (const int level : levels) {
        world.go_to_room(level);
        for (int frame = 0; frame < kFramesPerLevel; ++frame) window.play_frame(world);
      }
      state.counters[round] = peak_megabytes();
    }
  }
}
BENCHMARK(WindowThroughEveryLevel)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace thistlewick::playtest
