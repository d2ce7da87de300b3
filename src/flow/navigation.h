#pragma once

#include "engine/catalogue_builder.h"
#include "engine/world.h"

namespace thistlewick {

// Asks for the circle wipe to a room.
Handler go_to(int room);
// A button tapped while its room is still fading in is refused, and stays to be tapped again.
Handler go_and_vanish(int room);

// Stops its animation on the locked look, frame 0, or the open one, frame 1. That is all that a button
// remembers of its lock or its gate.
void show_locked_or_open(Instance& button, bool is_open);
bool looks_open(const Instance& button);

inline void quit_game(World& world, Instance& /*self*/) { world.end_game(); }

}  // namespace thistlewick
