// The habits that set the chargers and the walker variants apart. cast_test.cpp has what they all share.

#include "core/targets.h"
#include "enemies/death_objects.h"
#include "rig.h"

namespace thistlewick {
namespace {

constexpr double kEnemyX = 2000;

// An enemy in the middle of a long beat, and the witch this far from its origin.
struct Meeting : Rig {
  // She enters at 0 and is moved afterwards, because the enemy's position is known only once the
  // room is built. The Rig base is complete before the member enemy is bound, which first(kind)
  // needs. The beat runs from 1400 to 2600.
  Meeting(const char* kind, Vec2 witch_from_it)
      : Rig({floor_piece(), patrol(kind, kEnemyX - 600, 1200), witch_at(0)}), enemy(first(kind)) {
    witch().move_to(enemy.position() + witch_from_it);
  }

  // The enemy stays the same instance while its kind changes, so this name tells whether it walks,
  // attacks or dies.
  const std::string& enemy_state() const { return name_of(enemy); }
  // Call this only when the enemy is already attacking: the kind it has on entry is taken as the
  // attack, and the wait ends at the first other kind. Freezing her beforehand keeps her from
  // setting off another attack.
  void finish_attack_alone() {
    world.freeze(kind("oPlayer"));
    play_until([this, attack = enemy.kind()] { return enemy.kind() != attack; });
  }

  // A copied Meeting would still refer to the enemy of the Meeting it was copied from.
  Instance& enemy;
};

constexpr Vec2 kOnItsLeft = {-160, 4};
constexpr Vec2 kFarAway = {-1800, 4};

TEST(Chargers, EachAttacksAndWalksOnAtItsOwnSpeeds) {
  const struct {
    const char* kind;
    double attack;
    double afterwards;
  } cases[] = {{"LWraptor1w_o", -6, -6},   {"beet_walks_o", -5, -5}, {"bigstonedude_O", -5, -5},
               {"icegiant_walk_o", -4, 4}, {"nwolf_w_o", -6, 5},     {"EDwolf_w_o", -7, -6},
               {"ork2_walk_o", -6, 3},     {"VKdino1W_o", -9, -3},   {"scorp1_walk_o", -5, -3}};
  // Negative speeds run left, toward her. After the attack some come away to the right: nwolf_w_o
  // lunges at -6 and then walks at 5, while EDwolf_w_o lunges at -7 and goes on left at -6.
  for (const auto& [kind, attack, afterwards] : cases) {
    Meeting meeting(kind, kOnItsLeft);
    meeting.play();
    EXPECT_EQ(meeting.enemy.hspeed, attack) << kind;
    meeting.finish_attack_alone();
    EXPECT_EQ(meeting.enemy_state(), kind);
    EXPECT_EQ(meeting.enemy.hspeed, afterwards) << kind;
  }
}

TEST(Chargers, EachAttackHitsHerInItsOwnWay) {
  const struct {
    const char* kind;
    bool spark;
    bool thrown_back;
    bool lifted;
  } cases[] = {{"GYknight_walk_o", true, true, true},  {"LWraptor1w_o", false, true, true},
               {"bigstonedude_O", true, false, false}, {"nwolf_w_o", true, true, false},
               {"wolf_walk_o", false, true, false},    {"VKdino1W_o", false, false, false},
               {"scorp1_walk_o", true, true, true}};
  for (const auto& [kind, spark, thrown_back, lifted] : cases) {
    Meeting meeting(kind, {-100, 4});
    ASSERT_GE(meeting.play_until([&] { return meeting.lives() < kFullLives; }, 30), 0) << kind;
    EXPECT_EQ(meeting.has("playerhit_o"), spark) << kind;
    // She stands to its left, so being thrown back is a negative vx; being lifted is a negative
    // vy, because y grows downward.
    EXPECT_EQ(entity(meeting.witch()).vx, thrown_back ? -20 : 0) << kind;
    EXPECT_EQ(entity(meeting.witch()).vy, lifted ? -10 : 0) << kind;
  }
}

TEST(Chargers, TheirBandsAndMarginsDecideWhatComesOfAWitchAboveThem) {
  const struct {
    const char* kind;
    Vec2 witch;
    const char* state;
  } cases[] = {{"GYknight_walk_o", {-160, -10}, "GYknight_walk_o"},
               {"GYwere_walk_o", {-160, -10}, "GYwere_ata_o"},
               {"scorp1_walk_o", {-160, -1}, "scorp1_walk_o"},
               // Stomped and in sight at once, they attack.
               {"LWraptor1w_o", {0, -30}, "LWraptor1a_o"},
               {"nwolf_w_o", {0, -40}, "nwolf_a_o"},
               {"nwolf_w_o", {0, -55}, "nwolf_d_o"},
               {"calilstono_w_o", {0, -36}, "calilstono_w_o"},
               {"calilstono_w_o", {0, -37}, "callilstono_d_o"}};
  // One frame decides each case. Sight wins over a stomp: with her 40 above it nwolf_w_o attacks,
  // and with her 55 above it dies. A single pixel decides for calilstono_w_o, which walks on at
  // -36 and dies at -37.
  for (const auto& [kind, witch, state] : cases) {
    Meeting meeting(kind, witch);
    meeting.play();
    EXPECT_EQ(meeting.enemy_state(), state) << "with her at " << witch.y;
  }
}

TEST(Chargers, OneThatSeesHerAsSheStompsItKeepsTheDepthOfItsDeathFromThenOn) {
  for (const char* kind : {"VKdino1W_o", "GYwere_walk_o", "totem_w_O"}) {
    Meeting meeting(kind, {0, -40});
    meeting.play();
    EXPECT_EQ(meeting.times_played("snd_onenemy"), 1) << kind;
    EXPECT_NE(meeting.enemy_state(), kind);
    EXPECT_EQ(meeting.enemy.depth, kInFrontOfAll) << kind;
    meeting.finish_attack_alone();
    // An attack need not lead straight back to the walk, so up to 200 more frames are allowed
    // before the kind is checked.
    meeting.play_until([&] { return meeting.enemy_state() == kind; }, 200);
    EXPECT_EQ(meeting.enemy_state(), kind);
    EXPECT_EQ(meeting.enemy.depth, kInFrontOfAll) << kind;
  }
}

TEST(Chargers, AWoundTakenInTheAttackTellsOnlyAfterIt) {
  for (const auto& [kind, death] :
       {std::pair("beet_walks_o", "beet_dies_o"), {"scorp1_walk_o", "scorp1_dead_o"}}) {
    Meeting meeting(kind, kOnItsLeft);
    meeting.play();
    // The wound comes after the frame that starts the attack. The enemy must still return to its
    // walk first, and die in the frame after that.
    breakable(meeting.enemy).hp = 2;
    meeting.finish_attack_alone();
    EXPECT_EQ(meeting.enemy_state(), kind);
    meeting.play();
    EXPECT_EQ(meeting.enemy_state(), death);
  }
}

TEST(Chargers, TheIceGiantComesDownHealed) {
  Meeting meeting("icegiant_walk_o", kOnItsLeft);
  // The hit points are lowered before the attack, which goes ahead all the same and ends with 8.
  breakable(meeting.enemy).hp = 2;
  meeting.play();
  meeting.finish_attack_alone();
  EXPECT_EQ(breakable(meeting.enemy).hp, 8);
}

TEST(Chargers, AWolfWalksOnAirAfterItsFirstLungeAndFallsAgainWhenItDies) {
  Meeting meeting("wolf_walk_o", kOnItsLeft);
  meeting.play();
  meeting.finish_attack_alone();
  // Taking the floor away shows whether it still needs one: its box must stay at kFloorY for 30
  // frames.
  meeting.world.destroy_all(meeting.kind("ground1_o"));
  meeting.play(30);
  EXPECT_NEAR(meeting.enemy.bbox().bottom, kFloorY, 1e-9);
  breakable(meeting.enemy).hp = 1;
  EXPECT_GE(meeting.play_until([&] { return meeting.enemy.bbox().top > kFloorY; }, 40), 0);
}

TEST(BigMama, TakesALifeInEveryFrameAndRunsPastHerMarkersOutOfTheRoom) {
  Meeting meeting("bigmama1s_o", {-300, 40});
  meeting.play_until([&] { return meeting.lives() < kFullLives; });
  EXPECT_EQ(entity(meeting.witch()).vx, 12);
  // With a life lost in each frame, three more after the first hit are enough to kill her.
  meeting.play(3);
  EXPECT_TRUE(meeting.has("oPlayer_dies_o"));
  EXPECT_GE(meeting.play_until([&] { return !meeting.has("bigmama1a_o"); }, 300), 0);
}

TEST(BigMama, BurstsTheWallsAndSpikesInHerWay) {
  Meeting meeting("bigmama1s_o", {-1200, 40});
  meeting.create("LWdeswall1", meeting.enemy.position() + Vec2{-300, -40});
  meeting.create("spikeO", meeting.enemy.position() + Vec2{-500, 64});
  meeting.play(100);
  EXPECT_FALSE(meeting.has("LWdeswall1"));
  EXPECT_FALSE(meeting.has("spikeO"));
}

TEST(WalkerVariants, OnlyTheirOwnKillersEndThem) {
  const struct {
    const char* kind;
    const char* killer;
    const char* state;
  } cases[] = {
      {"calilstono_w_o", "crusher_o", "callilstono_d_o"}, {"lilstoneO", "crusher_o", "lilstonesplatO"},
      {"rat_rider_o", "crusher_o", "rat_rider_dead_o"},   {"beetkid_w_o", "crusher_o", "beetkid_w_o"},
      {"GYturtle_w_o", "enemykill1_o", "GYturtle_w_o"},   {"GYturtle_w_o", "enemykill2_o", "GYturtle_d_o"},
      {"wolf_walk_o", "enemykill1_o", "wolf_dies_o"},     {"EDwolf_w_o", "enemykill1_o", "EDwolf_w_o"}};
  // She is 1800 away, so the killer alone acts on the enemy. Where the state equals the kind, the
  // enemy shrugs that killer off: GYturtle_w_o survives enemykill1_o and dies of enemykill2_o.
  for (const auto& [kind, killer, state] : cases) {
    Meeting meeting(kind, kFarAway);
    meeting.create(killer, meeting.enemy.position());
    meeting.play();
    EXPECT_EQ(meeting.enemy_state(), state) << killer;
  }
}

TEST(WalkerVariants, WhoeverMadeTheOverlapDecidesHowSheIsHit) {
  // At 20 from its origin she overlaps it from the start. At 100, as in the next case, the enemy
  // has to walk into her, and that brings the spark and throws her right at 20.
  Meeting walked_into("beetkid_w_o", {20, 4});
  walked_into.play();
  EXPECT_EQ(walked_into.lives(), kFullLives - 1);
  EXPECT_FALSE(walked_into.has("playerhit_o"));

  Meeting run_over("beetkid_w_o", {100, 4});
  run_over.play_until([&] { return run_over.lives() < kFullLives; });
  EXPECT_TRUE(run_over.has("playerhit_o"));
  EXPECT_EQ(entity(run_over.witch()).vx, 20);

  Meeting chilled("lilicestono_walk_o", {100, 4});
  chilled.play(40);
  EXPECT_EQ(chilled.times_played("snd_playerhit"), 1);
}

TEST(WalkerVariants, GolemsAndTheBeetleKidSetOffRightHoweverTheyWerePlaced) {
  const struct {
    const char* kind;
    double facing;
  } cases[] = {{"calilstono_w_o", 1}, {"lilstoneO", 1}, {"beetkid_w_o", 1}, {"GYturtle_w_o", -1}};
  for (const auto& [kind, facing] : cases) {
    Rig rig = {floor_piece(), {.type = kind, .x = kEnemyX, .y = 500, .properties = {{"mirrored", "true"}}}};
    // No frame is played, so these are the values that placing it gives. All four move right at 3,
    // and GYturtle_w_o does so with a scale of -1.
    EXPECT_EQ(rig.first(kind).xscale(), facing) << kind;
    EXPECT_EQ(rig.first(kind).hspeed, 3) << kind;
  }
}

TEST(WalkerVariants, ElevenBouncesWearTheRatRiderDown) {
  Meeting meeting("rat_rider_o", {0, -110});
  // The condition also steers: each time it is tested she is put back over the rat rider, so she
  // keeps landing on it.
  meeting.play_until([&] {
    meeting.witch().set_x(meeting.enemy.x());
    return meeting.has("rat_rider_dead_o");
  });
  EXPECT_EQ(meeting.times_played("snd_onenemy"), 11);
  EXPECT_EQ(meeting.lives(), kFullLives);
}

TEST(DeathObjects, TumblersTurnByTheirFacingAndLeaveTheRoom) {
  for (const double facing : {-1, 1}) {
    Meeting meeting("caork2_walk_o", kFarAway);
    meeting.enemy.set_xscale(facing);
    breakable(meeting.enemy).hp = 1;
    meeting.play(11);
    // The remainder folds the angle into -180 to 180, so a turn of 330 compares as -30.
    EXPECT_NEAR(std::remainder(meeting.enemy.angle(), 360), 30 * facing, 1e-9);
    EXPECT_GE(meeting.play_until([&] { return !meeting.has("caork2_dead_o"); }, 100), 0);
  }
}

}  // namespace
}  // namespace thistlewick
