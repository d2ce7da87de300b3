#pragma once

#include "engine/catalogue_builder.h"
#include "engine/world.h"

namespace thistlewick {

// A screen of pictures and buttons on the GUI layer.
struct Overlay {
  struct Picture {
    const char* sprite;
    Vec2 at;
  };
  // A virtual key that acts when it is released, by a finger or on the keyboard. Its area moves with the
  // place of the overlay; its sprite, if it has one, does not.
  struct Button {
    int key;
    Box area;
    const char* sprite;
    Handler action;
    std::function<bool(World&)> is_offered;  // if given, and false, the button is faint and does nothing
    int frame = 0;
    const char* lock = nullptr;  // drawn over the button, at full strength, while it is not offered
  };

  bool has_veil = true;
  Handler on_open;
  std::vector<Picture> pictures;
  std::vector<Button> buttons;
};

// `return_s` leads to a world map, and in this look to the books of the episodes.
inline constexpr int kToTheEpisodes = 1;

KindBuilder define_overlay(CatalogueBuilder& builder, const Name& name, const Overlay& overlay);

// The two ends of an overlay that pauses the room.
void pause_room(World& world, Instance& overlay);
void resume_room(World& world, Instance& overlay);

// Leads out of the room by the circle wipe and, once the wipe is taken, does what leaving asks for: saving, a
// change of music. A request while another wipe runs is dropped, and then nothing else happens either. Says
// whether the wipe was taken.
bool leave_room(World& world, int room, const std::function<void(World&)>& on_leaving);

// The same from one of an overlay's buttons, which then closes it. While another wipe runs the overlay stays
// and can be answered again, or nothing would be left to lead out of the room.
Handler leave_by_overlay(int room, std::function<void(World&)> on_leaving);

// One that pauses the room under a picture of it as it was, so that what is frozen still shows. It opens so
// by itself, and `resume_room` closes it.
KindBuilder define_snapshot_overlay(CatalogueBuilder& builder, const Name& name, Overlay overlay);

}  // namespace thistlewick
