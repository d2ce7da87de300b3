#ifdef __EMSCRIPTEN__
#include "app/web_readout.h"

#include <emscripten.h>

// The page reads window.thistlewickState, and may be called back with it through window.onThistlewickFrame.
// clang-format off
EM_JS(void, tell_page, (const char* room, int number, bool has_witch, double x, double y, int frame), {
  const state = {room: UTF8ToString(room), number: number, witch: has_witch ? {x: x, y: y} : null,
                 frame: frame, at: performance.now()};
  window.thistlewickState = state;
  if (window.onThistlewickFrame) window.onThistlewickFrame(state);
});
// clang-format on

namespace thistlewick {

void tell_page_of_frame(World& world) {
  const Instance* witch = world.first(world.catalogue().find_kind("oPlayer"));
  const Vec2 at = witch != nullptr ? witch->position() : Vec2{};
  tell_page(world.room().name.c_str(), world.room().number, witch != nullptr, at.x, at.y, world.frame_count());
}

}  // namespace thistlewick
#endif
