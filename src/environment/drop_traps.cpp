// Stones, icicles, meteors and bombs that hang until the witch comes by, and what they leave behind.

#include "core/core_names.h"
#include "core/find_witch.h"
#include "core/markers.h"
#include "core/witch.h"
#include "environment/traps.h"

namespace thistlewick {
namespace {

// Kinds that handlers look up while the game runs, through world.names. What a trigger falls as is
// not listed, since its step handler captures that id directly.
struct Names : NameList {
  KindId slab = kind("newSTplatO");
  KindId coin_box = kind("crumbleBOX2");
  KindId stuck_stone = kind("Fallingstonesticks");
  KindId rubble = kind("lilstonesplatO");
  KindId pulsing_bomb = kind("bombpulse_o");
  KindId blast = kind("bomboexplodO");
};

constexpr double kFallSpeed = 9;
constexpr double kFuseAnimationSpeed = 0.4;
constexpr int kStuckStoneDepth = 1000001;
constexpr Grounds kStickingGrounds = {6, 7, 8};

// The widths are signed, so a witch who faces left has to be wholly inside the trap's span.
bool is_in_span(const Instance& witch, const Instance& trap) {
  // Take a trap at x 100 with width 64. Facing right with width 40, she sets it off from x 60 to
  // 164, at the first overlap. Facing left her width is -40, and only x 140 to 164 will do.
  return approx::at_least(witch.x() + witch.sprite_width(), trap.x()) &&
         approx::at_most(witch.x(), trap.x() + trap.sprite_width());
}

// She must be below the icicle by less than 600. The second width test serves a witch who faces
// left and is wider than the icicle: with an icicle from 100 to 120 and a width of -40, is_in_span
// would need x at least 140 and at most 120, which can't be. covers_its_span accepts x from 120 to
// 140 instead.
bool is_under_icicle(const Instance& witch, const Instance& icicle) {
  constexpr double kReach = 600;
  const bool covers_its_span = approx::at_most(witch.x() + witch.sprite_width(), icicle.x()) &&
                               approx::at_least(witch.x(), icicle.x() + icicle.sprite_width());
  return approx::less(icicle.y(), witch.y()) && approx::greater(icicle.y(), witch.y() - kReach) &&
         (is_in_span(witch, icicle) || covers_its_span);
}

// The default test looks at x alone, so stones, meteors and bombs come down however far above or
// below them she is. Only the icicle has a test of height.
struct Trigger {
  const char* name;
  const char* sprite;
  const char* falls_as;
  bool (*is_set_off)(const Instance& witch, const Instance& trap) = is_in_span;
};

constexpr Trigger kTriggers[] = {
    {.name = "fallingstone", .sprite = "fallspike_hangs_s", .falls_as = "fallingstonefalls"},
    {.name = "icefalltrap_o1",
     .sprite = "icicle_hangs_s",
     .falls_as = "icefalltrap_o2fall",
     .is_set_off = is_under_icicle},
    {.name = "MeteorCNTRL", .sprite = "meteor_looms_s", .falls_as = "meteofallsO"},
    {.name = "bombCNTRL", .sprite = "bomb_hangs_s", .falls_as = "bombrollsO"},
};

// The step handler keeps a reference to the row, so rows must outlive the catalogue, as those in
// kTriggers do. A row built on the stack would not.
void define_trigger(CatalogueBuilder& builder, const Trigger& trigger) {
  builder.define(trigger.name)
      .sprite(trigger.sprite)
      .on_step([&trigger, falling = builder.kind(trigger.falls_as)](World& world, Instance& self) {
        const Instance* witch = find_witch(world);
        if (witch != nullptr && trigger.is_set_off(*witch, self)) world.change_kind(self, falling);
      });
}

// Each puff draws its own height between top and bottom. A box squeezed flat, as stick passes,
// puts them all on one line.
void raise_dust_at_sides(World& world, const Box& sides) {
  for (const double x : {sides.right, sides.right, sides.right, sides.right, sides.left}) {
    world.create(core_names(world).dust, {x, world.looks_random.real(sides.top, sides.bottom)});
  }
}

// Runs once, on creation, and nothing in the step handlers here renews the speed. A falling kind
// that leaves this out of its on_create would hang where it is.
void come_loose(World& world, Instance& self) {
  make_breakable(world, self, brittle(1));
  raise_dust_at_sides(world, self.bbox());
  self.vspeed = kFallSpeed;
}

// A create handler has no room for a further argument, so the speed is captured by value in a new
// handler.
Handler come_loose_animated(double animation_speed) {
  return [animation_speed](World& world, Instance& self) {
    self.animation_speed = animation_speed;
    come_loose(world, self);
  };
}

void stick(World& world, Instance& self) {
  make_breakable(world, self, brittle(2));
  // Works on a copy of the box, with its top brought down to its bottom, so the dust rises from
  // the foot and not along the whole height.
  Box foot = self.bbox();
  foot.top = foot.bottom;
  raise_dust_at_sides(world, foot);
}

// Ordinary ground does not stop a stone or an icicle.
bool strikes_something(World& world, const Instance& self) {
  // Looks one pixel further down, so that resting on the top of a slab or box counts as a strike
  // even without overlap.
  const auto& names = world.names<Names>();
  return world.touching(self, names.slab, {0, 1}) != nullptr ||
         world.touching(self, names.coin_box, {0, 1}) != nullptr;
}

// Whatever falls can be shot to pieces on its way.
KindBuilder define_falling(CatalogueBuilder& builder, const Name& name, const Name& sprite) {
  return builder.define(name).parent("obj_break_parent_for_object").sprite(sprite);
}

// A stone passes through four kinds: fallingstone hangs, fallingstonefalls drops,
// Fallingstonesticks stays in the ground, and lilstonesplatO is left once the stuck one has no hp.
// The touch that hurts is added here to the falling kind, not to the stuck one.
void define_stone(CatalogueBuilder& builder) {
  KindBuilder falling = define_falling(builder, "fallingstonefalls", "fallspikeS")
                            .depth(kInFrontOfAll)
                            .on_create(come_loose)
                            .on_step([](World& world, Instance& self) {
                              if (strikes_something(world, self))
                                world.change_kind(self, world.names<Names>().stuck_stone);
                            });
  hurts_on_touch(falling, Spark::kWith);
  vanishes_on(falling, "killzone_o");

  KindBuilder stuck = builder.define("Fallingstonesticks")
                          .parent("obj_breakable_parent")
                          .sprite("fallspike_stuck_s")
                          .depth(kStuckStoneDepth)
                          .on_create(stick)
                          .on_step([](World& world, Instance& self) {
                            if (!approx::equal(breakable(self).hp, 0)) return;
                            // The create handler is skipped, so the stop() that define_remains
                            // gives to rubble does not run for a stone broken this way.
                            world.change_kind_without_create(self, world.names<Names>().rubble);
                          });
  lands_on(builder, stuck, kStickingGrounds);
}

// Unlike the stone, a falling icicle does not change kind when it strikes a slab or coin box; it
// is chipped with a blue burst. If it meets neither, it goes when it leaves the room.
void define_icicle(CatalogueBuilder& builder) {
  KindBuilder falling = define_falling(builder, "icefalltrap_o2fall", "icespikefalltrap_s")
                            .depth(kInFrontOfAll)
                            .on_create(come_loose)
                            .on_step([](World& world, Instance& self) {
                              if (strikes_something(world, self)) chip_with_burst(world, self, kBlue);
                            })
                            .on_outside_room(destroy_self);
  hurts_on_touch(falling, Spark::kWith);

  KindBuilder stuck = builder.define("icefalltrap_o3end")
                          .parent("obj_break_parent_for_object")
                          .sprite("icicle_stuck_s")
                          .depth(kBehindTerrain)
                          .on_create(stick);
  lands_on(builder, stuck, kStickingGrounds);
}

// There is no step handler, so slabs and coin boxes do not stop a meteor. It keeps the speed from
// come_loose until it is out of the room.
void define_meteor(CatalogueBuilder& builder) {
  constexpr double kAnimationSpeed = 0.7;
  KindBuilder meteor = define_falling(builder, "meteofallsO", "meteor_s")
                           .depth(kHazardDepth)
                           .on_create(come_loose_animated(kAnimationSpeed))
                           .on_outside_room(destroy_self);
  hurts_on_touch(meteor, Spark::kWithout);
}

// Turns nine times slower on a slab than anywhere else, the air included.
void spin_bomb(World& world, Instance& self) {
  constexpr double kOnSlab = 1;
  constexpr double kElsewhere = 9;
  // The corners of its shape lift it two pixels clear of what it lies on.
  constexpr Vec2 kBelow = {0, 3};
  self.turn_by(world.touching(self, world.names<Names>().slab, kBelow) != nullptr ? kOnSlab : kElsewhere);
}

// What the rolling and the pulsing bomb share. The builder is returned so that define_bomb can add
// how each one starts and ends.
KindBuilder define_lit_bomb(CatalogueBuilder& builder, const Name& name, const Name& sprite) {
  KindBuilder bomb = define_falling(builder, name, sprite).depth(kHazardDepth).on_step(spin_bomb);
  bomb.on_touch("oPlayer", [](World& world, Instance& self, Instance& witch) {
    // She is hit while self is still the bomb; the change to the blast comes after.
    hit_witch(world, witch, Spark::kWith);
    world.change_kind(self, world.names<Names>().blast);
  });
  lands_on(builder, bomb, {1});
  vanishes_on(bomb, "killzone_o");
  return bomb;
}

// The animation is the timer for what comes next, so it has to start at frame 0. At 0.4 frames a
// step, a sprite of 10 frames lasts 25 steps.
void start_animation(World& /*world*/, Instance& self) {
  self.frame = 0;
  self.animation_speed = kFuseAnimationSpeed;
}

// bombCNTRL lets go bombrollsO, which becomes bombpulse_o when its animation ends, and that one
// ends in bomboexplodO. Touching her cuts either lit stage short.
void define_bomb(CatalogueBuilder& builder) {
  define_lit_bomb(builder, "bombrollsO", "bombnew_s")
      .on_create(come_loose_animated(kFuseAnimationSpeed))
      .on_animation_end(
          [](World& world, Instance& self) { world.change_kind(self, world.names<Names>().pulsing_bomb); });
  define_lit_bomb(builder, "bombpulse_o", "bombpulse_S")
      .on_create(start_animation)
      .on_animation_end([](World& world, Instance& self) {
        // A new blast is made and the bomb destroyed, so the bomb's turn and speed are not carried
        // into it.
        world.create(world.names<Names>().blast, self.position());
        world.destroy(self);
      });

  // Counting as fencedropper_o lets a blast bring down the hanging fence pieces and banner, which
  // listen for that kind.
  KindBuilder blast = builder.define("bomboexplodO")
                          .counts_as("wallhitter_o")
                          .counts_as("fencedropper_o")
                          .sprite("boexplo_s")
                          .depth(kHazardDepth)
                          .on_create(start_animation)
                          .on_animation_end(destroy_self);
  hurts_on_touch(blast, Spark::kWith);
  lands_on(builder, blast, {8});
}

void define_remains(CatalogueBuilder& builder) {
  constexpr int kDeadGolemDepth = -20000;
  KindBuilder rubble =
      builder.define("lilstonesplatO").sprite("lilstonesplatS").on_create([](World&, Instance& self) {
        self.stop();
      });
  lands_on(builder, rubble, {1, 2, 5});
  vanishes_on(builder.define("lildeadO").sprite("lildead").depth(kDeadGolemDepth), "killzone_o");
}

}  // namespace

void define_drop_traps(CatalogueBuilder& builder) {
  // Names are resolved before the kinds behind them are defined below; the rubble comes last of
  // all.
  builder.resolve<Names>();
  for (const Trigger& trigger : kTriggers) define_trigger(builder, trigger);
  define_stone(builder);
  define_icicle(builder);
  define_meteor(builder);
  define_bomb(builder);
  define_remains(builder);
}

}  // namespace thistlewick
