#pragma once

#include "engine/catalogue.h"

namespace thistlewick {

// The sprites that give a room its look. docs/drawing-a-sprite.md says how they are named.
struct Theme {
  struct Skin {
    SpriteId fill;
    SpriteId side;
  };

  SpriteId sky;
  SpriteId door;
  std::vector<Layer> layers;
  Skin ground;
  Skin wall;
  SpriteId top;
  SpriteId corner;
  SpriteId bottom;
  SpriteId ledge;
  SpriteId ledge_end;

  // Blames `asker` for a sprite that is missing.
  static Theme load(const Catalogue& catalogue, const std::string& name, const MapElement& asker);
};

}  // namespace thistlewick
