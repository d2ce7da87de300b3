/*
 * Replays the recorded route of each room that has one and reports the slowest frame and the
 * highest mean, then measures how much art each room needs and how long the catalogue takes to
 * load. Nothing here opens a window: worlds are started and stepped directly. The first two
 * benchmarks make a single pass, as their findings go into counters and labels and not into the
 * time per iteration.
 */
#include <benchmark/benchmark.h>

#include <chrono>
#include <numeric>

#include "app/game.h"
#include "app/room_art.h"
#include "playtest/route.h"
#include "rig.h"

namespace thistlewick::playtest {
namespace {

using Microseconds = std::chrono::duration<double, std::micro>;

// Each frame's time is the least of a few runs, which leaves out whatever else the machine was doing.
std::vector<double> frame_times(const Room& room) {
  constexpr int kRuns = 3;
  const InputScript route = InputScript::load(route_file(room));
  // Starts at the largest double, so that the first run always replaces it.
  std::vector<double> times(static_cast<size_t>(route.last_frame()), std::numeric_limits<double>::max());
  for (int run = 0; run < kRuns; ++run) {
    // Each run starts anew with seed 0 and the same input, so that a given index stands for the
    // same frame in all runs and the least of them can be taken.
    World world = start_game(game_catalogue(), {}, 0, room.number);
    for (double& time : times) {
      const auto start = std::chrono::steady_clock::now();
      // Asks for the events of the frame about to be played, hence one more than those already
      // played.
      world.frame(route.events_at(world.frame_count() + 1));
      time = std::min(time, Microseconds(std::chrono::steady_clock::now() - start).count());
    }
  }
  return times;
}

void FramesAlongEveryRoute(benchmark::State& state) {
  std::pair<double, std::string> highest_mean;
  std::pair<double, std::string> worst_frame;
  for ([[maybe_unused]] auto _ : state) {
    for (const auto& [number, room] : game_catalogue()->rooms()) {
      if (!exists(route_file(room))) continue;
      const std::vector<double> times = frame_times(room);
      const double mean = std::reduce(times.begin(), times.end()) / static_cast<double>(times.size());
      // Pairs compare by time first, so the name matters only in a tie and otherwise just travels
      // along.
      highest_mean = std::max(highest_mean, {mean, room.name});
      worst_frame = std::max(worst_frame, {std::ranges::max(times), room.name});
    }
  }
  state.counters["highest_mean_us"] = highest_mean.first;
  state.counters["worst_frame_us"] = worst_frame.first;
  state.SetLabel("in " + highest_mean.second + " and " + worst_frame.second);
}
BENCHMARK(FramesAlongEveryRoute)->Iterations(1)->Unit(benchmark::kSecond);

double megabytes_of_art(int room) {
  World world = start_game(game_catalogue(), {}, 0, room);
  const std::vector<bool> wanted = pages_for(world);
  double bytes = 0;
  // The flags in `wanted` follow the order of the pages, so the index must advance for unwanted
  // pages as well.
  for (size_t index = 0; const Page& page : world.catalogue().pages()) {
    // Four bytes a pixel: a page of 2048 by 2048 adds 16 MB.
    if (wanted[index++]) bytes += 4.0 * page.width * page.height;
  }
  return bytes / (1024 * 1024);
}

// Names the rooms to put on a diet if the game grows too large.
void ArtOfTheLargestRooms(benchmark::State& state) {
  constexpr size_t kNamed = 8;
  // Sorted from the largest down, and a multimap, so that rooms with equally much art all stay in.
  std::multimap<double, std::string, std::greater<>> rooms;
  for ([[maybe_unused]] auto _ : state) {
    for (const auto& [number, room] : game_catalogue()->rooms())
      rooms.emplace(megabytes_of_art(number), room.name);
  }
  std::string label;
  std::for_each_n(rooms.begin(), kNamed, [&](const auto& room) {
    label += room.second + " " + std::to_string(nearest_int(room.first)) + " MB  ";
  });
  state.SetLabel(label);
}
BENCHMARK(ArtOfTheLargestRooms)->Iterations(1)->Unit(benchmark::kSecond);

void LoadingTheCatalogue(benchmark::State& state) {
  for ([[maybe_unused]] auto _ : state) benchmark::DoNotOptimize(load_catalogue(find_assets()));
}
BENCHMARK(LoadingTheCatalogue)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace thistlewick::playtest
