// Things that fly about the workshop to show what a ribbon trail can do.

#include "core/trail.h"
#include "environment/environment.h"
#include "environment/exhaust_trails.h"

namespace thistlewick {
namespace {

constexpr int kTrailAlarm = 0;
constexpr double kSlowestStart = 4;
constexpr double kWrapMargin = 50;
// Each whim has one chance in this many, per frame.
constexpr int kFramesPerWhim = 10;

struct Names : NameList {
  KindId rainbow_ball = kind("obj_ball_rainbow");
  KindId rotated_ball = kind("obj_ball_rainbow_rotated");
};

// The degrees are added in each step while a key is held.
struct Steering {
  int left_key = 0;  // 0 if it cannot be steered
  int right_key = 0;
  double degrees = 0;
};

constexpr Steering kArrowKeys = {key::kLeft, key::kRight, 10};

// Names its sprites by text so that the table can be constexpr; the builder looks them up when the
// kinds are defined.
struct Demo {
  const char* name;
  const char* sprite;
  const char* trail_sprite;  // its trail's texture
  TrailStyle trail;
  double fastest_start = 24;
  bool wraps = false;  // those that do not, fly in front of their trail
  int whims = 0;       // its chances each frame to pick a new turn
  double sharpest_turn = 8;
  Steering steering;
};

constexpr TrailStyle kPlainRibbon = scr_create_trail(10, 1, true, false);

constexpr Demo kDemos[] = {
    {.name = "obj_ball_basic",
     .sprite = "demo_ball_s",
     .trail_sprite = "trail_ball_s",
     .trail = kPlainRibbon,
     .wraps = true,
     .steering = kArrowKeys},
    {.name = "obj_ball_rainbow",
     .sprite = "demo_rainbow_ball_s",
     .trail_sprite = "trail_rainbow_s",
     .trail = kPlainRibbon},
    {.name = "obj_ball_rainbow_rotated",
     .sprite = "demo_ringed_ball_s",
     .trail_sprite = "trail_rainbow_rotated_s",
     .trail = scr_create_trail_ext(10, 0.03, 0.5, 5, 1.5, 4, 1, true, true)},
    {.name = "obj_arrow",
     .sprite = "demo_arrow_s",
     .trail_sprite = "trail_arrow_s",
     .trail = scr_create_trail_ext(10, 1, 0.5, 0, 1, 4, 1, false, false),
     .wraps = true,
     .steering = kArrowKeys},
    {.name = "obj_block_stripe",
     .sprite = "demo_block_s",
     .trail_sprite = "trail_stripe_s",
     .trail = {.num_steps = 10,
               .x_scale = 0,
               .y_scale = 2,
               .fade = true,
               .pinch_end = true,
               .no_show_distance = 16},
     .whims = 1},
    {.name = "obj_ship_blue",
     .sprite = "demo_ship_blue_s",
     .trail_sprite = "trail_ship_blue_s",
     .trail = kBlueFlameTrail,
     .whims = 1},
    {.name = "obj_ship_red",
     .sprite = "demo_ship_red_s",
     .trail_sprite = "trail_ship_red_s",
     .trail = {.num_steps = 20, .y_scale = 2, .alpha = 0.5, .pinch_end = true, .no_show_distance = 20},
     .whims = 2},
    {.name = "obj_ship_gray",
     .sprite = "demo_ship_gray_s",
     .trail_sprite = "trail_ship_gray_s",
     .trail = kSmokeTrail,
     .whims = 1},
};

// Kept out of kDemos because define_dna gives it an alarm and a step of its own.
constexpr Demo kDna = {.name = "obj_dna",
                       .sprite = "demo_dna_s",
                       .trail_sprite = "trail_dna_s",
                       .trail = scr_create_trail_ext(40, 0.05, 0.5, 1, 0.6, 4, 1, true, true),
                       .fastest_start = 12,
                       .wraps = true,
                       .whims = 1,
                       .sharpest_turn = 4,
                       .steering = {'J', 'L', 4}};

// It keeps its own course, as its speed may fall below 0.
struct DemoFields {
  // The direction and speed here are the true ones: fly copies them into the instance's motion at
  // every step, so a change made to the motion alone is lost.
  double direction = 0;
  double speed = 0;
  // Degrees added to the direction in each frame, kept until a whim picks another.
  double turn = 0;
  double hue = 0;
  // The newest trail. It finds nothing until the alarm has first run, so users must allow for
  // null.
  Handle trail;
};

DemoFields& flight(Instance& self) { return self.fields<DemoFields>(); }

void take_off(World& world, Instance& self, const Demo& demo) {
  // Assigning the whole struct also sets the turn and the hue to 0 and empties the trail handle.
  flight(self) = {.direction = world.looks_random.real(0, 360),
                  .speed = world.looks_random.real(kSlowestStart, demo.fastest_start)};
  self.set_motion(flight(self).direction, flight(self).speed);
  // The trail waits for the alarm, so that whatever is set on the instance after its creation,
  // such as a scale, is in place when the ribbon is made.
  self.set_alarm(kTrailAlarm, 1);
}

void unroll_trail(World& world, Instance& self, const Demo& demo, const TrailStyle& style) {
  Instance& trail = scr_create_trail_full(world, self, style);
  // A greater depth lies further back, so this puts the ribbon just behind its flyer.
  if (!demo.wraps) trail.depth = self.depth + 1;
  // Replaces the handle of a trail that was left behind by wrap, which from then on is out of
  // reach here.
  flight(self).trail = trail.handle();
}

// Runs in the begin step, so that fly already uses the new direction in the same frame. More whims
// raise the chance of a change, not its size: two give 19 in 100, and if both succeed the later
// one counts. The turn is added even in frames without a whim, so a turn of 8 bends the course by
// 80 degrees in ten frames.
void wander(World& world, Instance& self, const Demo& demo) {
  DemoFields& fields = flight(self);
  for (int i = 0; i < demo.whims; ++i) {
    if (!world.looks_random.one_in(kFramesPerWhim)) continue;
    fields.turn = world.looks_random.real(-demo.sharpest_turn, demo.sharpest_turn);
  }
  fields.direction += fields.turn;
  self.set_angle(fields.direction);
}

void steer(const Input& input, DemoFields& fields, const Steering& steering) {
  // Changes by 1 a step with no limit at either end; below 0 it flies backwards along its
  // direction.
  fields.speed += int{input.held(key::kUp)} - int{input.held(key::kDown)};
  fields.direction +=
      steering.degrees * (int{input.held(steering.left_key)} - int{input.held(steering.right_key)});
}

// It leaves its old trail behind, or the ribbon would stretch across the room.
void wrap(World& world, Instance& self) {
  // Moves a place that is more than 50 outside to the other side by one lap, the size and both
  // margins. In a room 1000 wide the lap is 1100, so -51 becomes 1049 and 1051 becomes -49. Both
  // results lie within the margins, so it does not jump straight back.
  const auto wrapped = [](double place, double size) {
    const double lap = size + 2 * kWrapMargin;
    if (place < -kWrapMargin) return place + lap;
    return place > size + kWrapMargin ? place - lap : place;
  };
  const Vec2 place = {wrapped(self.x(), world.room().size.x), wrapped(self.y(), world.room().size.y)};
  // An exact comparison is enough, as wrapped returns a place within the margins unchanged.
  if (place == self.position()) return;
  self.move_to(place);
  // With nothing to follow, the old ribbon stays on the side that was left; the alarm then makes a
  // new one at the new place.
  if (Instance* trail = world.find(flight(self).trail)) trail->fields<TrailFields>().follow = {};
  self.set_alarm(kTrailAlarm, 1);
}

// Steering comes before the motion is set, so that a key acts in the same step. A left_key of 0
// marks a demo without steering, which must not ask the input about key 0.
void fly(World& world, Instance& self, const Demo& demo) {
  DemoFields& fields = flight(self);
  if (demo.steering.left_key != 0) steer(world.input, fields, demo.steering);
  self.set_motion(fields.direction, fields.speed);
  if (demo.wraps) wrap(world, self);
}

TrailStyle style_of(CatalogueBuilder& builder, const Demo& demo) {
  TrailStyle style = demo.trail;
  style.sprite = builder.sprite(demo.trail_sprite);
  return style;
}

// The handlers keep a reference to demo, so it must outlive them: pass only demos of static
// lifetime, such as those in kDemos and kDna. The style is copied into its handler instead.
KindBuilder define_demo(CatalogueBuilder& builder, const Demo& demo) {
  KindBuilder kind = builder.define(demo.name).sprite(demo.sprite);
  if (demo.whims > 0)
    kind.on_begin_step([&demo](World& world, Instance& self) { wander(world, self, demo); });
  return kind.on_create([&demo](World& world, Instance& self) { take_off(world, self, demo); })
      .on_alarm(kTrailAlarm, [&demo, style = style_of(builder, demo)](
                                 World& world, Instance& self) { unroll_trail(world, self, demo, style); })
      .on_step([&demo](World& world, Instance& self) { fly(world, self, demo); });
}

// Advances the hue by up to 8 a step, and more slowly on a larger instance: at a scale of 2 by up
// to 4. The absolute value keeps a mirrored instance from running the hue below 0, and fmod wraps
// it, so that 254 + 4 gives 2. The horizontal scale must not be 0.
void shift_hue(World& world, Instance& self) {
  constexpr int kFastestShift = 8;
  DemoFields& fields = flight(self);
  fields.hue =
      std::fmod(fields.hue + world.looks_random.whole(0, kFastestShift) / std::abs(self.xscale()), 256);
  const Colour colour = Colour::hsv(fields.hue, 255, 255);
  if (Instance* trail = world.find(fields.trail)) trail->fields<TrailFields>().trail_colour = colour;
  self.tint = mix(kWhite, colour, 0.5);
  self.alpha = 0.5;
}

// Its ribbon grows with it, and runs through all the colours.
void define_dna(CatalogueBuilder& builder) {
  define_demo(builder, kDna)
      .on_alarm(kTrailAlarm,
                [style = style_of(builder, kDna)](World& world, Instance& self) {
                  // A copy, as the captured style serves every obj_dna. A scale of 2 halves scroll
                  // and doubles y_scale; it is read only here, so a later change of scale shows in
                  // the ribbon after the next wrap.
                  TrailStyle scaled = style;
                  scaled.scroll /= self.xscale();
                  scaled.y_scale *= self.yscale();
                  unroll_trail(world, self, kDna, scaled);
                })
      .on_step([](World& world, Instance& self) {
        fly(world, self, kDna);
        shift_hue(world, self);
      });
}

void follow_mouse(World& world, Instance& self) {
  const auto& names = world.names<Names>();
  self.move_to(world.in_room(world.input.pointer()));
  // Several presses in one step give at most one ball, and half of the time none. The random
  // number is drawn only when there is a press.
  if (world.input.presses().empty() || world.looks_random.one_in(2)) return;
  world.create(world.looks_random.pick({names.rainbow_ball, names.rotated_ball}), self.position());
}

}  // namespace

void define_trail_demos(CatalogueBuilder& builder) {
  builder.resolve<Names>();
  for (const Demo& demo : kDemos) define_demo(builder, demo);
  define_dna(builder);
  builder.define("obj_mouse_follow")
      .sprite("demo_star_s")
      .on_create([](World& world, Instance& self) { attach_trail_pair(world, self, {.glow = kBlue}); })
      .on_step(follow_mouse);
}

}  // namespace thistlewick
