/*
 * Gathers the kinds, sounds and sprites that more than one part of the core looks up by name.
 * define_core resolves the list ahead of every other definition, and core_names fetches it from
 * the world while the game runs.
 */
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

}  // namespace thistlewick
