// Traps that lie still until the witch reaches them and then come after her: the three balls and the demon
// book.

#include "core/core_names.h"
#include "core/find_witch.h"
#include "core/game_state.h"
#include "core/markers.h"
#include "core/trail.h"
#include "core/witch.h"
#include "environment/tethers.h"
#include "environment/traps.h"

namespace thistlewick {
namespace {

// The kinds that handlers here need while the game runs. The two book states are reached by
// changing kind, not by creating new instances.
struct Names : NameList {
  KindId coin_box = kind("crumbleBOX2");
  KindId rising_book = kind("demonbook_ATA");
  KindId flying_book = kind("demonbook_ATA2");
};

struct Ball {
  const char* name;
  const char* sprite;
  // Null for a ball that moves by itself, as the snowball does.
  const char* mover = nullptr;
};

constexpr Ball kSnowball = {.name = "snowballbump_o", .sprite = "rolling_snowball_s"};

// A rolling ball is two things, so that its turning shape takes no part in the landing: an unseen mover that
// falls and rolls, and the ball that spins and hurts.
struct RollingBall {
  Ball ball;
  // Half the side of the mover's square box: 92 gives a box 184 wide, centred on its position.
  double radius;
  // Pixels a frame along the room, negative to the left.
  double speed;
  double gravity;
  double spin;
};

constexpr RollingBall kSpikeBall = {
    .ball = {.name = "spikeballO", .sprite = "spikeballS", .mover = "spikeballmovepartO"},
    .radius = 92,
    .speed = 7.7,
    .gravity = 0.3,
    .spin = -3};
constexpr RollingBall kWoodBall = {
    .ball = {.name = "wood_ball_o", .sprite = "Wood_wheel_s", .mover = "wood_ball_move_o"},
    .radius = 44,
    .speed = -7,
    .gravity = 0.4,
    .spin = 6};

// An unseen spot that brings in a ball when she touches it. With kItsOrigin the offset is added to
// the zone's position, so a snowball zone at (2000, 600) drops its ball at (2900, 150). With
// kRoomCorner `at` is itself the place in the room, wherever the zone stands.
struct TriggerZone {
  enum class From { kItsOrigin, kRoomCorner };

  const char* name;
  Ball ball;
  Vec2 at;
  From from = From::kItsOrigin;
};

constexpr TriggerZone kZones[] = {
    {.name = "snowballspawn_o", .ball = kSnowball, .at = {900, -450}},
    {.name = "spikeballspawnO",
     .ball = kSpikeBall.ball,
     .at = {10, 10},
     .from = TriggerZone::From::kRoomCorner},
    {.name = "spikeball_var_spawn_o", .ball = kSpikeBall.ball, .at = {-500, -450}},
    {.name = "wood_ball_spawn_o", .ball = kWoodBall.ball, .at = {700, -100}},
};

// The touch handler keeps a reference to the zone, which must therefore be an entry of a lasting
// table such as kZones.
void define_zone(CatalogueBuilder& builder, const TriggerZone& zone) {
  const KindId mover = zone.ball.mover != nullptr ? builder.kind(zone.ball.mover) : KindId{};
  const KindId ball = builder.kind(zone.ball.name);
  builder.define(zone.name)
      .creates_later(ball)
      .shape(kMarkerShape)
      .shows_later(zone.ball.sprite)
      .on_touch("oPlayer", [&zone, mover, ball](World& world, Instance& self, Instance&) {
        const Vec2 at = zone.from == TriggerZone::From::kItsOrigin ? self.position() + zone.at : zone.at;
        // An empty id means there is no mover. Where there is one, it has to be made along with
        // the ball, whose step destroys it when it finds none.
        if (mover) world.create(mover, at);
        world.create(ball, at);
        // The zone goes with its first touch, so it releases one ball only.
        world.destroy(self);
      });
}

void bound_along(World& world, Instance& self) {
  constexpr double kGravity = 0.5;
  constexpr double kFrontOfPicture = 100;
  constexpr double kBounce = -9;
  self.gravity = kGravity;
  // The picture's front points to 100 degrees, so a ball flying left, at 180, is turned by 80.
  self.set_angle(self.direction() - kFrontOfPicture);
  for (const KindId springboard : {core_names(world).jump_through, world.names<Names>().coin_box}) {
    // The speed is replaced rather than reversed, so each bounce is equally strong however fast
    // the ball came down.
    if (world.touching(self, springboard) != nullptr) self.vspeed = kBounce;
  }
}

// It is thrown to the left and upwards once, at creation; after that only gravity and the bounces
// in bound_along change its flight. The trail waits 7 frames, and the ball is destroyed once it
// leaves the room.
void define_snowball(CatalogueBuilder& builder) {
  constexpr Vec2 kThrow = {-6.5, -5};
  constexpr int kTrailStarts = 0;
  constexpr int kFramesBeforeTrail = 7;
  KindBuilder snowball = builder.define(kSnowball.name)
                             .sprite(kSnowball.sprite)
                             .depth(kHazardDepth)
                             .on_create([kThrow](World&, Instance& self) {
                               self.set_alarm(kTrailStarts, kFramesBeforeTrail);
                               self.set_velocity(kThrow);
                             })
                             .on_alarm(kTrailStarts,
                                       [](World& world, Instance& self) {
                                         attach_trail_pair(world, self, {.core = kDarkGreen, .glow = kGreen});
                                       })
                             .on_step(bound_along)
                             .on_outside_room(destroy_self);
  hurts_on_touch(snowball, Spark::kWith);
}

// Speed and gravity are set once, at creation. The kind has a shape but no sprite, and its box
// never turns, which keeps the landing steady while the visible ball spins.
KindBuilder define_ball_mover(CatalogueBuilder& builder, const RollingBall& rolling) {
  KindBuilder mover = builder.define(rolling.ball.mover).shape(Box{}.grown(rolling.radius));
  mover.on_create([&rolling](World&, Instance& self) {
    self.hspeed = rolling.speed;
    self.gravity = rolling.gravity;
  });
  lands_on(builder, mover, {1, 4});
  return mover;
}

// The ball has no motion of its own: each step it turns and takes its place from the nearest mover
// of its sort. When that mover is gone the ball goes too, so removing the mover is enough to
// remove both.
KindBuilder define_ball(CatalogueBuilder& builder, const RollingBall& rolling) {
  return builder.define(rolling.ball.name)
      .counts_as("fencedropper_o")
      .sprite(rolling.ball.sprite)
      .depth(kBehindTerrain)
      .on_step([&rolling, mover = builder.kind(rolling.ball.mover)](World& world, Instance& self) {
        self.turn_by(rolling.spin);
        if (!keep_to_nearest(world, self, mover)) world.destroy(self);
      });
}

// No mercy period protects her from it, and none begins: every frame under it costs a life.
void crush(World& world, Instance& /*self*/, Instance& witch) {
  // Takes the life directly instead of going through hit_witch, as the other traps here do.
  --counters(world).lives;
  world.create(core_names(world).hit_spark, witch.position());
}

// The families decide what each ball breaks. As a wallbreaker_o the spike ball brings down the
// great wall of bump_boxes.cpp in one touch; the wood ball, a wallhitter_o, only chips that wall
// but breaks a crumbleBOX. The spike ball ends at a killzone_o, the wood ball at the edge of the
// room.
void define_rolling_balls(CatalogueBuilder& builder) {
  vanishes_on(define_ball_mover(builder, kSpikeBall), "killzone_o");
  vanishes_on(define_ball(builder, kSpikeBall)
                  .counts_as("crusher_o")
                  .counts_as("wallbreaker_o")
                  .on_touch("oPlayer", crush),
              "killzone_o");

  define_ball_mover(builder, kWoodBall).on_outside_room(destroy_self);
  hurts_on_touch(define_ball(builder, kWoodBall).counts_as("wallhitter_o").on_outside_room(destroy_self),
                 Spark::kWith);
}

// Changing kind keeps the start position, so both limits, 230 for rising and 500 for flying, are
// measured from where the book first lay, not from where it took aim.
bool has_strayed(const Instance& book, double farthest) {
  return approx::greater(distance(book.start_position(), book.position()), farthest);
}

// It wakes however far above or below it she is.
void lie_in_wait(World& world, Instance& self) {
  constexpr double kSightInWitchWidths = 4;
  const Instance* witch = find_witch(world);
  if (witch == nullptr) return;
  const double to_her = witch->x() - self.x();
  // The width is negative when she faces the other way, hence the absolute value. A sprite 60 wide
  // wakes the book within 240 pixels to either side.
  if (approx::greater(std::abs(to_her), kSightInWitchWidths * std::abs(witch->sprite_width()))) return;
  // If she is exactly above or below, the sign is 0 and would flatten the book to nothing, so it
  // takes the way she faces.
  self.set_xscale(sign(to_her) != 0 ? sign(to_her) : sign(witch->sprite_width()));
  // No creation step runs, and the toughness given to the resting book stays with it through both
  // later states.
  world.change_kind_without_create(self, world.names<Names>().rising_book);
}

void rise(World& world, Instance& self) {
  constexpr double kSpin = 3;
  constexpr double kSpeed = -3;
  constexpr double kHeight = 230;
  self.turn_by(kSpin);
  self.vspeed = kSpeed;
  // At 3 pixels a frame this takes about 77 frames. Without a witch to aim at, the book keeps
  // rising until there is one.
  if (find_witch(world) != nullptr && has_strayed(self, kHeight)) {
    // Here the creation step is wanted: it is take_aim.
    world.change_kind(self, world.names<Names>().flying_book);
  }
}

void take_aim(World& world, Instance& self) {
  constexpr double kSpeed = 12;
  self.vspeed = 0;
  // She is aimed at once, at creation, and the book then flies straight on even if she moves away.
  // With no witch it hangs where it is.
  if (const Instance* witch = find_witch(world)) self.head_for(witch->position(), kSpeed);
}

void fly(World& world, Instance& self) {
  constexpr double kSpin = 6;
  constexpr double kRange = 500;
  self.turn_by(kSpin);
  // Past the limit it loses a hit point on every step until it breaks.
  if (has_strayed(self, kRange)) chip_with_burst(world, self, kRed);
}

void define_demon_book(CatalogueBuilder& builder) {
  // The three states share a parent and differ in sprite, step and touch; one instance passes
  // through them in the order they are defined here.
  const auto define_state = [&](const Name& name, const Name& sprite, const Handler& step) {
    return builder.define(name).parent("obj_break_parent_for_object").sprite(sprite).on_step(step);
  };
  KindBuilder resting = define_state("demonbook_CNT", "book_rests_s", lie_in_wait);
  resting.on_create([](World& world, Instance& self) {
    make_breakable(world, self, {.fewest_chunks = 22, .most_chunks = 25, .shake = 2});
  });
  hurts_on_touch(resting, Spark::kWithout);

  hurts_on_touch(define_state("demonbook_ATA", "book_s", rise).depth(kInFrontOfAll), Spark::kWith);

  define_state("demonbook_ATA2", "book_s", fly)
      .depth(kInFrontOfAll)
      .on_create(take_aim)
      .on_outside_room(destroy_self)
      .on_touch("oPlayer", [](World& world, Instance& self, Instance& witch) {
        // Striking her costs the book a hit as well.
        chip_with_burst(world, self, kRed);
        hit_witch(world, witch, Spark::kWith);
      });
}

}  // namespace

void define_chasing_traps(CatalogueBuilder& builder) {
  builder.resolve<Names>();
  // The zones refer by name to balls that are defined only further down.
  for (const TriggerZone& zone : kZones) define_zone(builder, zone);
  define_snowball(builder);
  define_rolling_balls(builder);
  define_demon_book(builder);
}

}  // namespace thistlewick
