// The consent dialog, and everything that talks to the advertising service once it has been answered.

#include "core/game_state.h"
#include "core/menu_rooms.h"
#include "core/overlay.h"
#include "core/save_file.h"
#include "flow/flow.h"
#include "flow/navigation.h"
#include "flow/publisher.h"

namespace thistlewick {
namespace {

constexpr double kRewardGold = 200;
constexpr double kRewardTries = 1;

struct Names : NameList {
  KindId dialog = kind("optin_pop_o");
  KindId video = kind("rewarded_video_o");
};

// Read anew for each request, so a changed answer applies from the next load on.
Adverts::Consent consent(World& world) { return {game_state(world).GDPR, game_state(world).COPPA}; }

// Both answers set optin, which records that the question was answered; only GDPR tells them
// apart. The state is saved before the room resumes, so the answer is already stored when play
// goes on.
Handler answer_with(double gdpr) {
  return [gdpr](World& world, Instance& dialog) {
    game_state(world).optin = 1;
    game_state(world).GDPR = gdpr;
    savegame_save(world);
    resume_room(world, dialog);
  };
}

void define_consent_dialog(CatalogueBuilder& builder) {
  const auto hush_and_pause = [](World& world, Instance& self) {
    world.stop_all_sounds();
    pause_room(world, self);
  };
  const auto open_policy = [](World& world, Instance&) {
    open_web_page(world, publisher(world).privacy_page);
  };
  // The first button opens the policy and leaves the dialog up; only the two answers resume the
  // room.
  define_overlay(builder, "optin_pop_o",
                 {.on_open = hush_and_pause,
                  .pictures = {{"optin_s", {256, 64}}},
                  .buttons = {{key::numpad(1), Box::sized(448, 488, 224, 88), nullptr, open_policy},
                              {key::numpad(2), Box::sized(448, 592, 128, 112), nullptr, answer_with(1)},
                              {key::numpad(3), Box::sized(704, 592, 144, 112), nullptr, answer_with(0)}}});
}

// Copies the identifiers into the game state, where the later handlers read them, so it must run
// before any advert is set up or shown. The consent step is started before the service is
// initialised.
void start_service(World& world, Instance& /*timer*/) {
  const Publisher& settings = publisher(world);
  GameState& state = game_state(world);
  state.APP_ID = settings.application_id;
  state.REWANTED_ID = settings.rewarded_video_id;
  state.BANNER_ID = settings.banner_id;
  state.INTERSTITIAL_ID = settings.interstitial_id;
  state.Publisher_ID = settings.publisher_id;
  world.services.adverts->start_consent(state.Publisher_ID);
  world.services.adverts->initialise(state.APP_ID);
}

// Each kind of advert is given its identifier before it is loaded. Loading this early gives the
// first interstitial and video time to arrive before they are wanted.
void load_first_adverts(World& world, Instance& /*timer*/) {
  Adverts& adverts = *world.services.adverts;
  adverts.set_up_interstitial(game_state(world).INTERSTITIAL_ID);
  adverts.load_interstitial(consent(world));
  adverts.set_up_rewarded_video(game_state(world).REWANTED_ID);
  adverts.load_rewarded_video(consent(world));
}

// The dialog freezes it as the room starts, so its frames count from the answer.
void define_init_timer(CatalogueBuilder& builder) {
  struct Stage {
    int alarm;
    int frames;
  };
  // The alarm numbers only tell the stages apart; the frames set their order. All three count from
  // the timer's creation, so the service starts at 5, loading at 10 and the intro room at 140, not
  // at 155. Loading must stay after the start, which supplies the identifiers.
  constexpr Stage kStart = {2, 5};
  constexpr Stage kLoad = {3, 10};
  constexpr Stage kTitle = {1, 140};
  builder.define("timerINI")
      .on_create([=](World&, Instance& self) {
        for (const Stage& stage : {kStart, kLoad, kTitle}) self.set_alarm(stage.alarm, stage.frames);
      })
      .on_alarm(kStart.alarm, start_service)
      .on_alarm(kLoad.alarm, load_first_adverts)
      .on_alarm(kTitle.alarm, go_to(rooms::intro));
}

void offer_rewarded_video(World& world, Instance& /*button*/) {
  Adverts& adverts = *world.services.adverts;
  // Without a video it asks for one again and tells the player, and leaves the room running.
  if (!adverts.is_rewarded_video_loaded()) {
    adverts.load_rewarded_video(consent(world));
    world.services.desktop->show_message("RewardedVideoAd Still loading, try again soon");
    return;
  }
  adverts.show_rewarded_video();
  // Created after the video is started, as its step handler resumes the room as soon as no video
  // is showing.
  world.create(world.names<Names>().video);
}

// The room waits under the video, which pays only if it is watched to its end.
void watch_rewarded_video(World& world, Instance& self) {
  Adverts& adverts = *world.services.adverts;
  // Claimed before the check for the end, so that a reward reported in the very step in which the
  // video closes is still paid: 200 gold and one try.
  if (adverts.take_reward()) {
    game_state(world).gold += kRewardGold;
    game_state(world).trys += kRewardTries;
  }
  // Resumes whether or not a reward came, so a video that is broken off does not leave the room
  // paused.
  if (!adverts.is_rewarded_video_showing()) resume_room(world, self);
}

}  // namespace

void ask_for_consent(World& world) { world.create(world.names<Names>().dialog); }

void define_consent_and_adverts(CatalogueBuilder& builder) {
  builder.resolve<Names>();
  define_consent_dialog(builder);
  define_init_timer(builder);
  builder.define("privacy_o").sprite("title_privacy").on_tap([](World& world, Instance&) {
    ask_for_consent(world);
  });
  builder.define("revoke_o").sprite("title_revoke").on_pointer_hold([](World& world, Instance&) {
    world.restart_game();
  });

  // Shows the interstitial that was loaded earlier, then loads the next, so that one can be ready
  // for the next time this is created.
  builder.define("DorvsAdsCrtl").on_create([](World& world, Instance&) {
    world.services.adverts->show_interstitial();
    world.services.adverts->load_interstitial(consent(world));
  });
  builder.define("DorvsBannerCrtl").on_create([](World& world, Instance&) {
    world.services.adverts->show_banner(game_state(world).BANNER_ID, consent(world));
  });
  builder.define("DorvsrewardCtrl").sprite("menu_reward").on_tap(offer_rewarded_video);
  define_snapshot_overlay(builder, "rewarded_video_o", {}).on_step(watch_rewarded_video);
}

}  // namespace thistlewick
