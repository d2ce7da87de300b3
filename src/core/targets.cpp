/*
 * Decides what happens to the things that shots can hurt. The touch of a shot leads through
 * on_shots to a handler, which for the parents defined here is take_hit: it shows the hit, lowers
 * the health and, for some parents, breaks the target at once. Targets of the other parents have
 * to call the break routine themselves. Hits and drawing meet in BreakableFields, where a hit sets
 * alpha to 1 and the drawing runs it down. make_breakable has to come before any hit, since it
 * replaces all of those fields.
 */
#include "core/targets.h"

#include "core/core_names.h"
#include "core/definitions.h"
#include "core/game_state.h"
#include "core/sound_priorities.h"

namespace thistlewick {
namespace {

struct Names : NameList {
  KindId chunk = kind("obj_breakable_chunk");
  SoundId hit_sound = sound("snd_enemyhit");
};

enum class Wound {
  kOwnHealth,     // the child decides when it dies, and goes when it leaves the room
  kBreaksAtOnce,  // in the handler
  kSharedPool,    // the same, on the health of the pyramid boss
};

struct TargetParent {
  const char* name;
  ShotDamage damage;
  Wound wound = Wound::kOwnHealth;
  bool has_loud_hits = false;
};

// The handlers keep references to these entries. Damage that is not given stays at the defaults of
// ShotDamage: obj_spider_par loses 2 to an E or F shot, but still 3 to an A or B shot.
constexpr TargetParent kParents[] = {
    {.name = "obj_breakable_parent", .has_loud_hits = true},
    {.name = "obj_spider_par", .damage = {.ef = 2}, .has_loud_hits = true},
    {.name = "parent_boss_o", .damage = {.g = 2.5, .h = 2}},
    {.name = "parent_boss_o2", .damage = {.ab = 6, .g = 2.5}},
    {.name = "obj_break_parent_for_object", .wound = Wound::kBreaksAtOnce},
    {.name = "break_par_PY_boss", .damage = {.cd = 3.5, .h = 2}, .wound = Wound::kSharedPool},
};

// Health may drop below 0. For break_par_PY_boss, a C shot takes 3.5 from a pool of 1, which
// leaves -2.5 and breaks the target. Under kOwnHealth the target stands, whatever is left, until
// its own code acts.
void take_hit(World& world, Instance& self, ShotKind kind, const TargetParent& parent) {
  // Relies on the order of ShotKind: B to F are loud, while A, G and H stay at the low priority.
  const bool is_loud = parent.has_loud_hits && kind >= ShotKind::kB && kind <= ShotKind::kF;
  show_hit(world, self, kind, is_loud ? kHighPriority : kLowPriority);
  double& hp = parent.wound == Wound::kSharedPool ? game_state(world).hp : breakable(self).hp;
  hp -= parent.damage.of(kind);
  if (parent.wound != Wound::kOwnHealth && approx::at_most(hp, 0)) break_target(world, self);
}

struct ChunkFields {
  SpriteId picture;
  // The piece of the frame that it shows, in the frame's own pixels.
  double left1 = 0;
  double top = 0;
  double width = 0;
  double height = 0;
  double xspeed = 0;  // per drawn frame
  double yspeed = 0;
  double fade = 1;
  double fade_rate = 0;
};

// The rates give a piece about 100, 50, 20 or 10 drawn frames to live.
void start_fading(World& world, Instance& self) {
  self.fields<ChunkFields>().fade_rate = world.looks_random.pick({0.01, 0.02, 0.05, 0.1});
}

// Moves the piece as well as drawing it, so its flight advances with drawn frames. Drag slows the
// sideways motion alone; a piece thrown upward at -2.5 rises for about 25 frames before gravity
// turns it round.
void fly_and_fade(World& world, Instance& self, Canvas& canvas) {
  constexpr double kGravity = 0.1;
  constexpr double kDrag = 0.99;
  auto& chunk = self.fields<ChunkFields>();
  self.move_by({chunk.xspeed, chunk.yspeed});
  chunk.xspeed *= kDrag;
  chunk.yspeed += kGravity;
  chunk.fade -= chunk.fade_rate;
  if (approx::at_most(chunk.fade, 0)) world.destroy(self);
  if (!chunk.picture) return;
  canvas.sprite_part(chunk.picture, self.whole_frame(),
                     Box::sized(chunk.left1, chunk.top, chunk.width, chunk.height), self.position(),
                     {.scale = self.pose().scale, .angle = self.angle(), .alpha = chunk.fade});
}

}  // namespace

// Overwrites the whole of BreakableFields, so type returns to kBursts and alpha to 0. A target
// that wants another type must set it after this call.
void make_breakable(World& world, Instance& self, const Toughness& toughness) {
  breakable(self) = {.hp = toughness.hp,
                     .chunks = world.looks_random.whole(toughness.fewest_chunks, toughness.most_chunks),
                     .flash = toughness.flash,
                     .color = toughness.color,
                     .shake = toughness.shake};
}

// Does not break the target, even at 0 hit points; break_if_spent is there for that.
void lose_hit_point(Instance& target) {
  BreakableFields& fields = breakable(target);
  fields.hp -= 1;
  fields.alpha = 1;
}

// The array must follow the order of ShotKind, in which A and B, C and D, and E and F share a
// value.
double ShotDamage::of(ShotKind kind) const {
  return std::array{ab, ab, cd, cd, ef, ef, g, h}[static_cast<size_t>(kind)];
}

Colour colour_of(ShotKind kind) {
  return std::array{kRed, kRed, kBlue, kBlue, kRed, kRed, kYellow, kPurple}[static_cast<size_t>(kind)];
}

// Listens for the parent kinds, so any shot that descends from one of them is caught. The handler
// is copied into each touch handler, so the caller may pass a temporary.
void on_shots(KindBuilder kind, const ShotHandler& handle, std::string_view letters) {
  for (const char letter : letters) {
    kind.on_touch(std::string("spellshot") + letter + "_o",
                  [handle, letter](World& world, Instance& self, Instance& shot) {
                    // 'C' - 'A' is 2, which is kC. A letter past H would index beyond the tables
                    // of damage and colour.
                    handle(world, self, static_cast<ShotKind>(letter - 'A'));
                    world.destroy(shot);
                  });
  }
}

// Leaves the health alone; taking the damage is up to the caller.
void show_hit(World& world, Instance& target, ShotKind kind, int sound_priority) {
  if (is_heavy(kind)) world.create(core_names(world).explosion, target.position());
  world.play_sound(world.names<Names>().hit_sound, sound_priority);
  world.burst(target.position(), colour_of(kind));
  breakable(target).alpha = 1;
}

// Here alpha is both the timer and the opacity of the flash. Falling from 1 by 0.05 per drawn
// frame, it keeps the target shaking for about 20 frames.
void draw_with_hit_flash(World& world, Instance& self, Canvas& canvas) {
  constexpr double kFadePerFrame = 0.05;
  BreakableFields& fields = breakable(self);
  if (approx::at_most(fields.alpha, 0) || !self.sprite()) {
    canvas.instance(self);
    return;
  }
  const auto jitter = [&] {
    return static_cast<double>(world.looks_random.whole(-fields.shake, fields.shake));
  };
  // Picked once for both copies, so that the tint lies exactly over the picture.
  const Vec2 at = self.position() + Vec2{jitter(), jitter()};
  Look look = {.scale = self.pose().scale, .angle = self.angle()};
  canvas.sprite(self.sprite(), self.whole_frame(), at, look);
  look.tint = fields.color;
  look.alpha = fields.alpha;
  // Without the tinted copy the target still shakes, and the timer below still runs.
  if (fields.flash) canvas.sprite(self.sprite(), self.whole_frame(), at, look);
  fields.alpha -= kFadePerFrame;
}

void burst_into_debris(World& world, Instance& target) {
  if (!target.sprite()) return;
  Random& random = world.looks_random;
  // The corner and the size of a piece are each at most half the frame, so it cannot reach past
  // the edge: in a frame 32 wide, 16 + 16 at the furthest.
  const Vec2 half = world.catalogue().sprite(target.sprite()).frame.size() * 0.5;
  const auto up_to_half = [&] {
    return Vec2{static_cast<double>(random.whole(0, floor_int(half.x))),
                static_cast<double>(random.whole(0, floor_int(half.y)))};
  };
  for (int i = 0; i < breakable(target).chunks; ++i) {
    Instance& piece = world.create(world.names<Names>().chunk, target.position());
    piece.frame = target.frame;
    piece.set_scale(target.pose().scale);
    piece.set_angle(random.whole(0, 360));
    // Filled field by field to keep the fade_rate that start_fading picks. At its default of 0 the
    // piece would never fade away.
    auto& chunk = piece.fields<ChunkFields>();
    const Vec2 corner = up_to_half();
    const Vec2 size = up_to_half();
    chunk.picture = target.sprite();
    chunk.left1 = corner.x;
    chunk.top = corner.y;
    chunk.width = size.x;
    chunk.height = size.y;
    chunk.xspeed = random.real(-1.25, 1.25);
    chunk.yspeed = random.real(-2.5, 0);
  }
}

// Debris comes before the destruction, as it is cut from the target's picture and copies its pose.
// With kStays neither happens, and the target remains with its health spent.
void break_target(World& world, Instance& target) {
  const BreakableFields::Type type = breakable(target).type;
  if (type == BreakableFields::Type::kBursts) burst_into_debris(world, target);
  if (type != BreakableFields::Type::kStays) world.destroy(target);
}

void break_if_spent(World& world, Instance& target) {
  if (approx::at_most(breakable(target).hp, 0)) break_target(world, target);
}

void define_targets(CatalogueBuilder& builder) {
  builder.resolve<Names>();
  for (const TargetParent& parent : kParents) {
    KindBuilder kind = builder.define(parent.name).on_draw(draw_with_hit_flash);
    kind.on_create([&parent](World& world, Instance& self) {
      make_breakable(world, self);
      // Puts the shared pool back to 1, whatever it held before.
      if (parent.wound == Wound::kSharedPool) game_state(world).hp = 1;
    });
    on_shots(kind,
             [&parent](World& world, Instance& self, ShotKind shot) { take_hit(world, self, shot, parent); });
    if (parent.wound == Wound::kOwnHealth) kind.on_outside_room(destroy_self);
  }
  builder.define("obj_breakable_parent2")
      .on_create([](World& world, Instance& self) { make_breakable(world, self); })
      .on_draw(draw_with_hit_flash);

  builder.define("obj_breakable_chunk").depth(-30).on_create(start_fading).on_draw(fly_and_fade);
}

}  // namespace thistlewick
