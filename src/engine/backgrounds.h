#pragma once

#include "engine/canvas.h"
#include "engine/catalogue.h"

namespace thistlewick {

using LayerPositions = std::array<double, Layer::kSlots>;

// The sky and the layers behind the play.
void draw_backgrounds(Canvas& canvas, const Catalogue& catalogue, const Room& room, const LayerPositions& x);
void draw_foregrounds(Canvas& canvas, const Catalogue& catalogue, const Room& room, const LayerPositions& x);

}  // namespace thistlewick
