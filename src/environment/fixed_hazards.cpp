// Hazards that stay where they are put: timed flashes, things that spin, spikes, and the zone that holds her
// down.

#include "core/markers.h"
#include "core/witch.h"
#include "environment/tethers.h"
#include "environment/traps.h"

namespace thistlewick {
namespace {

constexpr Toughness kElemental = {.hp = 20};

// A controller stays in place and makes the flash, which destroys itself at the end of its
// animation. Rows that give no dark_frames wait 45.
struct FlashTrap {
  const char* controller;
  const char* controller_sprite;
  const char* flash;
  const char* flash_sprite;
  int dark_frames = 45;
  Toughness toughness;
};

constexpr FlashTrap kFlashTraps[] = {
    {.controller = "lighttrapCNTRL",
     .controller_sprite = "floor_lamp_s",
     .flash = "lighttrap_o",
     .flash_sprite = "light_trap_s"},
    {.controller = "lighttap2_o",
     .controller_sprite = "ceiling_lamp_s",
     .flash = "lighttrap2trap_o",
     .flash_sprite = "lighttrap_s2"},
    {.controller = "lightning1CNTRL",
     .controller_sprite = "storm_cloud_s",
     .flash = "lightning1_o",
     .flash_sprite = "lightning_s",
     .dark_frames = 120,
     .toughness = kElemental},
};

constexpr int kNextFlash = 0;

// A flash hurts from its first frame, so its source brightens beforehand, and stays bright while it lasts.
void show_charge(World& /*world*/, Instance& self) {
  constexpr int kFramesPerStage = 10;
  // With 5 pictures and 45 frames to go, 4 - 45 / 10 gives picture 0; at 39 it is 1, and below 10
  // it is 4, the brightest. A wait of 120 would give -8, hence the outer limit of 0. While the
  // flash lasts the alarm is idle and negative, and the inner limit keeps the last picture.
  self.frame = std::max(self.frame_count() - 1 - std::max(self.alarm(kNextFlash), 0) / kFramesPerStage, 0);
}

void define_flash_trap(CatalogueBuilder& builder, const FlashTrap& trap) {
  const KindId controllers = builder.kind(trap.controller);
  KindBuilder flash = builder.define(trap.flash).sprite(trap.flash_sprite).depth(kHazardDepth);
  flash.on_create([&trap](World& world, Instance& self) { make_breakable(world, self, trap.toughness); });
  // Every controller of its kind starts counting anew, which keeps them in step.
  flash.on_animation_end([&trap, controllers](World& world, Instance& self) {
    // A controller does not set its own alarm again after it fires; this does. The full cycle is
    // therefore the length of the flash's animation plus dark_frames.
    world.for_each(controllers,
                   [&](Instance& controller) { controller.set_alarm(kNextFlash, trap.dark_frames); });
    world.destroy(self);
  });
  hurts_on_touch(flash, Spark::kWith);

  builder.define(trap.controller)
      .sprite(trap.controller_sprite)
      .depth(kHazardDepth - 1)
      .on_create([&trap](World&, Instance& self) {
        // The animation stands still because show_charge picks the picture on every step.
        self.animation_speed = 0;
        self.set_alarm(kNextFlash, trap.dark_frames);
      })
      .on_alarm(kNextFlash,
                [flash = flash.id()](World& world, Instance& self) { world.create(flash, self.position()); })
      .on_step(show_charge);
}

// Hands back the builder, so a caller can still give the kind a parent, another depth or handlers
// of its own.
KindBuilder define_hazard(CatalogueBuilder& builder, const Name& name, const Name& sprite,
                          Spark spark = Spark::kWith) {
  KindBuilder kind = builder.define(name).sprite(sprite).depth(kHazardDepth);
  hurts_on_touch(kind, spark);
  return kind;
}

// Two kinds with the same sprite that sweep in opposite directions, by 3 a step.
void define_chained_saws(CatalogueBuilder& builder) {
  constexpr double kSweep = 3;
  define_hazard(builder, "sawchainoO", "sawchainS").on_step(spin(-kSweep));
  define_hazard(builder, "sawchainOD", "sawchainS").on_step(spin(kSweep));
}

// The ball is made breakable with 20 hp; the lava fall is not.
void define_lava(CatalogueBuilder& builder) {
  constexpr double kBallSpin = -1;
  constexpr double kFallAnimationSpeed = 0.5;
  define_hazard(builder, "lavaball_o", "lava_ball_s", Spark::kWithout)
      .on_create([](World& world, Instance& self) { make_breakable(world, self, kElemental); })
      .on_step(spin(kBallSpin));
  define_hazard(builder, "lavafalltopO", "lava_fall_s", Spark::kWithout)
      .on_create([](World&, Instance& self) { self.animation_speed = kFallAnimationSpeed; });
}

void define_spikes(CatalogueBuilder& builder) {
  define_hazard(builder, "cavespikeO", "cavespike_spr");
  define_hazard(builder, "brownspikesO", "thorns_s");
  // Of the three, only the steel spikes are made breakable here, and a crusher chips them on
  // touch.
  define_hazard(builder, "spikeO", "steel_spikes_s")
      .parent("obj_breakable_parent2")
      .on_create([](World& world, Instance& self) { make_breakable(world, self, brittle(1)); })
      .on_touch("crusher_o", [](World& world, Instance& self, Instance&) { chip(world, self); });
}

// A hub with a blade of fire on either side. The hub is its own blades' anchor.
struct FireTrap {
  const char* name;
  const char* sprite;
  const char* anchor;
  const char* blade;
  const char* mirrored_blade;
  double spin;
};

constexpr FireTrap kFireTraps[] = {
    {.name = "fire_trap_o_up",
     .sprite = "py_trap_body_s",
     .anchor = "py_trap_o",
     .blade = "pyb_shoot2_o",
     .mirrored_blade = "py_trapshoot2_o",
     .spin = 2.3},
    {.name = "fire_trap2_o_down",
     .sprite = "py_trap_body2_s",
     .anchor = "py_trap2_o",
     .blade = "by_trap2_s1_o",
     .mirrored_blade = "by_trap2_s2_o",
     .spin = -2.3},
};

void define_fire_trap(CatalogueBuilder& builder, const FireTrap& trap) {
  constexpr Vec2 kBladeScale = {1.5, 2};
  // The anchor is a bare marker kind that serves as the hub's parent. This is how keep_to_nearest
  // can lead a blade to its hub. With several traps in a room, a blade keeps to whichever anchor
  // is nearest.
  const KindId anchor = builder.define(trap.anchor).shape(kMarkerShape).id();
  const auto define_blade = [&](const Name& name, Vec2 scale) {
    // The scale is captured by value, because the parameter is gone by the time a blade is
    // created.
    return define_hazard(builder, name, "PYB_shoot_s")
        .on_create([scale](World&, Instance& self) { self.set_scale(scale); })
        .on_step([&trap, anchor](World& world, Instance& self) {
          self.turn_by(trap.spin);
          keep_to_nearest(world, self, anchor);
        })
        .id();
  };
  // The second blade has a y scale of -2 in place of 2, which flips the same sprite to the other
  // side.
  const std::array blades = {define_blade(trap.blade, kBladeScale),
                             define_blade(trap.mirrored_blade, {kBladeScale.x, -kBladeScale.y})};

  define_hazard(builder, trap.name, trap.sprite)
      .parent(trap.anchor)
      .depth(kHazardDepth - 1)
      .on_create([blades](World& world, Instance& self) {
        // Blades take the hub's angle at the start. Hub and blades then turn by the same spin each
        // step, so they stay in line without being matched again.
        for (const KindId blade : blades) world.create(blade, self.position()).set_angle(self.angle());
      })
      .on_step(spin(trap.spin));
}

// Her vertical speed is replaced, not added to. For as long as she touches the zone, a rise of any
// strength becomes a steady sinking at 2.
void define_push_down_zone(CatalogueBuilder& builder) {
  constexpr double kSinkingSpeed = 2;
  builder.define("playerdown_o")
      .shape(kMarkerShape)
      .on_touch("oPlayer", [](World&, Instance&, Instance& witch) { entity(witch).vy = kSinkingSpeed; });
}

}  // namespace

void define_fixed_hazards(CatalogueBuilder& builder) {
  for (const FlashTrap& trap : kFlashTraps) define_flash_trap(builder, trap);
  define_chained_saws(builder);
  define_lava(builder);
  define_spikes(builder);
  for (const FireTrap& trap : kFireTraps) define_fire_trap(builder, trap);
  define_push_down_zone(builder);
}

}  // namespace thistlewick
