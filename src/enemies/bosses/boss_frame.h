#pragma once

#include "enemies/enemy_rules.h"

// What every boss fight has: a trigger that starts it, a health bar, and a death object that leaves a spell
// orb and a way out. The arenas are built around the coordinates that the bosses' files name.
namespace thistlewick {

inline constexpr int kFallenBossDepth = -20000;

struct BossFields {
  double maxhealth = 0;
};

// The part of a first state's creation step that all bosses share.
void start_boss(World& world, Instance& self, const Start& start);

void draw_health_bar(World& world, Canvas& canvas, double health, double maxhealth);
void draw_own_health_bar(World& world, Instance& self, Canvas& canvas);

// A state of a living boss, which takes spells as its parent does and shows the health bar. It counts as
// boss_o.
KindBuilder define_boss_state(CatalogueBuilder& builder, const Name& name, const Name& sprite,
                              const Name& parent = "parent_boss_o");

// A death object whose animation plays once and then goes on from this frame.
KindBuilder define_fallen_boss(CatalogueBuilder& builder, const Name& name, const Name& sprite,
                               int last_frame);

// An unseen area. Her first touch starts the fight, and takes every trigger of its kind away.
KindBuilder define_boss_trigger(CatalogueBuilder& builder, const Name& name, const Name& boss_sprite,
                                void (*start_fight)(World&, const Instance& witch));

// She can jump up through it, so it cannot shut her in when it appears.
void define_boss_platform(CatalogueBuilder& builder, const Name& name, const Name& sprite);

// Turns a picture that looks toward `drawn_heading` so that it looks at her. Leaves it alone while she is
// gone.
void stare_at_witch(World& world, Instance& self, double drawn_heading);

void define_boss_frame(CatalogueBuilder& builder);

}  // namespace thistlewick
