/*
 * Turns the witch's touch into a change of the counters and a brief effect, and defines those
 * effects and what flies out of boxes. A coin or a jump bonus is not destroyed when taken but
 * changes on the spot into its popup, which rises and then removes itself. A heart is destroyed,
 * and its flash appears where the witch is. The `take_` functions use the names that
 * `define_pickups` resolves.
 */
#include "core/pickups.h"

#include "core/definitions.h"
#include "core/find_witch.h"
#include "core/game_state.h"
#include "core/sound_priorities.h"
#include "core/witch.h"

namespace thistlewick {
namespace {

// A smaller depth is drawn later, so popups show in front of the witch.
constexpr int kPopupDepth = kWitchDepth - 1;
constexpr double kHomingSpeed = 9;
constexpr double kBonusSpin = -3;

struct Names : NameList {
  KindId coin_popup = kind("tenpointO");
  KindId heart_flash = kind("livecol_o");
  KindId bonus_popup = kind("jump_plus_o");
  KindId bonus_sparkle = kind("sparklebonus1_o");
  SoundId coin_sound = sound("snd_coin");
};

void define_coins(CatalogueBuilder& builder) {
  builder.define("coin_o").sprite("yellow_coin").depth(5);

  builder.define("tenpointO")
      .sprite("tenpointS")
      .depth(kPopupDepth)
      .on_create([](World&, Instance& self) {
        self.frame = 0;
        self.animation_speed = 0.5;
        self.vspeed = -7;
      })
      .on_animation_end(destroy_self);
}

void define_jump_bonus(CatalogueBuilder& builder) {
  constexpr int kPopupFrames = 30;
  const auto spin = [](World&, Instance& self) { self.turn_by(kBonusSpin); };

  define_drop(builder, "blue_bonus_o", "blue_bonus_s").on_step(spin);

  builder.define("jump_plus_o")
      .sprite("jump_plus_s")
      .depth(kPopupDepth)
      .on_create([](World&, Instance& self) {
        // Adds to the speed instead of setting it, so a motion it already has counts: -7 becomes
        // -12.
        self.vspeed -= 5;
        self.set_alarm(0, kPopupFrames);
      })
      .on_alarm(0, destroy_self)
      .on_step(spin);

  builder.define("sparklebonus1_o")
      .sprite("sparklebonus_s")
      .depth(kPopupDepth)
      .on_step([](World& world, Instance& self) { head_for_witch(world, self, kHomingSpeed); });
}

}  // namespace

KindBuilder define_drop(CatalogueBuilder& builder, const Name& name, const Name& sprite) {
  constexpr double kToss = -7;
  constexpr double kGravity = 0.4;
  constexpr int kFramesBeforeHoming = 15;
  return builder.define(name)
      .sprite(sprite)
      .on_create([](World&, Instance& self) {
        self.gravity = kGravity;
        self.vspeed = kToss;
        // By then gravity has brought the toss from -7 to -7 + 15 * 0.4 = -1, so the drop is
        // almost at the top of its arc when it turns towards her.
        self.set_alarm(0, kFramesBeforeHoming);
      })
      .on_alarm(0, [](World& world, Instance& self) {
        head_for_witch(world, self, kHomingSpeed);
        // Set again for the next frame, so the drop keeps correcting its course as she moves.
        self.set_alarm(0, 1);
      });
}

void take_coin(World& world, Instance& /*witch*/, Instance& coin) {
  const auto& names = world.names<Names>();
  world.play_sound(names.coin_sound, kHighPriority);
  // The gold is part of the saved game; the score is not written there.
  ++game_state(world).gold;
  ++counters(world).score;
  world.change_kind(coin, names.coin_popup);
}

void take_heart(World& world, Instance& witch, Instance& heart) {
  // With full lives the heart is used up all the same, and still flashes.
  if (counters(world).lives < kFullLives) ++counters(world).lives;
  world.destroy(heart);
  world.create(world.names<Names>().heart_flash, witch.position());
}

void take_jump_bonus(World& world, Instance& witch, Instance& bonus) {
  const auto& names = world.names<Names>();
  world.create(names.bonus_sparkle, witch.position());
  grant_jump_bonus(witch);
  world.change_kind(bonus, names.bonus_popup);
}

void define_pickups(CatalogueBuilder& builder) {
  builder.resolve<Names>();
  define_coins(builder);
  define_jump_bonus(builder);
}

}  // namespace thistlewick
