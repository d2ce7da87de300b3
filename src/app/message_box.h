#pragma once

#include <string>

#include "engine/canvas.h"

namespace thistlewick {

// The outline and the trim of the storybook look.
inline constexpr Colour kPlum = Colour::rgb(0x2b, 0x1b, 0x3a);
inline constexpr Colour kGold = Colour::rgb(0xff, 0xd9, 0x4a);

// Messages are drawn in the game's own window, where a gamepad can answer them too.
void draw_message_box(Canvas& canvas, SpriteId font, std::string_view text, Vec2 centre);

// A bar in the same style, filled from the left as far as the fraction says.
void draw_progress_bar(Canvas& canvas, double fraction, Vec2 centre);

}  // namespace thistlewick
