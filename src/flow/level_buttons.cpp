/*
 * Builds the level select's buttons from the level table, where a level's place in its land gives
 * both its picture and its lock. The first level of a land is open from the start; each later one
 * waits for the lock that the level before it opens. The lock is read once, on creation, and the
 * tap then goes by the look that was set.
 */
#include "core/game_state.h"
#include "core/transition.h"
#include "flow/flow.h"
#include "flow/level_table.h"
#include "flow/navigation.h"

namespace thistlewick {
namespace {

constexpr size_t kBossLevel = 11;

// Number 3 gives "level_button_3" and 11 gives "level_button_boss". A shorter land never gets that
// far: the Lost World's seventh and last shows "level_button_7".
std::string sprite_of_level(size_t number) {
  return "level_button_" + (number == kBossLevel ? "boss" : std::to_string(number));
}

void guard_with_lock(KindBuilder button, Lock lock, int room) {
  button
      .on_create([lock](World& world, Instance& self) {
        show_locked_or_open(self, game_state(world).is_open(lock));
      })
      .on_tap([room](World& world, Instance& self) {
        if (looks_open(self)) room_goto_transition(world, room);
      });
}

}  // namespace

void define_level_buttons(CatalogueBuilder& builder) {
  for (const Land& land : all_lands()) {
    for (size_t index = 0; index < land.levels.size(); ++index) {
      const Level& level = land.levels[index];
      KindBuilder button = builder.define(level.button).sprite(sprite_of_level(index + 1));
      if (index == 0) {
        button.on_tap(go_to(level.loading_room));
      } else {
        // The lock stands in the row before: "lvl1_2_SO" waits for "lockGL2", named in the row of
        // "lvl1_1_SO". So only a land's last row may leave opens_lock null.
        guard_with_lock(button, Lock::named(land.levels[index - 1].opens_lock), level.loading_room);
      }
    }
  }
  // These pass by both the lock and the loading room.
  builder.define("lvl1fire").sprite(sprite_of_level(1)).on_tap(go_to(rooms::volcano1));
  builder.define("lvl3fire")
      .sprite(sprite_of_level(3))
      .on_create([](World&, Instance& self) { show_locked_or_open(self, true); })
      .on_tap(go_and_vanish(rooms::kThirdFireland));
  builder.define("lvl_boss1_SO").sprite("level_button_fire_boss").on_tap(go_and_vanish(rooms::room7));
}

}  // namespace thistlewick
