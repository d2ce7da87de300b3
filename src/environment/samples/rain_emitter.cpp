/*
 * Simulates rain as an array of points in each emitter's fields, which the draw handler both moves
 * and paints, so the rain advances once per draw. A drop that lands or leaves through the bottom
 * is put back by the same function that places new ones. That function works from the emitter's
 * current position, so moving an emitter, as obj_rain_t does, shifts where drops start and leaves
 * those already falling on their course.
 */
#include "environment/samples/rain_emitter.h"

#include "core/core_names.h"
#include "core/find_witch.h"
#include "environment/environment.h"

namespace thistlewick {
namespace {

constexpr int kRainDepth = -200;
constexpr int kFirstDrops = 120;
constexpr int kMostDrops = 5000;
constexpr double kRangesPerRoom = 6;
constexpr double kCloudThickness = 50;
constexpr double kHeightAboveWitch = 1200;
constexpr int kStartAlarm = 0;
constexpr int kSecondsToStart = 2;

struct Names : NameList {
  KindId emitter = kind("obj_rain");
  SpriteId streak = sprite("rainstreak_s");
};

Vec2 new_drop(World& world, Instance& self) {
  const double range = self.fields<RainEmitter>().rain_range;
  return self.position() +
         Vec2{world.looks_random.real(-range, range), -world.looks_random.real(0, kCloudThickness)};
}

// The vector never shrinks, and drops past rain_drops lie idle in it. Going from 120 to 200 places
// drops 120 to 199 and leaves the first 120 falling; going back to 120 just stops using the rest.
void set_drop_count(World& world, Instance& self, int count) {
  auto& emitter = self.fields<RainEmitter>();
  emitter.rain.resize(std::max(emitter.rain.size(), static_cast<size_t>(count)));
  for (int i = emitter.rain_drops; i < count; ++i)
    emitter.rain[static_cast<size_t>(i)] = new_drop(world, self);
  emitter.rain_drops = count;
}

void splash(World& world, Vec2 at, const RainEmitter& emitter) {
  constexpr double kRadiusOfSizeOne = 32;
  const ParticleType& type = emitter.p1;
  Random& random = world.looks_random;
  const double speed = random.real(type.slowest, type.fastest);
  world.particles.add({.at = at,
                       .velocity = heading(random.real(type.first_direction, type.last_direction)) * speed,
                       .gravity = type.gravity,
                       .radius = random.real(type.smallest, type.largest) * kRadiusOfSizeOne,
                       .first_colour = emitter.water_col,
                       .life = random.whole(type.shortest_life, type.longest_life)});
}

void fall_and_draw(World& world, Instance& self, Canvas& canvas) {
  auto& emitter = self.fields<RainEmitter>();
  const Vec2 way = heading(emitter.rain_direction);
  const Look look = {.scale = {emitter.rain_length * emitter.rain_size, emitter.rain_size},
                     .angle = emitter.rain_direction};
  for (Vec2& drop : std::span(emitter.rain).first(static_cast<size_t>(emitter.rain_drops))) {
    // They all start in one thin cloud: unequal steps spread them out, or they would come down as a sheet.
    const Vec2 next = drop + way * (emitter.rain_speed * world.looks_random.real(0.5, 1.5));
    // Only the point where the step ends is tested, with a margin of one pixel; at a rain_speed of
    // 20 a step is 10 to 30 pixels long.
    const bool lands = world.first_in(Box::between(next, next).grown(1), core_names(world).solid) != nullptr;
    // Uses the place before the step, so it must run before drop is overwritten.
    if (lands) splash(world, drop, emitter);
    // A drop past the bottom restarts without a splash; one that drifts out at the side keeps
    // falling until it gets there.
    drop = lands || next.y > world.room().size.y ? new_drop(world, self) : next;
    canvas.sprite(emitter.tex, 0, drop, look);
  }
}

}  // namespace

// True means only that the count was in range, even if there is no emitter.
bool rain_set_drop_count(World& world, int count) {
  if (count <= 0 || count > kMostDrops) return false;
  world.for_each(world.names<Names>().emitter, [&](Instance& self) { set_drop_count(world, self, count); });
  return true;
}

void define_rain_emitter(CatalogueBuilder& builder) {
  builder.resolve<Names>();
  builder.define("obj_rain")
      .depth(kRainDepth)
      .on_create([](World& world, Instance& self) {
        // Must be set before the drops are made, as it spreads them: a room 1920 wide gives 320 to
        // either side.
        self.fields<RainEmitter>().rain_range = world.room().size.x / kRangesPerRoom;
        self.fields<RainEmitter>().tex = world.names<Names>().streak;
        set_drop_count(world, self, kFirstDrops);
        self.set_alarm(kStartAlarm, world.frame_rate * kSecondsToStart);
      })
      .on_alarm(kStartAlarm, [](World&, Instance& self) { self.fields<RainEmitter>().rain_started = true; })
      .on_draw(fall_and_draw);

  // Paints nothing: its draw handler places the emitters, and without a witch they stay where they
  // were.
  builder.define("obj_rain_t").on_draw([](World& world, Instance&, Canvas&) {
    const Instance* witch = find_witch(world);
    if (witch == nullptr) return;
    world.for_each(world.names<Names>().emitter, [&](Instance& emitter) {
      emitter.move_to(witch->position() - Vec2{0, kHeightAboveWitch});
    });
  });
}

}  // namespace thistlewick
