// Enemies that patrol in the air until they notice the witch, and then home in on her.

#include "core/find_witch.h"
#include "enemies/death_objects.h"
#include "enemies/enemies.h"
#include "enemies/enemy_shots.h"
#include "enemies/enemy_state.h"
#include "enemies/homing.h"

namespace thistlewick {
namespace {

// A strip as wide as the flyer's box, anywhere below it and this far to its left, whichever way it flies.
struct DiveWindow {
  // A shift of the whole box and not a margin: both edges move left by this much, so the strip
  // gets no wider.
  double to_the_left;
};

// One row of kFlyers, from which define_flyer builds two kinds, the patrol and the attack. Their
// handlers keep a reference to the row, so it must outlive them; a temporary would not do.
struct Flyer {
  EnemyState patrols;
  EnemyState homes;
  // Name of the death kind. It is looked up before that kind is defined, so it must match a name
  // in kTumblingDeaths or the one in define_ghost_death.
  const char* dies;
  Start start;
  // Which alternative a row holds decides how watch_for looks: a DiveWindow is tested by is_in, a
  // Sight by for_each_sighting.
  std::variant<DiveWindow, Sight> trigger;
  double bounce_on_patrol;
  // Its hurt and dies_at also serve the patrol, so a change to them alters both states. Its bounce
  // does not, as the patrol has its own.
  Homing homing;
};

constexpr Flyer kFlyers[] = {
    {.patrols = {.kind = "wingnut1w_o",
                 .sprite = "wingnut1w",
                 .turn = Turn{.speed = 3, .animation_speed = 0.9}},
     .homes = {.kind = "wingnut1a_o", .sprite = "wingnut1a"},
     .dies = "wingnut1d_o",
     .start = {.hp = 3, .speed = 3, .gravity = 0},
     .trigger = DiveWindow{.to_the_left = 250},
     .bounce_on_patrol = 10,
     .homing = {.bounce = 10, .hurt = kSparklessHit}},
    {.patrols = {.kind = "bat3_fly_o",
                 .sprite = "bat3_fly_s",
                 .turn = Turn{.speed = 3, .animation_speed = 0.9}},
     .homes = {.kind = "bat3_ata_o", .sprite = "bat3_ata_s"},
     .dies = "bat3_dies_o",
     .start = {.hp = 3, .speed = 3, .gravity = 0},
     .trigger = DiveWindow{.to_the_left = 150},
     .bounce_on_patrol = 10,
     .homing = {.bounce = 10, .hurt = kSparklessHit}},
    {.patrols = {.kind = "ghost_fly_O",
                 .sprite = "ghost_fly_s",
                 .touch = kPlainHit,
                 .turn = Turn{.speed = 4, .art = Art::kFacesLeft}},
     .homes = {.kind = "ghost_ata_o", .sprite = "ghost_ata_s", .touch = kPlainHit},
     .dies = "ghost_dies_o",
     .start = {.hp = 3, .speed = -4, .gravity = 0},
     .trigger = Sight{.widths = 4, .above = 200, .below = 400},
     .bounce_on_patrol = 7,
     .homing = {.bounce = 12, .hurt = kSparklessHit, .art = Art::kFacesLeft}},
    {.patrols = {.kind = "ghostbat_fly_o", .sprite = "ghostbat_fly_s", .turn = Turn{.animation_speed = 0.3}},
     .homes = {.kind = "ghostbat_ata_o", .sprite = "ghostbat_ata_s"},
     .dies = "ghostbat_dies_o",
     .start = {.hp = 3, .speed = 3, .animation_speed = 0.3, .gravity = 0},
     .trigger = Sight{.widths = 4, .above = 200, .below = 400},
     .bounce_on_patrol = 7,
     .homing = {.bounce = 10, .hurt = kPlainHit}},
    {.patrols = {.kind = "orbbat_fly_o", .sprite = "orbbat_fly_s", .turn = Turn{.animation_speed = 0.7}},
     .homes = {.kind = "orbbat_ata_o", .sprite = "orbbat_ata_s"},
     .dies = "orbbat_dies_o",
     .start = {.hp = 3, .speed = 4, .animation_speed = 0.7, .gravity = 0},
     .trigger = Sight{.widths = 4, .above = 200, .below = 200},
     .bounce_on_patrol = 10,
     .homing = {.bounce = 10, .hurt = kPlainHit}},
};

// Four of the five flyers die this way; ghost_dies_o is built by define_ghost_death instead.
constexpr TumblingDeath kTumblingDeaths[] = {
    {.kind = "wingnut1d_o", .sprite = "wingnut1d", .holds_frame = 17, .spin = -3},
    {.kind = "bat3_dies_o", .sprite = "bat3_die_s", .holds_frame = 11, .spin = -3},
    {.kind = "ghostbat_dies_o", .sprite = "ghostbat_dies_s", .animation_speed = 0.3, .spin = -3},
    {.kind = "orbbat_dies_o", .sprite = "orbbat_dies_s", .holds_frame = 11, .spin = -3},
};

// Depth has no limit here, and the sides are exclusive. A box from 400 to 440 with a window of 250
// gives a strip from 150 to 190, so a witch at x 170 and lower than the flyer sets it off, while
// one straight below at 420 does not.
bool is_in(const DiveWindow& window, const Instance& self, const Instance& witch) {
  const Box strip = self.bbox().moved({-window.to_the_left, 0});
  return approx::greater(witch.y(), self.y()) && approx::greater(witch.x(), strip.left) &&
         approx::less(witch.x(), strip.right);
}

// The dive window starts the attack without turning the flyer, as the attack's own step settles
// its facing from its speed. A sighting turns it toward her first.
void watch_for(World& world, Instance& self, const Instance& witch, const Flyer& flyer, KindId homes) {
  if (const auto* window = std::get_if<DiveWindow>(&flyer.trigger)) {
    if (is_in(*window, self, witch)) world.change_kind(self, homes);
    return;
  }
  for_each_sighting(self, witch, std::get<Sight>(flyer.trigger), [&](int toward_her) {
    face(self, toward_her, flyer.homing.art);
    world.change_kind(self, homes);
  });
}

// If she comes down fast enough to reach its body in the step in which she stomps it, she is hurt as well.
void patrol(World& world, Instance& self, const Flyer& flyer, KindId homes, KindId death) {
  // Without a witch there is nothing to stomp, hurt or notice, but wounds still count below.
  if (Instance* witch = find_witch(world)) {
    try_multi_stomp(world, self, *witch, flyer.bounce_on_patrol);
    contact_hurt(world, self, *witch, flyer.homing.hurt);
    watch_for(world, self, *witch, flyer, homes);
  }
  // Comes last, so that wounds from this step's stomp count at once, and a flyer that has just
  // begun to home in can still die in the same step.
  die_if_spent(world, self, flyer.homing.dies_at, death);
}

// The attack kind is built first because the patrol's step needs its id.
void define_flyer(CatalogueBuilder& builder, const Flyer& flyer) {
  const KindId death = builder.kind(flyer.dies);
  const KindBuilder homes = define_enemy_state(builder, flyer.homes).on_create(start_homing);
  homes_in(homes, flyer.homing, death);

  KindBuilder patrols = define_enemy_state(builder, flyer.patrols);
  patrols.on_create([&flyer](World& world, Instance& self) { start_enemy(world, self, flyer.start); });
  patrols.on_step([&flyer, attack = homes.id(), death](World& world, Instance& self) {
    patrol(world, self, flyer, attack, death);
  });
}

// The ghost does not fall: it goes up in smoke where it is.
void define_ghost_death(CatalogueBuilder& builder) {
  // Static, so that the step handler can pass it on without capturing it.
  static constexpr Release kPuff = {.frame = 14};
  constexpr double kSmokeAnimationSpeed = 0.3;
  constexpr double kSmokeSpin = 3;
  // Defined before the ghost's death because its id is captured there.
  const KindId smoke =
      builder.define("ghost_smoke_o")
          .sprite("ghost_smok_s")
          .on_create([](World&, Instance& self) { self.animation_speed = kSmokeAnimationSpeed; })
          .on_step([](World&, Instance& self) { self.turn_by(kSmokeSpin); })
          .on_animation_end(destroy_self)
          .id();
  builder.define("ghost_dies_o")
      .sprite("ghost_die_s")
      .on_create([](World&, Instance& self) {
        // It may die in full flight, and would otherwise drift on with the speed of its patrol or
        // attack.
        self.stop();
        self.frame = 0;
      })
      .on_step([smoke](World& world, Instance& self) { release_when_due(world, self, kPuff, smoke); })
      .on_animation_end(destroy_self);
}

}  // namespace

void define_flyers(CatalogueBuilder& builder) {
  for (const Flyer& flyer : kFlyers) define_flyer(builder, flyer);
  for (const TumblingDeath& death : kTumblingDeaths) define_death(builder, death);
  define_ghost_death(builder);
}

}  // namespace thistlewick
