// What an exit door opens: the level-complete overlay, with its return and next buttons.

#include "core/core_names.h"
#include "core/game_state.h"
#include "core/menu_rooms.h"
#include "core/overlay.h"
#include "core/save_file.h"
#include "core/sound_priorities.h"
#include "flow/flow.h"
#include "flow/level_table.h"

namespace thistlewick {
namespace {

using Way = Level::WayOn;

// The same key codes arrive from the numeric keypad, so pressing 2 or 3 there works these buttons
// too.
constexpr int kReturnKey = key::numpad(2);
constexpr int kNextKey = key::numpad(3);

struct Names : NameList {
  KindId interstitial = kind("DorvsAdsCrtl");
  SoundId win_music = sound("winmus_14");
};

void stop_win_music(World& world) { world.stop_sound(world.names<Names>().win_music); }

void fall_silent(World& world) { world.stop_all_sounds(); }

void swap_for_map_music(World& world) {
  stop_win_music(world);
  start_music(world, core_names(world).map_music, kLowPriority);
}

// Unlike stop_win_music, this silences everything before the map music starts. The priority is a
// template parameter so that each choice is a plain function, which fits the pointer in Answer.
template <int kPriority>
void play_only_map_music(World& world) {
  world.stop_all_sounds();
  start_music(world, core_names(world).map_music, kPriority);
}

// Where a button leads, and the change of sound that leave_by runs on the way there.
struct Answer {
  int room;
  void (*change_music)(World&);
};

constexpr Answer return_to(int map) { return {map, play_only_map_music<kHighPriority>}; }

struct WinOverlay {
  Answer next;
  Answer back;
  // Empty where finishing the level opens nothing. celebrate then skips the lock but still saves.
  std::optional<Lock> opens;
  bool shows_advert = true;
};

// The level counts as finished from here on, whatever the player does next.
void celebrate(World& world, const Instance& self, const WinOverlay& overlay) {
  GameState& state = game_state(world);
  // This has to come before the win music starts, or it would stop that as well.
  world.stop_all_sounds();
  if (overlay.shows_advert && state.ads == 1) {
    world.create(world.names<Names>().interstitial, self.position());
  }
  start_music(world, world.names<Names>().win_music, kLowPriority);
  // The lock opens before the save, so that the game is saved with it already open.
  if (overlay.opens) state.open(*overlay.opens);
  savegame_save(world);
}

// While the wipe that opened the room still runs, the overlay stays and can be answered again.
Handler leave_by(Answer answer) {
  return leave_by_overlay(answer.room, [change_music = answer.change_music](World& world) {
    change_music(world);
    game_state(world).clear_checkpoint();
  });
}

// The opening handler holds its own copy of the overlay, because the callers pass temporaries that
// are gone by the time a room opens it.
void define_win_overlay(CatalogueBuilder& builder, const Name& name, const WinOverlay& overlay) {
  define_overlay(
      builder, name,
      {.on_open = [overlay](World& world, Instance& self) { celebrate(world, self, overlay); },
       .pictures = {{"lvlcomplete_s", {352, 128}}},
       .buttons = {{kReturnKey, Box::sized(416, 448, 128, 128), "return_s", leave_by(overlay.back)},
                   {kNextKey, Box::sized(672, 448, 128, 128), "nextlevel_s", leave_by(overlay.next)}}});
}

// The index must be within the land's levels. With three levels, index 2 is the last and gives the
// map room, while index 0 looks at level 1. The way on is read from the level just finished, not
// from the next one.
int room_after(const Land& land, size_t index) {
  if (index + 1 == land.levels.size()) return land.map_room;
  const Way way = land.levels[index].way_on;
  const Level& next = land.levels[index + 1];
  return way == Way::kStraightIn || way == Way::kStraightInOrFirstMap ? next.room : next.loading_room;
}

}  // namespace

void define_win_overlays(CatalogueBuilder& builder) {
  builder.resolve<Names>();
  for (const Land& land : all_lands()) {
    for (size_t index = 0; index < land.levels.size(); ++index) {
      const Level& level = land.levels[index];
      // A level without an overlay is skipped here, but room_after still counts it as the next
      // level of the one before.
      if (level.overlay == nullptr) continue;
      define_win_overlay(
          builder, level.overlay,
          {.next = {room_after(land, index), level.way_on == Way::kInSilence ? fall_silent : stop_win_music},
           .back =
               return_to(level.way_on == Way::kStraightInOrFirstMap ? rooms::level_select : land.map_room),
           .opens = Lock::named(level.opens_lock)});
    }
  }
  // Both buttons lead to the level select and differ only in sound: next stops just the win music,
  // while back stops everything. No lock is opened.
  define_win_overlay(builder, "toselect1",
                     {.next = {rooms::level_select, swap_for_map_music},
                      .back = {rooms::level_select, play_only_map_music<kLowPriority>}});

  for (const auto& [name, room] :
       {std::pair("tutwarp202", rooms::tutorial(1)), {"tutor_go2_o", rooms::tutorial(5)}}) {
    define_win_overlay(
        builder, name,
        {.next = {room, stop_win_music}, .back = return_to(rooms::level_select), .shows_advert = false});
  }
}

}  // namespace thistlewick
