// The two ways in which the witch leaves a level, and the ways back into it.

#include "core/core_names.h"
#include "core/definitions.h"
#include "core/find_witch.h"
#include "core/game_state.h"
#include "core/markers.h"
#include "core/menu_rooms.h"
#include "core/overlay.h"
#include "core/save_file.h"
#include "core/sound_priorities.h"
#include "core/witch.h"

namespace thistlewick {
namespace {

// Shared by the dead and the winning figure, so a change here alters both falls.
constexpr double kGravity = 0.4;
constexpr int kLeaveKey = key::numpad(2);
constexpr int kRetryKey = key::numpad(3);

struct Names : NameList {
  KindId try_again = kind("playerdies_o");
  KindId game_over = kind("gameover_o");
  KindId interstitial = kind("DorvsAdsCrtl");
  SoundId sad_music = sound("loosemus_15");
};

// Each call covers an eighth of the way still left to a view that has the figure 40% across and
// halfway down. With 80 pixels to go it moves 10, then 8.75, so it slows as it closes in.
void follow_with_camera(World& world, const Instance& figure) {
  constexpr Vec2 kPlaceInView = {0.4, 0.5};
  constexpr double kEasing = 0.125;
  world.move_view_to(
      lerp(world.view.top_left(), figure.position() - world.view.size() * kPlaceInView, kEasing));
}

// Runs once, from the death figure's alarm. The tries are tested before playerdies_o takes one
// away on opening, so a death with 1 try left still offers a retry and leaves 0. Starting from 3,
// three deaths offer a retry and the fourth ends the game.
void offer_another_try(World& world, Instance& self) {
  constexpr double kDeathsPerAdvert = 3;
  constexpr double kDropSpeed = 3;
  const auto& names = world.names<Names>();
  GameState& state = game_state(world);
  self.vspeed = kDropSpeed;
  if (state.dc == kDeathsPerAdvert && state.ads == 1) {
    world.create(names.interstitial, self.position());
    state.dc = 0;
  }
  world.create(state.trys <= 0 ? names.game_over : names.try_again);
}

void define_death_figure(CatalogueBuilder& builder) {
  constexpr int kFramesBeforeOverlay = 25;
  constexpr double kToss = -8;
  constexpr double kSpin = 12;
  builder.define("oPlayer_dies_o")
      .sprite("WDie_s")
      .depth(-200000)
      .on_create([](World& world, Instance& self) {
        follow_with_camera(world, self);
        self.vspeed = kToss;
        self.gravity = kGravity;
        self.set_alarm(0, kFramesBeforeOverlay);
        // Counted at creation, well before the alarm tests it, so the third death itself meets the
        // advert's condition.
        ++game_state(world).dc;
      })
      .on_step([](World& world, Instance& self) {
        follow_with_camera(world, self);
        self.turn_by(kSpin);
      })
      .on_animation_end([](World&, Instance& self) {
        // Holds the last picture; frames count from 0, hence the minus one below.
        self.animation_speed = 0;
        self.frame = self.frame_count() - 1;
      })
      .on_alarm(0, offer_another_try);
}

// The order matters: stopping the sounds after starting the music would silence the music too.
// With music switched off, only the silence remains.
void mourn(World& world, Instance& /*overlay*/) {
  world.stop_all_sounds();
  start_music(world, world.names<Names>().sad_music, kHighPriority);
}

// Leaves checkpoint, tries and score as they are. After a game over, start_afresh_and resets them
// before this runs.
void retry(World& world, Instance& overlay) {
  world.stop_all_sounds();
  world.restart_room();
  world.destroy(overlay);
}

void give_up_the_level(World& world) {
  // Cleared ahead of the save, so that the save is made from a state without a checkpoint.
  game_state(world).clear_checkpoint();
  savegame_save(world);
  world.stop_all_sounds();
  start_music(world, core_names(world).map_music, kHighPriority);
}

// Wraps a button's action so that the resets come first: if the action saves the game, it saves
// the fresh tries and not the 0 that led here. The action is captured by copy, so the handler does
// not depend on the argument's lifetime.
Handler start_afresh_and(const Handler& go_on) {
  return [go_on](World& world, Instance& overlay) {
    game_state(world).trys = StartingState().trys;
    game_state(world).clear_checkpoint();
    counters(world).score = 0;
    go_on(world, overlay);
  };
}

void define_overlays(CatalogueBuilder& builder) {
  const Handler give_up = leave_by_overlay(rooms::epsiodesel, give_up_the_level);
  // Only the retry overlay spends a try. The game-over overlay opens with mourn alone, so the
  // count is not taken below 0 there.
  const auto spend_a_try = [](World& world, Instance& self) {
    --game_state(world).trys;
    mourn(world, self);
  };
  define_overlay(builder, "playerdies_o",
                 {.has_veil = false,
                  .on_open = spend_a_try,
                  .pictures = {{"tryagain_s", {324, 176}}},
                  .buttons = {{.key = kLeaveKey,
                               .area = Box::sized(336, 384, 128, 128),
                               .sprite = "return_s",
                               .action = give_up,
                               .frame = kToTheEpisodes},
                              {kRetryKey, Box::sized(768, 384, 128, 128), "nextlevel_s", retry}}});
  define_overlay(
      builder, "gameover_o",
      {.has_veil = false,
       .on_open = mourn,
       .pictures = {{"gameover_s", {398, 48}}},
       .buttons = {{kLeaveKey, Box::sized(336, 384, 192, 141), "No2_s", start_afresh_and(give_up)},
                   {kRetryKey, Box::sized(768, 384, 207, 143), "Yes2_s", start_afresh_and(retry)}}});
}

// It hangs in the air, and she takes it by passing through it or under it.
void watch_for_witch(World& world, Instance& self) {
  constexpr Vec2 kPlaceBelow = {0, 150};
  GameState& state = game_state(world);
  self.turn_by(1);
  const Instance* witch = find_witch(world);
  // The second test is made as if the checkpoint hung 150 pixels lower, which is how passing under
  // it counts.
  if (witch != nullptr && (self.overlaps(*witch) || self.overlaps(*witch, kPlaceBelow))) {
    state.checkpoint = self.placement();
    state.checkpointR = world.room().number;
    state.checkpointx = self.x();
    state.checkpointy = self.y();
  }
  // Decided from the stored state and not from the touch, so a checkpoint created anew after a
  // retry shows frame 1 at its first step if it is the recorded one. Both the room and the
  // placement have to match.
  if (state.checkpointR == world.room().number && state.checkpoint == self.placement()) self.frame = 1;
}

}  // namespace

void define_death_and_retry(CatalogueBuilder& builder) {
  builder.resolve<Names>();
  define_death_figure(builder);
  define_overlays(builder);

  builder.define("checkpoint_o")
      .sprite("checkpoin_s")
      .depth(10)
      .on_create([](World&, Instance& self) { self.animation_speed = 0; })
      .on_step(watch_for_witch);

  builder.define("Kest_wins_o")
      .sprite("witch_wins_s")
      .depth(kWitchDepth)
      .on_create([](World&, Instance& self) {
        self.animation_speed = 0.5;
        self.gravity = kGravity;
      })
      .on_touch(Grounds{1, 4}.kinds(builder), [](World&, Instance& self, Instance& ground) {
        land_on(self, ground);
        // land_on clears the speed but not the gravity, which would otherwise pull the figure down
        // again from the next frame on.
        self.gravity = 0;
      });
}

}  // namespace thistlewick
