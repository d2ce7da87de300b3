#pragma once

#include "engine/catalogue_builder.h"
#include "engine/world.h"

namespace thistlewick {

// The left part of a bar's frame, in proportion to the value, with its top-left corner at `at`.
void draw_custom_healthbar(const World& world, Canvas& canvas, SpriteId bar, int frame, double value,
                           double maximum, Vec2 at);

}  // namespace thistlewick
