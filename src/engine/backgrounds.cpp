#include "engine/backgrounds.h"

namespace thistlewick {
namespace {

// Layers stay with the view as it climbs, but the nearer ones sink a little, which makes them look nearer.
// One that hangs from the top cannot.
double top_of(const Layer& layer, const Cel& cel, const Room& room, const Box& window) {
  constexpr double kFullClimb = 1400;
  constexpr double kSinkPerSlot = 16;
  const double climbed = std::clamp((room.size.y - window.bottom) / kFullClimb, 0.0, 1.0);
  return window.top + (cel.area.top <= 0 ? 0 : std::floor(climbed * kSinkPerSlot * (layer.slot + 1)));
}

}  // namespace

// Filling pixels is what costs time on a slow renderer. So nothing is drawn where a nearer layer is opaque,
// and where a layer is opaque it is not blended.
void draw_backgrounds(Canvas& canvas, const Catalogue& catalogue, const Room& room, const LayerPositions& x) {
  struct Band {
    SpriteId sprite;
    Vec2 anchor;
    double opaque_from = 0;
    double hidden_from = 0;
  };
  const Box window = canvas.window();
  if (!canvas.shows(window)) return;

  std::vector<Band> bands;
  double hidden_from = window.bottom;
  for (auto layer = room.layers.rbegin(); layer != room.layers.rend(); ++layer) {
    if (layer->in_front) continue;
    const Cel& cel = catalogue.sprite(layer->sprite).cel(0);
    const double top = top_of(*layer, cel, room, window);
    const bool can_hide =
        cel.area.width() == catalogue.sprite(layer->sprite).width() && top + cel.area.bottom >= hidden_from;
    const double opaque_from = can_hide ? std::min(top + cel.opaque_from, hidden_from) : hidden_from;
    bands.push_back({layer->sprite, {x.at(static_cast<size_t>(layer->slot)), top}, opaque_from, hidden_from});
    hidden_from = opaque_from;
  }
  if (room.sky) bands.push_back({room.sky, window.top_left(), window.top, hidden_from});

  for (auto band = bands.rbegin(); band != bands.rend(); ++band) {
    canvas.sprite_tiled(band->sprite, {window.left, band->anchor.y, window.right, band->opaque_from},
                        band->anchor);
    canvas.sprite_tiled(band->sprite, {window.left, band->opaque_from, window.right, band->hidden_from},
                        band->anchor, {.blend = Blend::kOpaque});
  }
}

void draw_foregrounds(Canvas& canvas, const Catalogue& catalogue, const Room& room, const LayerPositions& x) {
  const Box window = canvas.window();
  for (const Layer& layer : room.layers) {
    if (!layer.in_front) continue;
    const double top = top_of(layer, catalogue.sprite(layer.sprite).cel(0), room, window);
    canvas.sprite_tiled(layer.sprite, {window.left, top, window.right, window.bottom},
                        {x.at(static_cast<size_t>(layer.slot)), top});
  }
}

}  // namespace thistlewick
