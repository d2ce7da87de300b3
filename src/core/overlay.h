#pragma once

#include "core/core.h"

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

// One that pauses the room under a picture of it as it was, so that what is frozen still shows. It opens so
// by itself, and `resume_room` closes it.
KindBuilder define_snapshot_overlay(CatalogueBuilder& builder, const Name& name, Overlay overlay);

}  // namespace thistlewick
