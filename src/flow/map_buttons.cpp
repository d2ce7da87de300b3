// The breakable buttons of the episode select and the world maps.

#include "flow/map_buttons.h"

#include "core/core_names.h"
#include "core/game_state.h"
#include "core/menu_rooms.h"
#include "core/sound_priorities.h"
#include "core/targets.h"
#include "flow/flow.h"
#include "flow/level_table.h"
#include "flow/navigation.h"

namespace thistlewick {
namespace {

constexpr int kOpenAlarm = 1;
// The wait between the tap and the change of room, in which the knock can be seen.
constexpr int kFramesToOpen = 30;
constexpr Toughness kToughness = {.hp = 2, .fewest_chunks = 84, .most_chunks = 150, .shake = 2};

// A row without a gate is open from the start and keeps its sprite as it is. A row without a room
// gets no handler here that would lead anywhere. Gates are compared with "at least", so the castle
// opens at exactly 800 gold and is still locked at 799.
constexpr MapButton kButtons[] = {
    {.name = "Epsiode1_o", .sprite = "episode_1", .room = rooms::level_select},
    {.name = "Epsiode2_o", .sprite = "episode_2", .room = rooms::level_select1},
    {.name = "Epsiode3_o", .sprite = "episode_3"},
    {.name = "greenland_o", .sprite = "world_greenland", .room = rooms::level_select_GL},
    {.name = "castle_lvl_selO", .sprite = "world_castle", .room = rooms::level_sel_cas, .gate = 800},
    {.name = "upthehills_o", .sprite = "world_mountain", .room = rooms::level_select_uth, .gate = 1600},
    {.name = "desert_o", .sprite = "world_desert", .room = rooms::level_select_desert, .gate = 2400},
    {.name = "level_sel_GY_o", .sprite = "world_graveyard", .room = rooms::level_select_GY, .gate = 3200},
    {.name = "lostworld", .sprite = "world_lostworld", .room = rooms::SelLW1, .gate = 5800},
    {.name = "Outpost_o", .sprite = "world_outpost", .room = rooms::level_select_OP, .gate = 7900},
    {.name = "Desert2_o1", .sprite = "world_canyon", .room = rooms::level_select_desert2, .gate = 10200},
    {.name = "Firelands_o", .sprite = "world_firelands", .room = rooms::level_select_Fire, .gate = 12500},
    {.name = "Fi_o11", .sprite = "world_castle", .gate = 800},
};
// Kept out of kButtons because its tap does more, and because map_buttons() hands that array out.
constexpr MapButton kTutorial = {
    .name = "tutor_o", .sprite = "world_tutorial", .room = rooms::kFirstTutorial};

// Even a locked one shakes and flashes. Only those without a gate shatter.
void knock(World& world, Instance& self, const MapButton& button) {
  // Goes by the look that was set on creation, not by the gold, so a button can't open while it
  // still looks locked. The room itself changes only when the alarm runs out.
  if (!button.gate || looks_open(self)) self.set_alarm(kOpenAlarm, kFramesToOpen);
  lose_hit_point(self);
  // A gated button may run out of hit points too, but it stays whole.
  if (!button.gate && breakable(self).hp <= 0) burst_into_debris(world, self);
}

// Defines what all these buttons share and returns the builder, so that the caller adds the tap.
// The handler keeps a reference to the button, so it must be a lasting one, as the entries of
// kButtons and kTutorial are; a temporary would dangle.
KindBuilder define_map_button(CatalogueBuilder& builder, const MapButton& button) {
  KindBuilder kind = builder.define(button.name).parent("obj_breakable_parent2").sprite(button.sprite);
  if (button.room) kind.on_alarm(kOpenAlarm, go_to(*button.room));
  return kind.on_create([&button](World& world, Instance& self) {
    // Gold is compared once, as the button is created. What she gains later shows on the buttons
    // that are created after it.
    if (button.gate) show_locked_or_open(self, game_state(world).gold >= *button.gate);
    make_breakable(world, self, kToughness);
  });
}

}  // namespace

std::span<const MapButton> map_buttons() { return kButtons; }

void define_map_buttons(CatalogueBuilder& builder) {
  for (const MapButton& button : kButtons) {
    define_map_button(builder, button).on_tap([&button](World& world, Instance& self) {
      knock(world, self, button);
    });
  }
  define_map_button(builder, kTutorial).on_tap([](World& world, Instance& self) {
    // Everything is silenced before the map music starts; the other way round, the new music would
    // be cut off as well.
    world.stop_all_sounds();
    start_music(world, core_names(world).map_music, kLowPriority);
    knock(world, self, kTutorial);
  });
}

}  // namespace thistlewick
