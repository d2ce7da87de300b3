/*
 * Defines one kind for each piece of background music. An instance silences every sound when it is
 * created and starts its own track when the room starts. Putting a player in a room is thus enough
 * to replace whatever was playing before.
 */
#include "core/game_state.h"
#include "core/sound_priorities.h"
#include "flow/flow.h"

namespace thistlewick {
namespace {

struct MusicPlayer {
  const char* name;
  const char* track;
};

// Each row pairs a kind with its track. "tutorial_2" is also named in exit_doors.cpp, where the
// "tutor_back" door stops it.
constexpr MusicPlayer kPlayers[] = {
    {"snd_greenland_O", "titelmusik_1"},    {"tutur_mus_o", "tutorial_2"},
    {"level_sel_mus_o", "levsel_3"},        {"coldmountcave_SND_O", "coldcave_4"},
    {"snd_upthehill_O", "cold_5"},          {"snd_fireland_O", "fireland6"},
    {"graveyrad_mus_o", "graveyardmus_7"},  {"swampland_mus", "swamplandmus8"},
    {"snd_greenland2_o", "greenlandmus_9"}, {"ghost_castle1_mus", "ghostcastlemus_10"},
    {"snd_desert1", "desertmus_11"},        {"pyramide_mus_o", "pyramidemus_12"},
    {"fire_boss_1_mus", "bossmus_13"},      {"greenland_cave_mus", "loading_16"},
    {"lostworld_mus_o", "lwmus17"},
};

}  // namespace

void define_music_players(CatalogueBuilder& builder) {
  for (const MusicPlayer& player : kPlayers) {
    builder.define(player.name)
        .on_create([](World& world, Instance&) { world.stop_all_sounds(); })
        .on_room_start([track = builder.sound(player.track)](World& world, Instance&) {
          start_music(world, track, kLowPriority);
        });
  }
}

}  // namespace thistlewick
