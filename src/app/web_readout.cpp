/*
 * Publishes a snapshot of the running room to the browser page, in web builds alone. The C++ side
 * gathers the values from the world and tell_page packs them into a new JavaScript object on each
 * call.
 */
#ifdef __EMSCRIPTEN__
#include "app/web_readout.h"

#include <emscripten.h>

#include "core/find_witch.h"
#include "core/game_state.h"

// The page reads window.thistlewickState, and may be called back with it through window.onThistlewickFrame.
// clang-format off
EM_JS(void, tell_page, (const char* room, int number, bool has_witch, double x, double y, int frame, int rate,
                           double gold), {
  const state = {room: UTF8ToString(room), number: number, witch: has_witch ? {x: x, y: y} : null,
                 frame: frame, rate: rate, gold: gold, at: performance.now()};
  window.thistlewickState = state;
  if (window.onThistlewickFrame) window.onThistlewickFrame(state);
});
// clang-format on

namespace thistlewick {

void tell_page_of_frame(World& world) {
  const Instance* witch = find_witch(world);
  // Without a witch the position is only a filler: the flag passed beside it makes the page's
  // witch field null.
  const Vec2 at = witch != nullptr ? witch->position() : Vec2{};
  tell_page(world.room().name.c_str(), world.room().number, witch != nullptr, at.x, at.y, world.frame_count(),
            world.frame_rate, game_state(world).gold);
}

}  // namespace thistlewick
#endif
