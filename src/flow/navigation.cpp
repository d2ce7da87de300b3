// The back and paging buttons, and the back key.

#include "flow/navigation.h"

#include "core/menu_rooms.h"
#include "core/overlay.h"
#include "core/transition.h"
#include "flow/flow.h"

namespace thistlewick {

Handler go_to(int room) {
  return [room](World& world, Instance&) { room_goto_transition(world, room); };
}

Handler go_and_vanish(int room) {
  return leave_by_overlay(room, [](World&) {});
}

void show_locked_or_open(Instance& button, bool is_open) {
  // The speed goes to zero so that the frame stays where the next line puts it. looks_open reads
  // that frame back as the button's state, so a running animation would change the answer.
  button.animation_speed = 0;
  button.frame = is_open ? 1 : 0;
}

bool looks_open(const Instance& button) { return button.whole_frame() == 1; }

void define_navigation(CatalogueBuilder& builder) {
  // Returns the KindBuilder, so that a call can go on to add a back key, as two of the four below
  // do.
  const auto back_button = [&](const Name& name, int room) {
    return builder.define(name).sprite("menu_back").on_tap(go_to(room));
  };
  back_button("backtointro", rooms::intro).on_key_press(key::kBack, go_to(rooms::intro));
  // This button and the next take no key here. backepiHW and backlvlselHW below lead to the same
  // two rooms by the back key alone.
  back_button("backtoepisode_o", rooms::epsiodesel);
  back_button("backbutton", rooms::level_select);
  back_button("backbuttonsle1", rooms::level_select1).on_key_press(key::kBack, go_to(rooms::level_select1));

  builder.define("exitgameHW").on_key_press(key::kBack, quit_game);
  builder.define("backtointroHW").on_key_press(key::kBack, go_to(rooms::intro));
  builder.define("backepiHW").on_key_press(key::kBack, go_to(rooms::epsiodesel));
  builder.define("backlvlselHW").on_key_press(key::kBack, go_to(rooms::level_select));

  builder.define("next_level_sel").sprite("menu_next_map").on_tap(go_and_vanish(rooms::level_select1));
  // Tap and key lead to the same room, but only the tap goes through go_and_vanish.
  builder.define("back_lev_sel")
      .sprite("menu_previous_map")
      .on_tap(go_and_vanish(rooms::level_select))
      .on_key_press(key::kBack, go_to(rooms::level_select));
}

}  // namespace thistlewick
