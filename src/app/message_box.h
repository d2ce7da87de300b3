#pragma once

#include <string>

#include "engine/canvas.h"

namespace thistlewick {

// Messages are drawn in the game's own window, where a gamepad can answer them too.
void draw_message_box(Canvas& canvas, SpriteId font, std::string_view text, Vec2 centre);

}  // namespace thistlewick
