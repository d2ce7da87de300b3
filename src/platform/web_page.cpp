#ifdef __EMSCRIPTEN__
#include "platform/web_page.h"

#include <SDL.h>
#include <emscripten.h>

#include <chrono>

#include "platform/frame_loop.h"
#include "platform/frame_pacer.h"

// The functions of the page's own script are in web/page.js.
namespace thistlewick {
namespace {

using Clock = FramePacer::Clock;

// A display refreshes 60 times a second or more, more often than the game plays, and a frame is played on
// the first refresh at which it is due. Refreshes do not come exactly on time, so one that is nearly due
// counts. A frame that is late, after a slow refresh or on a display that refreshes less often, is made up
// for by a second one at the same refresh; the pacer lets any more lost time go.
constexpr Clock::duration kEarlyEnough = std::chrono::milliseconds(2);
constexpr int kMostFramesPerRefresh = 2;

struct BrowserLoop {
  PlayFrame play;
  FramePacer pacer;
  Clock::time_point due;
};

// The page says whether the game may run: not while it is hidden nor while the phone is held upright. The
// time lost meanwhile stays lost.
void on_refresh(void* loop_pointer) {
  BrowserLoop& loop = *static_cast<BrowserLoop*>(loop_pointer);
  if (EM_ASM_INT(return Module.mayPlay() ? 1 : 0) == 0) return;
  for (int played = 0; played < kMostFramesPerRefresh && Clock::now() + kEarlyEnough >= loop.due; ++played) {
    const std::optional<int> frame_rate = loop.play();
    if (!frame_rate) {
      emscripten_cancel_main_loop();
      EM_ASM(Module.gameOver());
      return;
    }
    loop.due = loop.pacer.next_frame_due(Clock::now(), *frame_rate);
    EM_ASM(++Module.framesPlayed);
  }
}

void push_key(Uint32 type, SDL_Keycode code) {
  SDL_Event event{};
  event.key = {.type = type, .keysym = {.sym = code}};
  SDL_PushEvent(&event);
}

}  // namespace

void run_frames(PlayFrame play) {
  // The loop lives as long as the page: the browser's own loop takes over from here.
  static BrowserLoop loop{std::move(play), FramePacer(Clock::now()), Clock::now()};
  emscripten_set_main_loop_arg(on_refresh, &loop, 0, 1);
}

void keep_files_in_browser() { EM_ASM(Module.keepFiles()); }

}  // namespace thistlewick

// The phone's back button or gesture, which the page catches so that it stays on the page.
extern "C" EMSCRIPTEN_KEEPALIVE void thistlewick_press_back() {
  thistlewick::push_key(SDL_KEYDOWN, SDLK_AC_BACK);
  thistlewick::push_key(SDL_KEYUP, SDLK_AC_BACK);
}
#endif
