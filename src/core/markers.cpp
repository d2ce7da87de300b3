// Kinds that do nothing and are never drawn. Others react to them.

#include "core/markers.h"

#include "core/definitions.h"
#include "engine/catalogue_builder.h"
#include "engine/world.h"

namespace thistlewick {
namespace {

constexpr unsigned kGroundKinds = 10;

constexpr const char* kMarkers[] = {
    "oParSolid",      "oParJumpThru",  "turnleftmark_o", "turnrightmark_o",  "topmark_o",    "bottommark_o",
    "mark1_o",        "mark2_o",       "killzone_o",     "enemykill1_o",     "enemykill2_o", "crusher_o",
    "fencedropper_o", "wallbreaker_o", "wallhitter_o",   "movingspike_o",    "shotblock_o",  "batkill_o",
    "bannerdrop1_o",  "bannerdrop2_o", "bannerdrop3_o",  "exitbutton_mark_o"};

std::string ground_name(unsigned number) { return "ground" + std::to_string(number) + "_o"; }

}  // namespace

std::vector<KindId> Grounds::kinds(CatalogueBuilder& builder) const {
  std::vector<KindId> kinds;
  for (unsigned number = 1; number <= kGroundKinds; ++number) {
    // Bit n stands for ground n, so grounds 1 and 4 are the bits worth 2 and 16, and bit 0 is
    // never looked at.
    if ((bits_ >> number & 1U) != 0) kinds.push_back(builder.kind(ground_name(number)));
  }
  return kinds;
}

void land_on(Instance& body, const Instance& ground) {
  constexpr double kHighestStep = 12;
  // sunk - fallen is how deep the feet already were before this frame's fall. Sunk 20 after
  // falling 15 means 5 deep, within the step, so the body is lifted by 20 onto the top. Sunk 40
  // after falling 10 means 30 deep, so only the fall of 10 is undone.
  const double sunk = body.bbox().bottom - ground.bbox().top;
  const double fallen = body.y() - body.previous_position().y;
  body.move_by({0, approx::at_most(sunk - fallen, kHighestStep) ? -sunk : -fallen});
  body.vspeed = 0;
}

void lands_on(CatalogueBuilder& builder, KindBuilder kind, Grounds grounds) {
  // The ground numbers become kinds once, at definition; the handler needs only the ground that
  // was touched.
  kind.on_touch(grounds.kinds(builder),
                [](World&, Instance& self, Instance& ground) { land_on(self, ground); });
}

void vanishes_on(KindBuilder kind, const Name& marker) {
  kind.on_touch(marker, [](World& world, Instance& self, Instance&) { world.destroy(self); });
}

void define_markers(CatalogueBuilder& builder) {
  const auto marker = [&](const Name& name) { return builder.define(name).shape(kMarkerShape); };
  for (const char* name : kMarkers) marker(name);
  for (unsigned number = 1; number <= kGroundKinds; ++number) marker(ground_name(number));
  // As children of oParSolid these also answer to searches for solids. The parent itself is
  // defined by the first loop.
  for (const char* name : {"oBlock", "oBlock2", "borderblock"}) marker(name).parent("oParSolid");

  // What a room's terrain is made of. Between them, these four grounds catch everything that falls.
  const auto terrain = [&](const Name& name, const Name& footing) {
    KindBuilder piece = marker(name).parent(footing);
    // Comes on top of the parent, so one piece answers both to the solid or ledge checks and to
    // on_touch handlers. Kest_wins_o, which waits for grounds 1 and 4, meets terrain through
    // ground 1.
    for (const unsigned number : {1U, 2U, 7U, 8U}) piece.counts_as(ground_name(number));
  };
  terrain("terrain_ground_o", "oParSolid");
  // With oBlock as its footing it is also found by feel_surroundings as a wall at the side, which
  // terrain_ground_o is not.
  terrain("terrain_wall_o", "oBlock");
  terrain("terrain_ledge_o", "oParJumpThru");
}

}  // namespace thistlewick
