/*
 * These tests cover the start of the game: the consent question, the adverts that depend on its
 * answer, and a new player's first level. A strict mock checks which advert calls are made, in
 * what order and with which consent, while LocalAdverts is run for real to check videos, cards and
 * rewards. The consent must be answered before adverts start, so the helpers tap it first. The
 * last test plays from the splash screen through level one by touch alone and then starts again on
 * the same save file.
 */
#include "flow/local_adverts.h"
#include "flow/publisher.h"
#include "flow_rig.h"
#include "playtest/route.h"

namespace thistlewick {
namespace {

using testing::FieldsAre;

struct MockAdverts : Adverts {
  MOCK_METHOD(void, start_consent, (const std::string&), (override));
  MOCK_METHOD(void, initialise, (const std::string&), (override));
  MOCK_METHOD(void, set_up_interstitial, (const std::string&), (override));
  MOCK_METHOD(void, load_interstitial, (Consent), (override));
  MOCK_METHOD(void, show_interstitial, (), (override));
  MOCK_METHOD(void, set_up_rewarded_video, (const std::string&), (override));
  MOCK_METHOD(void, load_rewarded_video, (Consent), (override));
  MOCK_METHOD(void, show_banner, (const std::string&, Consent), (override));
};

Publisher with_every_identifier() { return {"app", "publisher", "between", "video", "banner"}; }

void tap_through(Rig& rig, const std::string& button, int room) {
  // Waits for the wipe as well as the button, because a room change requested while a wipe is
  // running is refused.
  rig.play_until([&] { return rig.has(button) && !is_transition_running(rig.world); });
  rig.tap(rig.first(button));
  ASSERT_EQ(next_room(rig), room) << button;
}

void tap_from_splash_to_greenland(Rig& rig) {
  ASSERT_EQ(next_room(rig), rooms::loadintro);
  rig.tap(kNoButton);
  ASSERT_EQ(next_room(rig), rooms::intro);
  tap_through(rig, "start_obj", rooms::epsiodesel);
  tap_through(rig, "Epsiode1_o", rooms::level_select);
  tap_through(rig, "greenland_o", rooms::level_select_GL);
}

TEST(StartUp, AdvertsStartInOrderWithTheAnswerAndNotBeforeIt) {
  for (const auto& [button, gdpr] : {std::pair(kYesButton, 1), {kNoButton, 0}}) {
    // A strict mock fails on a call nobody expects, so the 500 frames before the answer also prove
    // that no advert call comes early.
    const auto adverts = std::make_shared<testing::StrictMock<MockAdverts>>();
    Rig rig(rooms::creditintroBKG);
    rig.world.services.adverts = adverts;
    publisher(rig.world) = with_every_identifier();
    EXPECT_EQ(rig.play_until([&] { return rig.has("optin_pop_o"); }), 193);
    rig.play(500);
    rig.tap(button);
    EXPECT_EQ(saved_state(rig).optin, 1);

    // Holds until the end of the loop body, so the calls after the second answer are ordered too.
    const testing::InSequence in_order;
    // Nothing may be called in these four frames. The consent and the start must then come within
    // the next five, and the units are set up in the single frame after that.
    rig.play(4);
    EXPECT_CALL(*adverts, start_consent("publisher"));
    EXPECT_CALL(*adverts, initialise("app"));
    rig.play(5);
    EXPECT_CALL(*adverts, set_up_interstitial("between"));
    EXPECT_CALL(*adverts, load_interstitial(FieldsAre(gdpr, 0)));
    EXPECT_CALL(*adverts, set_up_rewarded_video("video"));
    EXPECT_CALL(*adverts, load_rewarded_video(FieldsAre(gdpr, 0)));
    rig.play();
    // Checks that the first batch has arrived by now and clears it, so a second start of the
    // service would count as unexpected and fail.
    testing::Mock::VerifyAndClearExpectations(adverts.get());
    EXPECT_EQ(rig.play_until([&] { return rig.world.room().number == rooms::intro; }), 150);

    // A second answer holds for what follows, without starting the service again.
    wait_for_wipe(rig);
    rig.tap(rig.first("privacy_o"));
    // Gives the opposite of the first answer, which is why the calls below expect 1 - gdpr.
    rig.tap(gdpr == 1 ? kNoButton : kYesButton);
    EXPECT_CALL(*adverts, show_interstitial());
    EXPECT_CALL(*adverts, load_interstitial(FieldsAre(1 - gdpr, 0)));
    EXPECT_CALL(*adverts, show_banner("banner", FieldsAre(1 - gdpr, 0)));
    rig.create("DorvsAdsCrtl", {});
    rig.create("DorvsBannerCrtl", {});
  }
}

TEST(StartUp, RevokingAsksAgainWhateverWasSaved) {
  Rig rig(rooms::loadintro);
  rig.tap(kNoButton);
  next_room(rig);
  // Sends only the press and no release, so touching the button must be enough to revoke.
  rig.send({InputEvent::Type::kTouchDown, 0, rig.first("revoke_o").position()});
  EXPECT_EQ(next_room(rig), rooms::creditintroBKG);
  EXPECT_EQ(next_room(rig), rooms::loadintro);
  EXPECT_TRUE(rig.has("optin_pop_o"));
  // The earlier No had set this to 0, so 1 shows that revoking put it back.
  EXPECT_EQ(rig.state().GDPR, 1);
}

Rig with_local_adverts(const Publisher& settings) {
  Rig rig(rooms::loadintro);
  rig.world.services.adverts = std::make_shared<LocalAdverts>(*game_catalogue());
  publisher(rig.world) = settings;
  // The service and its identifiers must be in place before this tap, since the answer is what
  // starts the adverts.
  rig.tap(kYesButton);
  next_room(rig);
  rig.world.go_to_room(rooms::level_select);
  rig.play();
  return rig;
}

constexpr int kVideoFrames = LocalAdverts::kVideoSeconds * World::kDefaultFrameRate;
constexpr int kVideoLoadFrames = LocalAdverts::kVideoLoadSeconds * World::kDefaultFrameRate;
constexpr Vec2 kCloseVideo = {866, 274};  // the cross on the card's corner

// The number of frames until the next video has arrived.
int wait_for_video(Rig& rig) {
  // The limit is one frame beyond the loading time. If the video has still not come, the result is
  // negative and fails the checks on it.
  return rig.play_until([&] { return rig.world.services.adverts->is_rewarded_video_loaded(); },
                        kVideoLoadFrames + 1);
}

TEST(LocalAdverts, AVideoPaysOnlyOnceItHasRunAndTheNextTakesAWhileToArrive) {
  Rig rig = with_local_adverts(with_every_identifier());
  const RecordedDesktop& desktop = record_desktop(rig);
  for (const int video : {1, 2}) {
    SCOPED_TRACE(video);
    rig.tap(rig.first("DorvsrewardCtrl"));
    EXPECT_EQ(desktop.messages.back(), "RewardedVideoAd Still loading, try again soon");
    // One message per round: the first tap comes too early and is refused, while the second finds
    // the video loaded and adds none.
    EXPECT_EQ(desktop.messages.size(), video);
    const int waited = wait_for_video(rig);
    // The first was asked for as the game started, the second only by the tap just now.
    EXPECT_GT(waited, 0);
    if (video == 2) {
      EXPECT_EQ(waited, kVideoLoadFrames);
    }

    rig.tap(rig.first("DorvsrewardCtrl"));
    EXPECT_EQ(rig.drawings_of("advert_video").size(), 1);
    EXPECT_FALSE(rig.has("DorvsrewardCtrl")) << "the map waits beneath it";
    // Gold adds up over the rounds, to 200 and then 400, and tries go from 3 to 4 to 5. The ten
    // spare frames let a late payment show up as a wrong count.
    const int paid_after = rig.play_until([&] { return rig.state().gold == 200 * video; }, kVideoFrames + 10);
    EXPECT_EQ(paid_after, kVideoFrames);
    EXPECT_EQ(rig.state().trys, 3 + video);
    rig.play();
    EXPECT_TRUE(rig.drawings_of("advert_video").empty());
    EXPECT_TRUE(rig.has("DorvsrewardCtrl"));
  }
}

TEST(LocalAdverts, AVideoClosedBeforeItsEndPaysNothing) {
  for (const bool by_the_cross : {true, false}) {
    SCOPED_TRACE(by_the_cross ? "the cross" : "the back key");
    Rig rig = with_local_adverts(with_every_identifier());
    wait_for_video(rig);
    rig.tap(rig.first("DorvsrewardCtrl"));
    // Stops 60 frames short of the end, so that the video is closed when it has almost earned its
    // reward.
    rig.play(kVideoFrames - 60);
    if (by_the_cross) {
      rig.tap(kCloseVideo);
    } else {
      rig.press(key::kBack);
    }
    EXPECT_TRUE(rig.drawings_of("advert_video").empty());
    // Plays another full video length, so a payment that was merely put off would show up too.
    rig.play(kVideoFrames);
    EXPECT_EQ(rig.world.room().number, rooms::level_select) << "nor does the back key leave the map";
    EXPECT_EQ(rig.state().gold, 0);
    EXPECT_EQ(rig.state().trys, 3);
    // Closing early still uses the video up; a new one has to load before the next can be shown.
    EXPECT_FALSE(rig.world.services.adverts->is_rewarded_video_loaded());
  }
}

TEST(LocalAdverts, AUnitShowsItsCardOnlyIfItHasAnIdentifierAndTheInterstitialSoonGoes) {
  // The number serves both as the choice of settings and as the count of cards expected from each
  // unit.
  for (const size_t cards : {0U, 1U}) {
    Rig rig = with_local_adverts(cards == 1 ? with_every_identifier() : Publisher());
    // Gives a video its full loading time, so that without identifiers a missing card cannot be
    // put down to slow loading.
    rig.play(kVideoLoadFrames);
    rig.create("DorvsAdsCrtl", {});
    rig.create("DorvsBannerCrtl", {});
    rig.tap(rig.first("DorvsrewardCtrl"));
    EXPECT_EQ(rig.drawings_of("advert_interstitial").size(), cards);
    EXPECT_EQ(rig.drawings_of("advert_video").size(), cards);
    // By now the interstitial must have gone by itself, while the video and the banner stay.
    rig.play(200);
    EXPECT_TRUE(rig.drawings_of("advert_interstitial").empty());
    EXPECT_EQ(rig.drawings_of("advert_video").size(), cards);
    EXPECT_EQ(rig.drawings_of("advert_banner").size(), cards);
  }
}

// Each key of the route becomes a finger on that key's button.
void follow_route_with_thumbs(Rig& rig) {
  using Type = InputEvent::Type;
  // Only these four keys have a button on the screen, so a route that uses another makes the
  // lookup throw.
  const std::map<int, Vec2> buttons = {{key::kLeft, {126, 619}},
                                       {key::kRight, {358, 619}},
                                       {key::kSpace, {953, 619}},
                                       {key::kUp, {1157, 619}}};
  const auto route = playtest::InputScript::load(playtest::route_file(rig.world.room()));
  // Allows one more second after the last input for her to reach the door, and stops early once
  // she is gone.
  for (int frame = 1; frame <= route.last_frame() + rig.world.frame_rate && rig.has("oPlayer"); ++frame) {
    for (const InputEvent& event : route.events_at(frame)) {
      // The key code doubles as the finger's number, so keys held together are separate fingers
      // and each release ends its own press.
      rig.send({event.type == Type::kKeyDown ? Type::kTouchDown : Type::kTouchUp, event.code,
                buttons.at(event.code)});
    }
    rig.play();
  }
}

TEST(StartUp, ANewPlayerTapsThroughLevelOneAndFindsLevelTwoOpenNextTime) {
  const Rig::Options same_save_file;
  Rig rig(rooms::creditintroBKG, same_save_file);
  ASSERT_NO_FATAL_FAILURE(tap_from_splash_to_greenland(rig));
  // Level two is tapped first and must lead nowhere, which shows that it is the play below that
  // opens it.
  tap_through(rig, "lvl1_2_SO", kNowhere);
  tap_through(rig, "lvl1_1_SO", 20);
  ASSERT_EQ(next_room(rig), 21);
  follow_route_with_thumbs(rig);
  ASSERT_TRUE(rig.has("togreenlandcave1"));

  // A second rig on the same options stands for the next start of the game: only the save file
  // links the two.
  Rig next_time(rooms::creditintroBKG, same_save_file);
  ASSERT_NO_FATAL_FAILURE(tap_from_splash_to_greenland(next_time));
  // Room 22 is the loading room of greenland's second level.
  tap_through(next_time, "lvl1_2_SO", 22);
}

}  // namespace
}  // namespace thistlewick
