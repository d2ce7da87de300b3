// Plays the heaviest level of each theme in a browser, at both speeds, each along its route, in the browser's
// own frame loop as the game does, and tells the page how the frames kept time (benchmarks/browser/run.py).
#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include <string>

#include "app/game.h"
#include "app/game_window.h"
#include "core/game_state.h"
#include "frame_beat.h"
#include "platform/frame_loop.h"
#include "platform/frame_pacer.h"
#include "playtest/input_script.h"

// clang-format off
EM_JS(void, tell_page_of_level, (const char* name, int number, int speed, int frame_rate, double fps,
                                 double off_ms_p99, double off_ms_worst), {
  Module.levelMeasured({name: UTF8ToString(name), number: number, speed: speed, frameRate: frame_rate, fps: fps,
                        offMsP99: off_ms_p99, offMsWorst: off_ms_worst});
});
// clang-format on

namespace thistlewick {
namespace {

using Clock = FramePacer::Clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

// As on the desktop: the first frames load the room's art, and a level plays for at most ten seconds.
constexpr int kWarmUp = 10;
constexpr int kMostFrames = 520;

struct Level {
  int number;
  int speed;  // 0 turbo, 1 normal
};

// Each level at both speeds.
std::vector<Level> both_speeds(const std::vector<std::string>& numbers) {
  std::vector<Level> levels;
  for (const std::string& number : numbers) {
    for (const int speed : {0, 1}) levels.push_back({std::stoi(number), speed});
  }
  return levels;
}

class Bench {
 public:
  Bench(std::shared_ptr<const Catalogue> catalogue, const std::filesystem::path& assets,
        std::filesystem::path routes, std::vector<Level> levels)
      : catalogue_(std::move(catalogue)),
        routes_(std::move(routes)),
        levels_(std::move(levels)),
        window_(*catalogue_, assets) {}

  // One frame of the level in play, or the start of the next level; nothing once all have been played.
  std::optional<int> play() {
    if (!world_ && !start_next()) return std::nullopt;
    const Clock::time_point now = Clock::now();
    if (frame_ == kWarmUp + 1) start_ = now;
    if (frame_ > frames_) {
      report(Milliseconds(now - start_).count());
      world_.reset();
      return World::kDefaultFrameRate;
    }
    window_.play_frame(*world_, route_.events_at(frame_));
    if (frame_ > kWarmUp) shown_.push_back(Milliseconds(Clock::now() - start_).count());
    ++frame_;
    return world_->frame_rate;
  }

 private:
  bool start_next() {
    if (next_ == levels_.size()) return false;
    const Level level = levels_[next_++];
    route_ = playtest::InputScript::load(routes_ / (std::to_string(level.number) + ".txt"));
    world_ = prepare_game(catalogue_, {}, 0, level.number);
    game_state(*world_).normalspeed = level.speed;
    world_->start(level.number);
    frame_ = 1;
    frames_ = std::min(route_.last_frame(), kMostFrames);
    shown_.clear();
    return true;
  }

  void report(double elapsed) {
    const Level& level = levels_[next_ - 1];
    const Beat beat = beat_of(shown_, elapsed, world_->frame_rate);
    tell_page_of_level(world_->room().name.c_str(), level.number, level.speed, world_->frame_rate, beat.fps,
                       beat.off_ms_p99, beat.off_ms_worst);
  }

  std::shared_ptr<const Catalogue> catalogue_;
  std::filesystem::path routes_;
  std::vector<Level> levels_;
  size_t next_ = 0;
  GameWindow window_;
  std::optional<World> world_;
  playtest::InputScript route_;
  int frame_ = 0;
  int frames_ = 0;
  Clock::time_point start_;
  std::vector<double> shown_;
};

}  // namespace
}  // namespace thistlewick

// The page names the levels, by number; their routes are in /routes.
int main(int argc, char** argv) {
  using namespace thistlewick;
  const std::filesystem::path assets = find_assets();
  static Bench bench(std::make_shared<const Catalogue>(load_catalogue(assets)), assets, "/routes",
                     both_speeds({argv + 1, argv + argc}));
  run_frames([] { return bench.play(); });
}
#endif
