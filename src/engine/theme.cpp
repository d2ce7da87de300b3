/*
 * Looks up a theme's sprites in the catalogue by joining the theme's name, an underscore and the
 * name of the piece. A missing piece stops the load with an error at the map element that asked,
 * except for layers, which are simply left out.
 */
#include "engine/theme.h"

namespace thistlewick {

Theme Theme::load(const Catalogue& catalogue, const std::string& name, const MapElement& asker) {
  const auto optional = [&](const std::string& piece) { return catalogue.find_sprite(name + "_" + piece); };
  const auto needed = [&](const std::string& piece) {
    const SpriteId sprite = optional(piece);
    if (!sprite) asker.fail("the theme " + name + " has no sprite " + name + "_" + piece);
    return sprite;
  };
  Theme theme = {.sky = needed("sky"),
                 .door = needed("door"),
                 .ground = {needed("fill"), needed("side")},
                 .wall = {needed("wall_fill"), needed("wall_side")},
                 .top = needed("top"),
                 .corner = needed("corner"),
                 .bottom = needed("bottom"),
                 .ledge = needed("ledge"),
                 .ledge_end = needed("ledge_end")};
  // Gaps between slots are fine. Layers are stored by rising slot, and within a slot the "layer"
  // sprite comes before the "front" one.
  for (int slot = 0; slot < Layer::kSlots; ++slot) {
    if (const SpriteId back = optional("layer" + std::to_string(slot))) {
      theme.layers.push_back({slot, back, false});
    }
    if (const SpriteId front = optional("front" + std::to_string(slot))) {
      theme.layers.push_back({slot, front, true});
    }
  }
  return theme;
}

}  // namespace thistlewick
