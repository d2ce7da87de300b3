#pragma once

#include "engine/catalogue_builder.h"
#include "engine/world.h"

// Some bosses have the same small chance to shoot in every frame. Their dice are thrown ahead of time, which
// leaves the odds as they are and lets the player see each shot gather before it flies.
namespace thistlewick {

// Counts one frame in which it could shoot, and says whether it does.
bool is_shot_due(World& world, Instance& self, int one_frame_in);

struct WindUp {
  const char* shot_sprite;
  Colour glow;
  Vec2 mouth;  // mirrored with the boss
  // Drawn behind the boss, standing taller as the shot ripens, with its foot here (mirrored too).
  const char* rises_behind = nullptr;
  Vec2 foot;
  // How near, from 0 to 1, a shot is that no dice decide.
  double (*ripens_too)(World& world, const Instance& self) = nullptr;
};

// Draws a target as usual, and over it the shot that it is about to let go.
void shows_wind_up(CatalogueBuilder& builder, KindBuilder kind, const WindUp& wind_up);

}  // namespace thistlewick
