// The castle's machines: platforms that run on rails, obey her landings, bounce and circle.

#include <utility>

#include "environment/carry_step.h"
#include "environment/environment.h"

namespace thistlewick {
namespace {

constexpr Vec2 kFlattened = {1.34, 0.67};
constexpr Vec2 kNarrowed = {0.67, 1.34};
// Both are steps per frame back towards a scale of 1. At 0.1 a stretch of 1.34 is gone in four
// frames; at 0.033 it takes eleven, so the bounce mover recovers more slowly.
constexpr double kRailRelaxing = 0.1;
constexpr double kBounceRelaxing = 0.033;
constexpr double kBounceDamping = 0.75;
constexpr double kCircleRadius = 20;

// Speeds in pixels per frame: spd, of a switch mover while she rides it and of the circle mover along its
// loop; fallSpd, what her landing gives the bounce mover's fall.
constexpr struct { double spd; } kSwitchMover = {.spd = 1};
constexpr struct { double fallSpd; } kBounceMover = {.fallSpd = 8};
constexpr struct { double spd; } kCircleMover = {.spd = 2};

struct Names : NameList {
  KindId rail = kind("oParRail");
  SpriteId rail_length = sprite("rail_s");
};

struct MachineFields {
  Vec2 squash = {1, 1};  // only of its picture
  // Holds the answer from the last check, so that a landing can be told from standing.
  bool playerAbove = false;
  double heading = 0;  // of the circle mover
};

MachineFields& machine(Instance& self) { return self.fields<MachineFields>(); }

void draw_squashed(World& /*world*/, Instance& self, Canvas& canvas) {
  canvas.sprite(self.sprite(), self.whole_frame(), self.position(),
                {.scale = self.pose().scale * machine(self).squash, .alpha = self.alpha});
}

// Returns the builder so that callers can add their own creation and begin step handlers. The
// handler copies rules and relaxing, because it runs long after the caller's locals are gone.
// Carrying comes first: a squash set by a rebound is eased once in the same frame, so 1.34 is
// already 1.24 when it ends.
KindBuilder define_squashy_mover(CatalogueBuilder& builder, const Name& name, const Name& sprite,
                                 const CarryRules& rules, double relaxing) {
  return define_mover(builder, name, sprite)
      .on_end_step([rules, relaxing](World& world, Instance& self) {
        carry_step(world, self, rules);
        Vec2& squash = machine(self).squash;
        squash = {Approach(squash.x, 1, relaxing), Approach(squash.y, 1, relaxing)};
      })
      .on_draw(draw_squashed);
}

// Says whether she has just landed on it, which flattens it.
bool feel_landing(World& world, Instance& self) {
  MachineFields& fields = machine(self);
  // The new answer is stored while the old one is taken out, so a landing is the change from false
  // to true. Call this once a frame: a second call would find the state already updated and report
  // no landing.
  const bool was_above = std::exchange(fields.playerAbove, witch_touches_top(world, self));
  const bool has_landed = fields.playerAbove && !was_above;
  if (has_landed) fields.squash = kFlattened;
  return has_landed;
}

// Rail and switch movers pass through solids: only the end of the rail stops them.
bool rail_ahead(World& world, Instance& self, Vec2 step) {
  // The step is scaled by the mover's own size to look a whole mover ahead. For a step of one
  // pixel to the right, a mover 64 wide asks for rail 64 pixels further on. A mirrored sprite may
  // have a negative width, which would turn the probe backwards, hence the absolute values.
  const Vec2 size = {std::abs(self.sprite_width()), std::abs(self.sprite_height())};
  return world.touching(self, world.names<Names>().rail, step * size) != nullptr;
}

// The squash is a template argument, so rebound<kNarrowed> is a plain function that can stand in a
// Pass beside its test. The speed is reversed without loss.
template <const Vec2& Squash>
void rebound(Instance& self, double& speed) {
  speed = -speed;
  machine(self).squash = Squash;
}

constexpr CarryRules across(Pass pass) {
  return {.vertical = kNoPass, .horizontal = pass, .drags_clingers = false};
}
constexpr CarryRules up_and_down(Pass pass) { return {.vertical = pass, .horizontal = kNoPass}; }

// The speed comes from the placed instance, and one placed without it stays at 0. Each mover is
// squashed along its line of travel when it rebounds: the horizontal one gets narrower, the
// vertical one flatter.
void define_rail_movers(CatalogueBuilder& builder) {
  define_squashy_mover(builder, "oRailMoverH", "rail_mover_s", across({rail_ahead, rebound<kNarrowed>}),
                       kRailRelaxing)
      .on_create([](World& world, Instance& self) { mover(self).vx = world.placed_number(self, "vx", 0); });
  define_squashy_mover(builder, "oRailMoverV", "rail_hoist_s", up_and_down({rail_ahead, rebound<kFlattened>}),
                       kRailRelaxing)
      .on_create([](World& world, Instance& self) { mover(self).vy = world.placed_number(self, "vy", 0); });
}

// Its frame is its direction, which every landing changes.
void make_switch_mover(KindBuilder kind, double PixelMotion::*speed) {
  kind.on_create([](World& world, Instance& self) {
        self.animation_speed = 0;
        // If she already stands on it when it is created, that is recorded here and does not count
        // as a landing, which would turn it at once.
        machine(self).playerAbove = witch_touches_top(world, self);
      })
      .on_begin_step([speed](World& world, Instance& self) {
        // Swaps frame 0 and frame 1. This comes before the speed is worked out, so the landing
        // that turns it also starts it in the new direction.
        if (feel_landing(world, self)) self.frame = 1 - self.frame;
        // Frame 0 means left or up, frame 1 right or down. A mover resting at frame 0 therefore
        // sets off right or down on the first landing.
        const int way = self.whole_frame() == 0 ? -1 : 1;
        mover(self).*speed = machine(self).playerAbove ? way * kSwitchMover.spd : 0;
      });
}

// Unlike the rail movers, these pass no rebound with rail_ahead; their direction comes from the
// frame alone.
void define_switch_movers(CatalogueBuilder& builder) {
  make_switch_mover(
      define_squashy_mover(builder, "oSwitchMoverH", "switch_mover_s", across({rail_ahead}), kRailRelaxing),
      &PixelMotion::vx);
  make_switch_mover(define_squashy_mover(builder, "oSwitchMoverV", "switch_hoist_s",
                                         up_and_down({rail_ahead}), kRailRelaxing),
                    &PixelMotion::vy);
}

// It sinks as many pixels as its speed is high.
bool within_bounce(World& /*world*/, Instance& self, Vec2 step) {
  // The range depends on the current speed. Starting at y 100 with a speed of 8, it may be
  // anywhere from 100 to 108; at a speed of 6 the lowest place is 106.
  const double sunk = self.y() + step.y - self.start_position().y;
  return approx::at_least(sunk, 0) && approx::at_most(sunk, std::abs(mover(self).vy));
}

void define_bounce_mover(CatalogueBuilder& builder) {
  // At the bottom the speed is just reversed, at the top it is also cut to three quarters. A
  // landing thus runs 8, -8, 6, -6, 4.5 and so on, each dip shallower than the last.
  const CarryRules rules = {
      .vertical = {within_bounce, [](Instance&, double& vy) { vy *= vy >= 0 ? -1 : -kBounceDamping; }},
      .horizontal = {no_solid_ahead, [](Instance&, double& vx) { vx = -vx; }}};
  define_squashy_mover(builder, "oBounceMover", "bounce_mover_s", rules, kBounceRelaxing)
      .on_create(
          [](World& world, Instance& self) { machine(self).playerAbove = witch_touches_top(world, self); })
      .on_begin_step([](World& world, Instance& self) {
        // Sets the speed whatever it was, so landing again in the middle of a bounce starts a full
        // one.
        if (feel_landing(world, self)) mover(self).vy = kBounceMover.fallSpd;
      });
}

void steer_round(World& /*world*/, Instance& self) {
  // The pull that holds a body on a circle is speed squared over radius: 2 * 2 / 20 = 0.2 pixels
  // per frame, each frame.
  constexpr double kPullToCentre = kCircleMover.spd * kCircleMover.spd / kCircleRadius;
  double& course = machine(self).heading;
  // The pull is added at a right angle to the course, which turns it by about 5.7 degrees a frame,
  // or some 63 frames a lap. Only the direction of the sum is kept; taking the sum itself as the
  // velocity would make it a little faster every frame.
  course = direction_of(heading(course) * kCircleMover.spd + heading(course + kUp) * kPullToCentre);
  const Vec2 velocity = heading(course) * kCircleMover.spd;
  mover(self).vx = velocity.x;
  mover(self).vy = velocity.y;
}

void define_circle_mover(CatalogueBuilder& builder) {
  static constexpr Paint kTrack = {.colour = Colour::rgb(20, 0, 48)};
  constexpr double kTrackThickness = 3;
  define_mover(builder, "oCircleMover", "circle_mover_s")
      .on_step(steer_round)
      .on_end_step([](World& world, Instance& self) { carry_step(world, self); })
      .on_draw([](World&, Instance& self, Canvas& canvas) {
        // The course starts at 0, to the right, and bends upward, so the centre lies one radius
        // above the starting place. The track is drawn first, to lie under the mover.
        canvas.ring(self.start_position() - kDownward * kCircleRadius, kCircleRadius, kTrack,
                    kTrackThickness);
        canvas.instance(self);
      });
}

// A rail is a stretched box, drawn as lengths of track along its longer side.
void draw_rail(World& world, Instance& self, Canvas& canvas) {
  const Box area = self.bbox();
  if (!canvas.shows(area)) return;
  const SpriteId sprite = world.names<Names>().rail_length;
  // A square rail counts as a level one.
  const bool is_upright = area.height() > area.width();
  const Vec2 along = is_upright ? kDownward : kAcross;
  const double span = std::max(area.width(), area.height());
  const double piece = world.catalogue().sprite(sprite).width();
  const Vec2 start = area.centre() - along * (span / 2);
  // The count is rounded to whole pieces: a rail of 160 with pieces of 32 gets 5, and one of 170
  // also gets 5 and ends 10 pixels short of its box.
  for (int i = 0; i < nearest_int(span / piece); ++i) {
    canvas.sprite(sprite, 0, start + along * (i * piece), {.angle = is_upright ? kDown : kRight});
  }
}

}  // namespace

void define_machine_movers(CatalogueBuilder& builder) {
  builder.resolve<Names>();
  builder.define("oParRail").shape({0, 0, 32, 32}).depth(kBehindTerrain).on_draw(draw_rail);
  define_rail_movers(builder);
  define_switch_movers(builder);
  define_bounce_mover(builder);
  define_circle_mover(builder);
}

}  // namespace thistlewick
