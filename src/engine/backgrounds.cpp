#include "engine/backgrounds.h"

#include <utility>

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

// What is left of the window beside the opaque terrain and backdrops. Small pieces are not worth cutting out.
std::vector<Box> openings_in(const Box& window, const Room& room) {
  constexpr double kSmallestCut = 128 * 128;
  std::vector<Box> openings = {window};
  for (const Scenery& scenery : room.scenery) {
    if (scenery.look.blend != Blend::kOpaque || !scenery.bounds.overlaps(window)) continue;
    for (const Box& open : std::exchange(openings, {})) {
      const Box cut = scenery.bounds.clipped_to(open);
      if (cut.is_empty() || cut.width() * cut.height() < kSmallestCut) {
        openings.push_back(open);
        continue;
      }
      for (const Box& rest :
           {Box{open.left, open.top, open.right, cut.top},
            Box{open.left, cut.bottom, open.right, open.bottom},
            Box{open.left, cut.top, cut.left, cut.bottom}, Box{cut.right, cut.top, open.right, cut.bottom}}) {
        if (!rest.is_empty()) openings.push_back(rest);
      }
    }
  }
  return openings;
}

}  // namespace

// Filling pixels is what costs time on a slow renderer. So nothing is drawn where terrain or a nearer layer
// hides it, and where a layer is opaque it is not blended.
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

  const std::vector<Box> openings = openings_in(window, room);
  const auto fill = [&](const Band& band, double top, double bottom, Blend blend) {
    for (const Box& open : openings) {
      const Box area = open.clipped_to({window.left, top, window.right, bottom});
      if (!area.is_empty()) canvas.sprite_tiled(band.sprite, area, band.anchor, {.blend = blend});
    }
  };
  for (auto band = bands.rbegin(); band != bands.rend(); ++band) {
    fill(*band, band->anchor.y, band->opaque_from, Blend::kNormal);
    fill(*band, band->opaque_from, band->hidden_from, Blend::kOpaque);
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
