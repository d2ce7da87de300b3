// The boxes that she breaks from below, and the wall that only great beasts break.

#include "core/find_witch.h"
#include "environment/carry_step.h"
#include "environment/environment.h"
#include "environment/traps.h"

namespace thistlewick {
namespace {

constexpr int kDropAlarm = 0;
// How long a bumped box stays up before its contents come out and it breaks.
constexpr int kFramesToDrop = 4;
constexpr int kLowestHop = 5;
constexpr int kHighestHop = 6;
constexpr double kWallHealth = 1000;
constexpr Colour kBumpColour = Colour::rgb(128, 128, 128);

// Written in the begin step by feel_bump and read in the step of the same frame, by hop_if_bumped
// or by the wall.
struct BumpFields {
  bool is_bumped = false;
};

// Felt before her step, whose gravity would make her a falling witch to every box that was created after her.
void feel_bump(World& world, Instance& self) {
  constexpr double kFalling = 0.01;
  Instance* witch = find_witch(world);
  // Asks whether the box would meet her one pixel lower, which finds her head right beneath it.
  // Anything below the small limit passes, so standing still or rising counts and falling does
  // not. Without a witch there is no bump.
  self.fields<BumpFields>().is_bumped =
      witch != nullptr && self.overlaps(*witch, kDownward) && entity(*witch).vy < kFalling;
}

void hop_if_bumped(World& world, Instance& self) {
  if (!self.fields<BumpFields>().is_bumped) return;
  // Drawn from play_random, because the height of the hop could change how a recorded run goes.
  self.move_by(-kDownward * world.play_random.whole(kLowestHop, kHighestHop));
  // Another bump before the alarm rings sets it back to 4 frames.
  self.set_alarm(kDropAlarm, kFramesToDrop);
  world.burst(self.position(), kBumpColour);
}

void take_blow(World& world, Instance& self, Instance& /*attacker*/) { chip_with_burst(world, self, kRed); }

KindBuilder define_block(CatalogueBuilder& builder, const Name& name, const Name& sprite, double hp) {
  return builder.define(name)
      .parent("oParSolid")
      .sprite(sprite)
      .depth(kPlatformDepth)
      .on_create([hp](World& world, Instance& self) {
        make_breakable(world, self, {.hp = hp, .fewest_chunks = 15, .most_chunks = 28});
      })
      .on_begin_step(feel_bump)
      .on_draw(draw_with_hit_flash);
}

// The contents come out only when the alarm rings after a bump. The chip that follows uses up the
// single hit point, so the box breaks as it gives them.
KindBuilder define_box(CatalogueBuilder& builder, const Name& name, const Name& sprite,
                       const Name& contents) {
  return define_block(builder, name, sprite, 1)
      .on_step(hop_if_bumped)
      .on_alarm(kDropAlarm, [drop = builder.kind(contents)](World& world, Instance& self) {
        world.create(drop, self.position());
        chip(world, self);
      });
}

void define_wall(CatalogueBuilder& builder) {
  define_block(builder, "LWdeswall1", "LWdeswall2_s", kWallHealth)
      .on_step([](World& world, Instance& self) {
        // The wall answers a bump with a puff of colour alone: no hop, no alarm and no damage.
        if (self.fields<BumpFields>().is_bumped) world.burst(self.position(), kBumpColour);
      })
      .on_touch("wallhitter_o", take_blow)
      .on_touch("wallbreaker_o", [](World& world, Instance& self, Instance& breaker) {
        // Clearing hp first makes the blow that follows the last one, however much of the 1000 is
        // left. A wallhitter_o skips this and merely chips.
        breakable(self).hp = 0;
        take_blow(world, self, breaker);
      });
}

}  // namespace

void define_bump_boxes(CatalogueBuilder& builder) {
  // A blow breaks this box without going through the alarm, so no coin appears. The same holds for
  // shots at the next one.
  define_box(builder, "crumbleBOX", "coin_crate_s", "box_coin")
      .on_touch(builder.kinds({"wallhitter_o", "wallbreaker_o"}), take_blow);
  on_shots(
      define_box(builder, "crumbleBOX2", "coin_box_s", "box_coin"),
      [](World& world, Instance& self, ShotKind shot) {
        show_hit(world, self, shot);
        chip(world, self);
      },
      "AB");
  define_box(builder, "livebox_o", "heart_box_s", "livebox_heart_o");
  define_box(builder, "crumbleBOXS2", "bonus_box_s", "blue_bonus_o");
  define_wall(builder);
}

}  // namespace thistlewick
