// Starts the real game and watches the middle of the screen, so it needs a display with nothing else on it:
// xvfb-run will do.

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <csignal>
#include <memory>
#include <string>
#include <thread>

// Last, because its macros have everyday names.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

bool is_middle_lit(Display* display) {
  constexpr unsigned long kColourBits = 0xffffff;
  Screen* screen = XDefaultScreenOfDisplay(display);
  XImage* middle = XGetImage(display, XRootWindowOfScreen(screen), XWidthOfScreen(screen) / 2,
                             XHeightOfScreen(screen) / 2, 1, 1, XAllPlanes(), ZPixmap);
  const bool is_lit = (XGetPixel(middle, 0, 0) & kColourBits) != 0;
  XDestroyImage(middle);
  return is_lit;
}

// Says whether it came to be so.
bool wait_until_lit_is(bool wanted, Display* display) {
  const Clock::time_point deadline = Clock::now() + 10s;
  while (is_middle_lit(display) != wanted) {
    if (Clock::now() > deadline) return false;
    std::this_thread::sleep_for(1ms);
  }
  return true;
}

void LaunchToFirstPicture(benchmark::State& state) {
  // Kept open: a virtual display resets when its last client leaves, and turns the next one away meanwhile.
  static const std::unique_ptr<Display, decltype(&XCloseDisplay)> display(XOpenDisplay(nullptr),
                                                                          XCloseDisplay);
  if (!display) return state.SkipWithError("there is no display");
  std::string program = THISTLEWICK_PROGRAM;
  const std::array<char*, 2> arguments = {program.data(), nullptr};
  for ([[maybe_unused]] auto _ : state) {
    if (!wait_until_lit_is(false, display.get())) return state.SkipWithError("the screen is not empty");
    const Clock::time_point launch = Clock::now();
    pid_t game = 0;
    if (posix_spawn(&game, program.c_str(), nullptr, nullptr, arguments.data(), environ) != 0) {
      return state.SkipWithError("the game does not start");
    }
    const bool is_shown = wait_until_lit_is(true, display.get());
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - launch).count());
    kill(game, SIGTERM);
    waitpid(game, nullptr, 0);
    if (!is_shown) return state.SkipWithError("no picture came");
  }
}
BENCHMARK(LaunchToFirstPicture)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
