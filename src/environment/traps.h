#pragma once

#include "core/targets.h"

// The traps and the breakable props, and the few rules that they share with each other and with the fixtures.
namespace thistlewick {

// In front of the witch, so that what hurts her is never hidden by her.
inline constexpr int kHazardDepth = -15;

// The toughness of stone, ice and the like, which go up in a great shower of splinters.
constexpr Toughness brittle(double hp, Colour flash_colour = kOrange) {
  return {.hp = hp, .fewest_chunks = 84, .most_chunks = 150, .color = flash_colour, .shake = 2};
}

// It loses one hit point, flashes, and breaks if that was its last.
void chip(World& world, Instance& target);
void chip_with_burst(World& world, Instance& target, Colour burst);

// A step that turns it, and its shape with it. Positive is counter-clockwise.
Handler spin(double degrees_per_frame);

void define_traps(CatalogueBuilder& builder);

void define_drop_traps(CatalogueBuilder& builder);
void define_moving_hazards(CatalogueBuilder& builder);
void define_fixed_hazards(CatalogueBuilder& builder);
void define_chasing_traps(CatalogueBuilder& builder);
void define_falling_furniture(CatalogueBuilder& builder);
void define_breakable_props(CatalogueBuilder& builder);

}  // namespace thistlewick
