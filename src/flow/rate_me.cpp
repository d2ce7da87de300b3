/*
 * Defines a button that gives way to a rating dialog, and the dialog's three answers and back key.
 * An answer takes effect only if its room transition is accepted. Rating and refusing for good
 * both set rateme and save the game, while the later button and the back key leave it as it was.
 */
#include "core/core_names.h"
#include "core/game_state.h"
#include "core/menu_rooms.h"
#include "core/overlay.h"
#include "core/save_file.h"
#include "core/sound_priorities.h"
#include "core/transition.h"
#include "flow/flow.h"
#include "flow/navigation.h"
#include "flow/publisher.h"

namespace thistlewick {
namespace {

constexpr int kRateKey = key::numpad(8);
constexpr int kLaterKey = key::numpad(9);
constexpr int kNeverKey = key::numpad(0);

// A thumb's height: each button reaches a little above and below the line it stands on.
constexpr Box button_at(double y) { return Box::sized(512, y - 6, 263, 88); }

// Both answers store the same 1, so the saved game does not tell them apart.
void remember_answer(World& world) {
  game_state(world).rateme = 1;
  savegame_save(world);
}

// Only this answer thaws the room. After the others it stays frozen until the wipe has covered it.
void rate(World& world, Instance& dialog) {
  // The transition is asked for first: if it is refused, no page opens, nothing is saved and the
  // dialog can be answered again.
  if (!room_goto_transition(world, rooms::level_select1)) return;
  open_web_page(world, publisher(world).rating_page);
  remember_answer(world);
  resume_room(world, dialog);
}

void decline_for_ever(World& world, Instance& dialog) {
  if (!room_goto_transition(world, rooms::level_select1)) return;
  remember_answer(world);
  world.destroy(dialog);
}

void back_out(World& world, Instance& /*dialog*/) {
  if (!room_goto_transition(world, rooms::level_select)) return;
  // Stopping must come before start_music, or it would silence the map music too.
  world.stop_all_sounds();
  start_music(world, core_names(world).map_music, kLowPriority);
}

}  // namespace

void define_rate_me(CatalogueBuilder& builder) {
  builder.define("ratemecntrl")
      .sprite("menu_rate")
      .on_tap([dialog = builder.kind("rateme_do")](World& world, Instance& self) {
        world.destroy(self);
        world.create(dialog);
      });
  // The button boxes are 88 high and begin 6 above their lines, so they cover 266 to 354, 410 to
  // 498 and 538 to 626 without overlapping.
  define_overlay(builder, "rateme_do",
                 {.on_open = pause_room,
                  .pictures = {{"premback_b", {170, 16}}, {"rateme_s", {352, 96}}},
                  .buttons = {{kRateKey, button_at(272), "rate_s", rate},
                              {kLaterKey, button_at(416), "later_s", go_and_vanish(rooms::level_select1)},
                              {kNeverKey, button_at(544), "never_s", decline_for_ever}}})
      .on_key_press(key::kBack, back_out);
}

}  // namespace thistlewick
