/*
 * Defines the doors that end a room, from the level table and a short list of passages. Each goes
 * through define_door, so a touch by "oPlayer" first calls crown_witch and then runs that door's
 * own continuation: creating an overlay or changing the room. Ids are looked up while defining, so
 * a touch only uses what its handler has captured.
 */
#include "core/core_names.h"
#include "core/game_state.h"
#include "core/menu_rooms.h"
#include "core/sound_priorities.h"
#include "core/transition.h"
#include "core/witch.h"
#include "flow/flow.h"
#include "flow/level_table.h"

namespace thistlewick {
namespace {

constexpr int kDoorDepth = 500;

struct Passage {
  const char* door;
  int room;
};

constexpr Passage kPassages[] = {
    {"toroom7", rooms::room7},
    {"tofireland3", rooms::kThirdFireland},
    {"tutwarp2o", rooms::tutorial(3)},
    {"tutor_next_o", rooms::tutorial(4)},
    {"tutor_next_2_o", rooms::tutorial(5)},
};

void define_door(CatalogueBuilder& builder, const Name& name, const std::function<void(World&)>& lead_on) {
  builder.define(name)
      .sprite("meadow_door")
      .depth(kDoorDepth)
      .on_create([](World& world, Instance& self) {
        // A room may name its own door sprite; with null the door keeps "meadow_door".
        if (world.room().door) self.set_sprite(world.room().door);
      })
      .on_touch("oPlayer", [lead_on](World& world, Instance&, Instance& witch) {
        crown_witch(world, witch);
        lead_on(world);
      });
}

void define_door_to_overlay(CatalogueBuilder& builder, const Name& name, const Name& overlay) {
  define_door(builder, name, [kind = builder.kind(overlay)](World& world) { world.create(kind); });
}

}  // namespace

void define_exit_doors(CatalogueBuilder& builder) {
  for (const Land& land : all_lands()) {
    for (const Level& level : land.levels) {
      if (level.overlay != nullptr) define_door_to_overlay(builder, level.door, level.overlay);
    }
  }
  // The table's last levels share these names, "backfromGL" in five lands, and have no overlay.
  // The loop above therefore skips them, and each is defined once here.
  for (const char* door : {"backfromGL", "backfromLW"}) define_door_to_overlay(builder, door, "toselect1");

  for (const Passage& passage : kPassages) {
    // Capturing by reference holds because kPassages is static and outlives the handler.
    define_door(builder, passage.door,
                [&passage](World& world) { room_goto_transition(world, passage.room); });
  }
  define_door(builder, "nextroombeta", [](World& world) { world.go_to_next_room(); });
  define_door(builder, "tutor_back", [tutorial_music = builder.sound("tutorial_2")](World& world) {
    world.stop_sound(tutorial_music);
    start_music(world, core_names(world).map_music, kLowPriority);
    room_goto_transition(world, rooms::level_select);
  });
}

}  // namespace thistlewick
