#pragma once

#include "engine/catalogue_builder.h"
#include "engine/world.h"

// A spider and its thread, a muzzle and its shooter, or a hazard and what carries it, are tied only by being
// close: each looks for the member of the other's family whose origin is nearest, and minds the gap between
// their boxes.
namespace thistlewick {

bool has_lost_touch_with(World& world, const Instance& self, KindId family);

// Moves it to that offset from its partner while they are close, and says whether they still are.
bool hold_on_to(World& world, Instance& self, KindId family, Vec2 offset = {});

// Puts it on its partner while they are close. Says whether they were, before it moved.
bool keep_to_nearest(World& world, Instance& self, KindId family);

}  // namespace thistlewick
