#pragma once

#include "engine/catalogue_builder.h"
#include "engine/world.h"

namespace thistlewick {

inline constexpr int kCircleWipe = 7;
inline constexpr int kWipeFrames = 40;

// A black disc covers the screen, the room changes half way through `time`, and the disc fades. Every kind of
// transition is this circle wipe, and a time of 0 or less is 60 frames.
// A request while one runs is dropped. Says whether this one was taken.
bool room_goto_transition(World& world, int room, int kind = kCircleWipe, int time = kWipeFrames);

bool is_transition_running(const World& world);

}  // namespace thistlewick
