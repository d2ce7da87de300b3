#pragma once

#include "engine/catalogue_builder.h"
#include "engine/world.h"

namespace thistlewick {

// The names that the whole game uses.
struct CoreNames : NameList {
  KindId witch = kind("oPlayer");
  KindId entity = kind("oParEntity");
  KindId solid = kind("oParSolid");
  KindId jump_through = kind("oParJumpThru");
  KindId wall = kind("oBlock");
  KindId dust = kind("oFxDust");
  KindId hit_spark = kind("playerhit_o");
  KindId explosion = kind("shoot5_e");
  SoundId jump_sound = sound("snd_jump");
  SoundId map_music = sound("levsel_3");
  SpriteId counter_font = sprite("guitext");
  SpriteId small_font = sprite("score_f");
};

inline const CoreNames& core_names(const World& world) { return world.names<CoreNames>(); }

// Null while she is dead, has won or is frozen.
inline Instance* find_witch(World& world) { return world.first(core_names(world).witch); }

// Without a witch it keeps its last motion.
inline void head_for_witch(World& world, Instance& self, double speed) {
  if (const Instance* witch = find_witch(world)) self.head_for(witch->position(), speed);
}

// Most sounds are played at the first; tracks and most hits at the second.
inline constexpr int kHighPriority = 10;
inline constexpr int kLowPriority = 1;

void define_core(CatalogueBuilder& builder);

void define_markers(CatalogueBuilder& builder);
void define_entities(CatalogueBuilder& builder);
void define_witch(CatalogueBuilder& builder);
void define_pickups(CatalogueBuilder& builder);
void define_trails(CatalogueBuilder& builder);
void define_spells(CatalogueBuilder& builder);
void define_targets(CatalogueBuilder& builder);
void define_transition(CatalogueBuilder& builder);
void define_hud(CatalogueBuilder& builder);
void define_touch_buttons(CatalogueBuilder& builder);
void define_death_and_retry(CatalogueBuilder& builder);
void define_pauses(CatalogueBuilder& builder);

}  // namespace thistlewick
