// Ground that gives way once she has stood on it.

#include "core/find_witch.h"
#include "core/markers.h"
#include "environment/carry_step.h"
#include "environment/environment.h"

namespace thistlewick {
namespace {

constexpr int kCrumbleAlarm = 0;
constexpr int kShakeAlarm = 1;
// Both countdowns begin on the same step, so she gets about 28 frames of shaking, from frame 2 to
// frame 30, before the ground falls.
constexpr int kFramesToCrumble = 30;
constexpr int kFramesToShake = 2;
constexpr int kWidestShake = 6;
constexpr double kFallSpeed = 10;
constexpr double kTumble = 3;

constexpr int kStageAlarm = 0;
constexpr int kFramesPerIceStage = 7;
constexpr double kIceGravity = 0.4;

// One row makes two kinds: the platform she stands on, and the piece it turns into.
struct Crumbler {
  const char* name;
  const char* sprite;
  const char* piece;
  const char* shattering = nullptr;  // the piece's sprite; without one it tumbles down whole
};

constexpr Crumbler kCrumblers[] = {
    {.name = "PyCrumbPlatO1",
     .sprite = "pyCrumblePlatS1",
     .piece = "PYCrumblePlatO2",
     .shattering = "pyCrumblePlatS2"},
    {.name = "GYcrumbleplat1",
     .sprite = "GYcrumble1",
     .piece = "falling_tomb_slab_o",
     .shattering = "GYcrumfalls1"},
    {.name = "rfTreeFall1O",
     .sprite = "treefall1S",
     .piece = "falling_branch_o",
     .shattering = "treefall1S2"},
    {.name = "casplatfallO_1",
     .sprite = "casplatbeforefall1",
     .piece = "falling_floor_o",
     .shattering = "casplatfalls_s"},
    {.name = "pyleftfallsCNTO",
     .sprite = "PYplatL_s",
     .piece = "falling_arch_left_o",
     .shattering = "PYplatLfalls"},
    {.name = "pymidfallsCNTO",
     .sprite = "PYplatM_s",
     .piece = "falling_arch_middle_o",
     .shattering = "PYplatMfalls"},
    {.name = "PYfallsCONTroR",
     .sprite = "PYplatR_s",
     .piece = "falling_arch_right_o",
     .shattering = "PYplatRfalls"},
    {.name = "LWdesG1", .sprite = "LWdesground1_s", .piece = "LWdesG1fall"},
    {.name = "LWdesG2", .sprite = "LWdesground2_s", .piece = "falling_clod_o"},
};

// Set by the two alarms and read on the next steps in give_way. Nothing clears them, so once the
// shaking or the fall is due it goes ahead even if she has stepped off.
struct CrumbleFields {
  bool crumble = false;
  bool shake = false;
};

// An idle alarm reads below zero. Without the test, each step she stands there would set the count
// back to 30, and the ground would hold until she left it.
void start_unless_running(Instance& self, int alarm, int frames) {
  if (self.alarm(alarm) < 0) self.set_alarm(alarm, frames);
}

// The shakes add up, and do not take her along: it may wander out from under her before it falls.
void give_way(World& world, Instance& self, KindId piece) {
  // Without a witch nothing below runs, so ground that is already shaking pauses too.
  if (find_witch(world) == nullptr) return;
  if (witch_touches_top(world, self)) {
    start_unless_running(self, kCrumbleAlarm, kFramesToCrumble);
    start_unless_running(self, kShakeAlarm, kFramesToShake);
  }
  const auto& fields = self.fields<CrumbleFields>();
  if (fields.crumble) world.change_kind(self, piece);
  // A shake of 4, then -6, then 3 leaves the platform 1 pixel from where it began. This moves
  // ground she can stand on, so it draws from play_random, not from the looks_random that scatters
  // dust.
  if (fields.shake) self.move_by(kAcross * world.play_random.whole(-kWidestShake, kWidestShake));
}

// A missing shattering sprite decides two things at once. LWdesG1fall keeps the platform's own
// sprite and turns by 3 each step, while PYCrumblePlatO2 takes pyCrumblePlatS2 and falls without
// turning.
KindId define_falling_piece(CatalogueBuilder& builder, const Crumbler& row) {
  const bool tumbles = row.shattering == nullptr;
  KindBuilder piece =
      builder.define(row.piece).sprite(tumbles ? row.sprite : row.shattering).depth(kPlatformDepth);
  piece.on_create([](World&, Instance& self) { self.frame = 0; }).on_step([tumbles](World&, Instance& self) {
    self.set_motion(kDown, kFallSpeed);
    if (tumbles) self.turn_by(kTumble);
  });
  vanishes_on(piece, "killzone_o");
  // Holds the last picture, so the shattering plays once: a sprite of 8 frames stops at frame 7
  // and falls on like that.
  if (!tumbles) {
    piece.on_animation_end([](World&, Instance& self) {
      self.frame = self.frame_count() - 1;
      self.animation_speed = 0;
    });
  }
  return piece.id();
}

// A jump-through, so that no shake can trap her inside it.
void define_crumbler(CatalogueBuilder& builder, const Crumbler& row) {
  // The piece comes first, because the platform's step handler captures its id.
  const KindId piece = define_falling_piece(builder, row);
  builder.define(row.name)
      .parent("oParJumpThru")
      .sprite(row.sprite)
      .depth(kPlatformDepth)
      .on_alarm(kCrumbleAlarm, [](World&, Instance& self) { self.fields<CrumbleFields>().crumble = true; })
      .on_alarm(kShakeAlarm, [](World&, Instance& self) { self.fields<CrumbleFields>().shake = true; })
      .on_step([piece](World& world, Instance& self) { give_way(world, self, piece); });
}

// The first block waits for her touch; from then on it needs nobody on it. Three stages of 7
// frames follow, so it starts to drop about 21 frames after the first crack. Each stage names the
// next before that one is defined, which the builder's kind lookup allows.
void define_ice_block(CatalogueBuilder& builder) {
  const auto stage = [&](const Name& name, const Name& sprite) {
    return builder.define(name).parent("oParSolid").sprite(sprite).depth(kPlatformDepth);
  };
  const auto cracking_stage = [&](const Name& name, const Name& sprite, const Handler& then) {
    return stage(name, sprite)
        .on_create([](World&, Instance& self) { self.set_alarm(kStageAlarm, kFramesPerIceStage); })
        .on_alarm(kStageAlarm, then);
  };

  stage("iceblock1_o", "iceblock1_s")
      .on_step([crack = becomes(builder.kind("iceblock1_o2"))](World& world, Instance& self) {
        const bool ontop = witch_touches_top(world, self);
        if (ontop) crack(world, self);
      });
  cracking_stage("iceblock1_o2", "iceblock1_cracked_s", becomes(builder.kind("iceblock2_o")));
  cracking_stage("iceblock2_o", "iceblock2_s", becomes(builder.kind("iceblock3_o")));
  // The last stage stays the same kind and merely gains gravity, so it picks up speed where the
  // other pieces fall at a fixed 10. It has no killzone handler and is removed on leaving the
  // room.
  cracking_stage("iceblock3_o", "iceblock3_s", [](World&, Instance& self) {
    self.gravity = kIceGravity;
  }).on_outside_room(destroy_self);
}

}  // namespace

void define_crumbling_platforms(CatalogueBuilder& builder) {
  for (const Crumbler& row : kCrumblers) define_crumbler(builder, row);
  define_ice_block(builder);
}

}  // namespace thistlewick
