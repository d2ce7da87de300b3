// Enemies that walk until they see the witch, stop to fire at her, get their breath back and walk on.

#include "core/find_witch.h"
#include "enemies/death_objects.h"
#include "enemies/enemies.h"
#include "enemies/enemy_shots.h"
#include "enemies/enemy_state.h"

namespace thistlewick {
namespace {

// A shooter goes round a ring of three kinds: it walks, changes to the attack on sight, to the
// recovery when the attack animation ends, and back to the walk when the recovery animation ends.
// define_shooter builds the ring and hands its ids to the handlers in a Chain. The return to the
// walk skips the create handler, so damage adds up over the rounds. The attack releases either a
// muzzle object, which in turn makes the flame, or the shot itself.
constexpr Stomp kStomp = {.margin = 30, .bounce = 7};
constexpr Stomp kStompInAttack = {.margin = 35, .bounce = 7};
constexpr double kDiesAt = 2;
// Lower than kDiesAt, so a shooter brought down to 2 during the attack can still finish it, and
// dies when the recovery tests it against 2.
constexpr double kDiesAtInAttack = 1;
constexpr double kSpeedAfterAttack = 4;
constexpr Turn kSlideOffMarker = {.speed = 4, .faces = false};
constexpr Turn kTurnInRecovery = {.animation_speed = 0.9};
constexpr double kShotRange = 430;

// The three states, and what differs from one shooter to the next in how it sees, fires and
// recovers. What it fires need not be the shot: a muzzle has a picture of its own, so shot_sprite
// names that of the shot separately.
struct Shooter {
  EnemyState walks;
  EnemyState attacks;
  EnemyState recovers;
  Start start;
  Sight sight;
  double attack_animation_speed = 1;
  const char* fires;
  const char* shot_sprite;
  Release release;
  bool fires_unwatched = false;                    // or only while there is a witch
  std::optional<double> recovery_animation_speed;  // without one it keeps that of the attack, and walks at it
  Corpse corpse;
};

// Handlers keep references to these entries, so they must live as long as the program. The mummy
// alone sets no recovery_animation_speed, and so recovers and walks on at its attack's 0.8; it is
// also the one that fires without a witch.
constexpr Shooter kShooters[] = {
    {.walks = {.kind = "totem_w_O",
               .sprite = "totem_walk_s",
               .touch = kPlainHit,
               .turn = Turn{.speed = 3},
               .lands_on = {1, 2, 3, 4}},
     .attacks = {.kind = "totem_ata_o", .sprite = "totem_ata_s", .touch = kPlainHit, .turn = kSlideOffMarker},
     .recovers = {.kind = "totemaftershot_o",
                  .sprite = "totem_idle_s",
                  .touch = kPlainHit,
                  .turn = kTurnInRecovery,
                  .lands_on = {1, 2, 3, 4}},
     .start = {.hp = 6, .speed = 3},
     .sight = {.widths = 3, .above = 64, .below = 64, .turns = false},
     .fires = "totem_Bshot_o",
     .shot_sprite = "totem_flame_o",
     .release = {.frame = 3, .from = {32, 25}},
     .recovery_animation_speed = 0.6,
     .corpse = {.kind = "totem_dies_o",
                .sprite = "totem_dies_S",
                .animation_speed = 0.7,
                .holds_frame = 17,
                .lands_on = {1, 2, 4},
                .stays_outside_room = true,
                .keeps_gravity = true,
                .depth = kInFrontOfAll}},
    {.walks = {.kind = "LWspitter1w_o",
               .sprite = "LWspitter1w",
               .touch = kSparklessHit,
               .turn = Turn{.speed = 3},
               .lands_on = {1, 2, 3}},
     .attacks = {.kind = "LWspitter1a_o", .sprite = "LWspitter1a", .touch = kSparklessHit},
     .recovers = {.kind = "LWspitteraftershoot_o",
                  .sprite = "LWspitter1as",
                  .touch = kSparklessHit,
                  .turn = kTurnInRecovery,
                  .lands_on = {1, 2, 3}},
     .start = {.hp = 5, .speed = 3},
     .sight = {.widths = 3, .above = 150, .below = 150, .turns = false},
     .fires = "LWspitterbshoot_o",
     .shot_sprite = "totem_flame_o",
     .release = {.frame = 9, .from = {100, 16}},
     .recovery_animation_speed = 0.6,
     .corpse = {.kind = "LWspitterd_o",
                .sprite = "LWspitter1d",
                .animation_speed = 0.7,
                .holds_frame = 22,
                .lands_on = {1, 2},
                .stays_outside_room = true,
                .keeps_gravity = true}},
    {.walks = {.kind = "mummy_walk_o",
               .sprite = "mummy_walk_s",
               .touch = kPlainHit,
               .turn = Turn{.animation_speed = 0.9},
               .lands_on = {1, 2, 3, 4}},
     .attacks = {.kind = "mummy_ata_o", .sprite = "mummy_ata_s", .touch = kPlainHit, .turn = kSlideOffMarker},
     .recovers = {.kind = "mummyaftershot_o",
                  .sprite = "mummy_idle_S",
                  .touch = kPlainHit,
                  .turn = kTurnInRecovery,
                  .lands_on = {1, 2, 3, 4}},
     .start = {.hp = 6, .speed = 3},
     .sight = {.widths = 3, .above = 1, .below = 150, .turns = false},
     .attack_animation_speed = 0.8,
     .fires = "mummyshot_o",
     .shot_sprite = "mummyshot_s",
     .release = {.frame = 12, .from = {5, -25}},
     .fires_unwatched = true,
     .corpse = {.kind = "mummy_dead_o",
                .sprite = "mummy_dead_S",
                .holds_frame = 26,
                .lands_on = {1, 2, 4},
                .stays_outside_room = true,
                .keeps_gravity = true}},
};

// The ids of one shooter's ring, gathered once all of them exist. The handlers hold it by value,
// because the one in define_shooter is a local that is gone by the time they run.
struct Chain {
  KindId walks;
  KindId attacks;
  KindId recovers;
  KindId fires;
  KindId death;
};

// A stomped shooter that also sees her attacks instead of dying.
void walk(World& world, Instance& self, const Shooter& shooter, const Chain& chain) {
  if (Instance* witch = find_witch(world)) {
    try_stomp(world, self, *witch, kStomp, chain.death);
    attack_on_sight(world, self, *witch, shooter.sight, chain.attacks);
  }
  face_from_speed(self);
  // At 6 hp to begin with and a threshold of 2, the totem has four points to lose.
  die_if_spent(world, self, kDiesAt, chain.death);
}

// It never gets its gravity back.
void take_aim(Instance& self, const Shooter& shooter) {
  // Both the frame of the release and the end of the attack are counted on this animation, so it
  // has to begin at the start.
  self.frame = 0;
  self.animation_speed = shooter.attack_animation_speed;
  self.hspeed = 0;
  self.gravity = 0;
}

// The stomp is tried first, then the shot, and the hp last. The threshold here is the lower one,
// and it is tested with or without a witch.
void attack(World& world, Instance& self, const Shooter& shooter, const Chain& chain) {
  Instance* witch = find_witch(world);
  if (witch != nullptr) try_stomp(world, self, *witch, kStompInAttack, chain.death);
  if (witch != nullptr || shooter.fires_unwatched) {
    // Turned to her before the release is tested, so that in the step that fires it already faces
    // her.
    face_witch(world, self);
    release_when_due(world, self, shooter.release, chain.fires);
  }
  die_if_spent(world, self, kDiesAtInAttack, chain.death);
}

// It does not look out for her here, so it cannot fire again until it is back in its walk. The
// walking threshold of 2 holds again.
void recover(World& world, Instance& self, KindId death) {
  if (Instance* witch = find_witch(world)) try_stomp(world, self, *witch, kStomp, death);
  die_if_spent(world, self, kDiesAt, death);
}

void walk_on(World& world, Instance& self, const Shooter& shooter, KindId walks) {
  // Undoes the slower animation of the recovery. A shooter without one has nothing to undo and
  // keeps the speed it has.
  if (shooter.recovery_animation_speed) self.animation_speed = 1;
  face_witch(world, self);
  // Reads the facing that face_witch has just set, so the order matters: with an xscale of -1 it
  // leaves at -4, toward her. This is faster than the 3 it first set out with.
  self.hspeed = kSpeedAfterAttack * self.xscale();
  // The create handler of the walk would call start_enemy and give back all the hp it has lost.
  world.change_kind_without_create(self, walks);
}

void define_shooter(CatalogueBuilder& builder, const Shooter& shooter) {
  // All three kinds are defined before any handler is attached, because the handlers need a Chain
  // with every id in it. The sprite of the shot is recorded on the walking kind, though that kind
  // never shows it itself.
  KindBuilder walks = define_enemy_state(builder, shooter.walks).shows_later(shooter.shot_sprite);
  KindBuilder attacks = define_enemy_state(builder, shooter.attacks);
  KindBuilder recovers = define_enemy_state(builder, shooter.recovers);
  const Chain chain = {.walks = walks.id(),
                       .attacks = attacks.id(),
                       .recovers = recovers.id(),
                       .fires = builder.kind(shooter.fires),
                       .death = define_death(builder, shooter.corpse).id()};

  // Recorded here on the walk, while the creating is done from the attack's step.
  walks.creates_later(chain.fires);
  walks.on_create([&shooter](World& world, Instance& self) { start_enemy(world, self, shooter.start); });
  // The entry is captured by reference, as it lies in the static table, and the chain by copy, as
  // it is local to this function.
  walks.on_step([&shooter, chain](World& world, Instance& self) { walk(world, self, shooter, chain); });

  attacks.on_create([&shooter](World&, Instance& self) { take_aim(self, shooter); });
  attacks.on_step([&shooter, chain](World& world, Instance& self) { attack(world, self, shooter, chain); });
  // A recovery without an animation speed of its own has no creation step either.
  attacks.on_animation_end([&shooter, chain](World& world, Instance& self) {
    // recover() sets no speed. Without this line, any speed picked up during the attack, such as
    // the 4 of kSlideOffMarker, would last through the recovery.
    self.hspeed = 0;
    if (shooter.recovery_animation_speed) {
      world.change_kind(self, chain.recovers);
    } else {
      world.change_kind_without_create(self, chain.recovers);
    }
  });

  if (shooter.recovery_animation_speed) {
    // The number is copied out of the optional inside the test, since reading an empty one is
    // undefined.
    recovers.on_create([speed = *shooter.recovery_animation_speed](World&, Instance& self) {
      self.animation_speed = speed;
    });
  }
  recovers.on_step([chain](World& world, Instance& self) { recover(world, self, chain.death); });
  recovers.on_animation_end(
      [&shooter, chain](World& world, Instance& self) { walk_on(world, self, shooter, chain.walks); });
}

// Only the side she is on counts, not her height or distance: from x = 300 with her at 100, the
// sign is -1 and a speed of 6 becomes -6.
void fly_level_toward(Instance& self, const Instance& witch, double speed) {
  face_toward(self, witch);
  self.hspeed = speed * sign(witch.x() - self.x());
}

void launch_flame(World& world, Instance& self) {
  constexpr double kSpeed = 6;
  // The side is chosen once, at launch, and the flame does not follow her afterwards. Without a
  // witch it is given no speed here.
  if (const Instance* witch = find_witch(world)) fly_level_toward(self, *witch, kSpeed);
}

void launch_spit(World& world, Instance& self) {
  constexpr double kSpeed = 7;
  constexpr double kDripSpeed = 4;
  if (const Instance* witch = find_witch(world)) {
    fly_level_toward(self, *witch, kSpeed);
  } else {
    // With nobody to aim at, it drops straight down.
    self.vspeed = kDripSpeed;
  }
}

void launch_curse(World& world, Instance& self) {
  constexpr double kSpeed = 5;
  // Aimed by head_for_witch, and not held level as the flame and the spit are.
  head_for_witch(world, self, kSpeed);
}

// Only the id of the flame is kept under that name, because the spray below creates it directly.
// The curse's builder is kept for one more rule, that it vanishes on a block which does not stop
// the other two here.
void define_shots(CatalogueBuilder& builder) {
  const KindId flame = define_shot(builder, {.kind = "totem_shoot_o",
                                             .sprite = "totem_flame_o",
                                             .launch = launch_flame,
                                             .range = kShotRange,
                                             .burst = kPurple})
                           .id();
  define_shot(builder, {.kind = "LWspittershoot_o",
                        .sprite = "totem_flame_o",
                        .launch = launch_spit,
                        .range = kShotRange,
                        .burst = kPurple});
  const KindBuilder curse = define_shot(builder, {.kind = "mummyshot_o",
                                                  .sprite = "mummyshot_s",
                                                  .launch = launch_curse,
                                                  .range = kShotRange,
                                                  .burst = kYellow});
  vanishes_on(curse, "shotblock_o");

  define_muzzle(builder, {.kind = "totem_Bshot_o", .sprite = "totem_Bshot_s", .shot = "totem_shoot_o"});
  // The spitter has wound up already, so its flame leaves at once.
  builder.define("LWspitterbshoot_o")
      .sprite("LWspitter_spray_s")
      .depth(kEnemyShotDepth)
      .on_create([flame](World& world, Instance& self) {
        // Made at the spray's own position and without waiting for a frame. With no witch the
        // spray still plays, but nothing leaves it.
        if (find_witch(world) != nullptr) world.create(flame, self.position());
      })
      .on_animation_end(destroy_self);
}

}  // namespace

void define_shooters(CatalogueBuilder& builder) {
  for (const Shooter& shooter : kShooters) define_shooter(builder, shooter);
  // The shooters have already asked for the ids of these kinds by name, so the kinds may be
  // defined after them.
  define_shots(builder);
}

}  // namespace thistlewick
