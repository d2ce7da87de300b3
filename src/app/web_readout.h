#pragma once

#include "engine/world.h"

namespace thistlewick {

// Tells the page, after each frame, which room is in play, where the witch stands, how many frames the room
// has run and at how many frames a second it plays, so that a test or a benchmark in the browser can follow
// the game. The desktop has no page to tell.
#ifdef __EMSCRIPTEN__
void tell_page_of_frame(World& world);
#else
inline void tell_page_of_frame(World& /*world*/) {}
#endif

}  // namespace thistlewick
