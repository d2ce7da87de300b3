// The tutorial's unseen triggers, and the pages that they show her.

#include "flow/hints.h"

#include "core/find_witch.h"
#include "core/markers.h"
#include "core/message_pages.h"

namespace thistlewick {
namespace {

// One tutorial hint, played by two kinds that turn into each other. Touching the trigger creates
// the first page and makes the trigger its twin; the twin has no touch handler, so standing on the
// spot brings up no second page.
struct Hint {
  const char* trigger;
  const char* twin;  // what the trigger is until she has walked away from it
  std::vector<MessagePage> pages;
};

std::vector<Hint> hints() {
  return {
      {"tutor_jump_o", "tut_jump2", {{"tut_jump_o", "tut_jump_s"}}},
      {"tutor_shoot_o", "tutor_shoot_o2", {{"tut_shoot_o", "tutor_shoot_s"}}},
      {"tutor_wall_o", "tutor_wall_o2", {{"tut_wall_o", "tutor_walljump_s"}}},
      {"tut_check1o", "tut_check2", {{"tut_check2o", "tut_check_s"}}},
      {"tutdojump1o", "tutdojump1o2", {{"tutdojump2o", "tut_dojump_s"}}},
      {"tutjkenemy1o", "tutene2o", {{"tutjkenemy2o", "tut_jushoot_s"}}},
      {"tutspike1o", "tutspike2o1", {{"tutspike2o", "tut_spike_o"}}},
      {"tutspeed1o", "tutspeed1o2", {{"tutspeed2o", "tut_speed_s"}}},
      {"tutcoin1_o", "tutcoin1o2", {{"tutcoin11o", "coins11_s"}, {"box_hint_page_o", "coin12_s"}}},
      {"tutobstacle1o",
       "tutobstacle2o",
       {{"tutobstacle3o", "tut_obstacle_s"}, {"raft_hint_page_o", "tut_obstalce2_s"}}},
      {"tutcoin2_o", "tuttavlo1", {{"tutcoin2o", "coins2_s"}}},
  };
}

// Waits, checking at each step, until she is far enough off, then becomes the trigger again, so
// that the hint can be shown anew when she comes back.
void define_twin(CatalogueBuilder& builder, const Name& name, KindId trigger) {
  builder.define(name).shape(kMarkerShape).on_step([trigger](World& world, Instance& self) {
    if (has_walked_away(world, self)) world.change_kind_without_create(self, trigger);
  });
}

void define_hint(CatalogueBuilder& builder, const Hint& hint) {
  define_message(builder, hint.pages);
  // Only the first page is created by the touch, so a hint needs at least one page; front() on an
  // empty list is undefined.
  const KindId page = builder.kind(hint.pages.front().kind);
  // The trigger needs the twin's id and the twin the trigger's, so this one is asked for by name
  // before define_twin defines it.
  const KindId twin = builder.kind(hint.twin);
  builder.define(hint.trigger)
      .creates_later(page)
      .shape(kMarkerShape)
      .on_touch("oPlayer", [page, twin](World& world, Instance& self, Instance& witch) {
        world.create(page, witch.position());
        world.change_kind(self, twin);
      });
  define_twin(builder, hint.twin, builder.kind(hint.trigger));
}

// She plays on under this page, so it asks for no tap and hangs behind everything that she can touch.
void define_bridge_hint(CatalogueBuilder& builder) {
  // Added to the trigger's own position, not hers: a trigger at (200, 300) puts the page at (200,
  // 250).
  constexpr Vec2 kAboveTrigger = {0, -50};
  constexpr int kBehindPlay = kDecorDepth - 1;
  const KindId page = builder.define("tutbridge2o").sprite("tut_bridge_s").depth(kBehindPlay).id();
  builder.define("tutbridge1o")
      .creates_later(page)
      .shape(kMarkerShape)
      .on_touch("oPlayer", [page, kAboveTrigger](World& world, Instance& self, Instance&) {
        // This trigger has no twin and keeps its kind, so a further touch runs this again.
        // Clearing the old page first keeps copies from piling up.
        world.destroy_all(page);
        world.create(page, self.position() + kAboveTrigger);
      });
}

// The last of the light sphere's pages on its own, which leaves her free to walk.
void define_walk_hint(CatalogueBuilder& builder) {
  constexpr int kDelayFrames = 10;
  // Needs no touch: ten frames after its creation it puts up the page and destroys itself, so one
  // trigger shows the page once. The page "tut_run_o" is defined with the sphere's greeting in
  // light_sphere.cpp.
  const KindId trigger = builder.define("tutor_walk_o")
                             .shape(kMarkerShape)
                             .on_create([](World&, Instance& self) { self.set_alarm(0, kDelayFrames); })
                             .on_alarm(0,
                                       [page = builder.kind("tut_run_o")](World& world, Instance& self) {
                                         world.create(page, self.position());
                                         world.destroy(self);
                                       })
                             .id();
  define_twin(builder, "tutor_walk_o2", trigger);
}

}  // namespace

bool has_walked_away(World& world, const Instance& from) {
  constexpr double kNearby = 100;
  const Instance* witch = find_witch(world);
  // Measures between the edges of the two boxes, not their origins, and a gap of exactly 100 still
  // counts as near. With no witch found the answer is false, so a twin stays as it is.
  return witch != nullptr && gap_between(from.bbox(), witch->bbox()) > kNearby;
}

void define_hints(CatalogueBuilder& builder) {
  for (const Hint& hint : hints()) define_hint(builder, hint);
  define_bridge_hint(builder);
  define_walk_hint(builder);
}

}  // namespace thistlewick
