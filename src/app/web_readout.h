#pragma once

#include "engine/world.h"

namespace thistlewick {

// Tells the page, after each frame, which room is in play, where the witch stands and how many frames the room
// has run, so that a test or a benchmark in the browser can follow the game. Only the web build has it.
void tell_page_of_frame(World& world);

}  // namespace thistlewick
