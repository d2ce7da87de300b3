// The rules of the bosses and their orbs, on bare floors.

#include <gmock/gmock.h>

#include "core/targets.h"
#include "rig.h"

namespace thistlewick {
namespace {

using testing::ElementsAre;

// The floors on which the paths of the spider and of the mountain boss run.
constexpr double kSpiderFloor = 2336;
constexpr double kMountainFloor = 1936;

// The floor and the witch go in after the caller's things, with her 48 above the floor. She is
// made invincible so that touches and shots in a long scene cost her nothing; a case that counts
// lives has to switch that off first.
Rig hall(double floor, double witch_x, std::vector<Thing> more = {}) {
  more.insert(more.end(), {{"ground", 0, floor, 7000, 128}, witch_at(witch_x, floor - 48)});
  Rig rig(more, {.size = {7000, 2600}});
  player(rig.witch()).invincible = true;
  return rig;
}

// Looks the boss up by the kind its forms share, so the call still finds it after it has turned
// from walking to attacking or dying.
Instance& boss(Rig& rig) { return rig.first("boss_o"); }
// The trigger is created where she stands, so the step that follows finds them touching.
void set_off(Rig& rig, const char* trigger) {
  rig.create(trigger, rig.witch().position());
  rig.play();
}
// The shot starts on its target, so one step is enough for it to count and aim plays no part.
void hit(Rig& rig, const Instance& target, const char* shot) {
  rig.create(shot, target.position());
  rig.play();
}
// Plays on until the kind exists. A negative result from play_until means it did not come in time,
// while 0 means it was there at once and counts as success.
bool comes(Rig& rig, const char* kind) {
  return rig.play_until([&] { return rig.has(kind); }) >= 0;
}

TEST(Bosses, EachTakesItsOwnDamageAndHurtsOnContactExceptTheScarab) {
  struct Case {
    const char* kind;
    double health;
    std::array<double, 5> damage;  // of one shot of spells 1, 3, 4, 5 and 6
    // She starts with three lives, so 2 means the touch cost one. The row with 3 is for the boss
    // whose touch does no harm.
    int lives_after_contact = 2;
  };
  constexpr std::array kShots = {"shoot_obj", "shoot3_o", "shoot4_o2", "shoot5_o2", "shoot6_o"};
  for (const Case& c :
       {Case{"spiderboss_hang", 60, {1, 1, 2, 2.5, 3}}, Case{"boss_guard_walk_o", 125, {1, 1, 2, 2.5, 3}},
        Case{"MB_walk_o", 200, {1, 1, 2, 2.5, 3}}, Case{"py_boss_o", 200, {1, 3.5, 2, 1, 3}, 3},
        Case{"GY_boss1", 150, {1, 1, 3, 1, 3}}, Case{"boss1", 100, {10, 1, 3, 1, 3}}}) {
    SCOPED_TRACE(c.kind);
    // The boss hangs far above the floor, and boss_faden is put at the same point for the one that
    // starts on a thread.
    Rig rig = hall(kMountainFloor, 100, {{"boss_faden", 2000, 600}, {c.kind, 2000, 600}});
    // Kinds under pyb_par keep their health in the rig's state, the others in themselves. This is
    // a reference, not a copy, so it shows the new value after each hit.
    const double& health = boss(rig).is_a(rig.kind("pyb_par")) ? rig.state().hp : breakable(boss(rig)).hp;
    double expected = c.health;
    for (size_t i = 0; i < kShots.size(); ++i) {
      hit(rig, boss(rig), kShots[i]);
      // The expected health runs down across the shots. For spiderboss_hang it goes 60, 59, 58,
      // 56, 53.5, 50.5; all the amounts are whole or halves, so exact comparison holds.
      EXPECT_EQ(health, expected -= c.damage[i]) << kShots[i];
    }
    EXPECT_EQ(rig.drawings_of("spr_healthbars").size(), 2);
    // A shot still in flight could take the life that is meant to measure contact alone.
    rig.world.destroy_all(rig.kind("pyb_shoot_o"));
    player(rig.witch()).invincible = false;
    rig.witch().move_to(boss(rig).position());
    rig.play();
    EXPECT_EQ(rig.lives(), c.lives_after_contact);
  }
}

TEST(Bosses, EveryShotHurts) {
  for (const char* shot : {"spiderboss_shoot_o", "MB_shoot_o", "pyb_shoot_o", "Bshoot"}) {
    // Built without hall, so she is not made invincible here. The shot starts 200 to her right at
    // her own height and has 60 steps to reach her.
    Rig rig = {floor_piece(), witch_at(500), {shot, 700, kStandingY}};
    rig.play(60);
    EXPECT_EQ(rig.lives(), 2) << shot;
  }
}

TEST(Bosses, ChanceShotsComeAtTheirOddsAndAreSeenGatheringFirst) {
  struct Case {
    const char* boss;
    const char* shot;
    // A double, so that dividing the frames by it does not truncate: 6000 / 73 gives about 82
    // shots expected, 6000 / 90 about 67 and 6000 / 60 exactly 100, each with 25 to spare either
    // way.
    double one_frame_in;  // the spider's includes the frames of its spit
  };
  constexpr int kFrames = 6000;
  constexpr int kReactionFrames = 25;
  for (const Case& c :
       {Case{"spiderboss_walk_o", "spiderboss_shoot_o", 73}, Case{"py_boss_o", "pyb_shoot_o", 90},
        Case{"pyb_coffin_o", "pyb_shoot_o", 90}, Case{"boss1", "Bshoot", 60}}) {
    SCOPED_TRACE(c.boss);
    Rig rig = hall(kSpiderFloor, 100, {{c.boss, 2000, 2200}});
    Instance& shooter = rig.first(c.boss);
    breakable(shooter).hp = 60;
    int shots = 0;
    int warned_for = 0;
    int warned_frames = 0;
    for (int frame = 0; frame < kFrames; ++frame) {
      // Only what is in view is drawn.
      rig.witch().move_to(shooter.position() + Vec2{-400, -200});
      // She is put back in the air in each round, so the speed of her fall must be cleared or it
      // would build up over thousands of steps.
      entity(rig.witch()).vy = 0;
      rig.world.move_view_to(shooter.position() - kScreen.centre());
      rig.play();
      if (rig.has(c.shot)) {
        ++shots;
        // warned_for still holds the count up to the step before, so this asks for 25 warned
        // frames ahead of the shot. Early on there have not been that many: a shot in frame 10
        // needs only 10.
        EXPECT_GE(warned_for, std::min(frame, kReactionFrames));
        // Removing the shot at once makes has() true only for a new one, so no shot is counted
        // twice.
        rig.world.destroy_all(rig.kind(c.shot));
      }
      // A single frame without the drawing sets the count back to 0, so only an unbroken warning
      // that leads up to the shot will do.
      warned_for = rig.drawings_of("boss_wind_up_s").empty() ? 0 : warned_for + 1;
      if (warned_for > 0) ++warned_frames;
    }
    EXPECT_NEAR(shots, kFrames / c.one_frame_in, 25);
    // A warning shown all the time would pass the check above, so it may fill fewer than 4000 of
    // the 6000 frames.
    EXPECT_LT(warned_frames, kFrames * 2 / 3);
  }
}

TEST(SpellOrbs, EachOpensItsSpellHoldsHerAndFliesOutOfTheRoom) {
  constexpr std::array kLocks = {"spellGVlock", "spellCMlock", "spellKClock", "spellEDlock", "spellGYlock"};
  for (size_t i = 0; i < kLocks.size(); ++i) {
    // The first lock belongs to spell 2, hence i + 2. The ending 1 is the orb that waits for her
    // and 2 the one that flies off.
    const std::string orb = "getspell" + std::to_string(i + 2) + "_o";
    SCOPED_TRACE(orb);
    Rig rig = hall(kMountainFloor, 100, {{orb + "1", 1000, 1000}});
    rig.play(10);
    EXPECT_EQ(rig.count("obj_trail"), 2);
    rig.witch().move_to(rig.first(orb + "1").position());
    rig.play();
    // All the locks are looked at, so an orb that opened a second spell as well would fail.
    for (size_t lock = 0; lock < kLocks.size(); ++lock)
      EXPECT_EQ(rig.state().is_open(Lock::named(kLocks[lock])), lock == i);
    EXPECT_TRUE(rig.has("GETspells1_o"));
    // While she is held, GETspells1_o is there and oPlayer is not, so code that looks for the
    // player finds none.
    EXPECT_FALSE(rig.has("oPlayer"));
    rig.play(30);
    EXPECT_EQ(rig.count("obj_trail"), orb == "getspell5_o" ? 2 : 4);
    EXPECT_EQ(rig.first(orb + "2").velocity(), (Vec2{9, -2}));
    EXPECT_GT(rig.play_until([&] { return !rig.has(orb + "2"); }), 0);
  }
}

TEST(SpiderBoss, BeatenOnItsThreadItStillLandsAndDiesOnceEvenUnderHerFeet) {
  Rig rig = hall(kSpiderFloor, 5440);
  set_off(rig, "spiderboss_spawner_o");
  rig.play(100);
  rig.create("shoot6_o", boss(rig).position() + Vec2{-12, -150});
  breakable(boss(rig)).hp = 10;
  rig.play(20);
  EXPECT_TRUE(rig.has("boss_faden"));
  EXPECT_EQ(rig.count("spiderboss_plat_o"), 1);

  ASSERT_TRUE(comes(rig, "spiderboss_walk_o"));
  EXPECT_FALSE(rig.has("boss_faden"));
  // She is put 150 above it, where a living spider would spit at her, so the missing shot below
  // shows that a beaten one does not.
  rig.witch().move_to(boss(rig).position() + Vec2{0, -150});
  rig.play(2);
  EXPECT_TRUE(rig.has("spiderboss_dies_o"));
  EXPECT_FALSE(rig.has("spiderboss_shoot_o"));
  EXPECT_EQ(rig.count("spiderboss_plat_o"), 2);
  // A death that ran twice would leave a second orb.
  EXPECT_EQ(rig.count("getspell2_o1"), 1);
}

TEST(SpiderBoss, WalksOnWhileItThreatensAndTakesItsPathsInTurn) {
  Rig rig = hall(kSpiderFloor, 100, {{"boss_faden", 5440, 2200}, {"spiderboss_hang", 5440, 2200}});
  ASSERT_TRUE(comes(rig, "spiderboss_idle_o"));
  const Vec2 spat_at = boss(rig).position();
  rig.play(2);
  // Two steps at 5 each: it keeps its pace along the path while it spits.
  EXPECT_NEAR(distance(boss(rig).position(), spat_at), 10, 1e-6);
  EXPECT_NEAR(rig.first("spiderboss_shoot_o").hspeed, -9, 0.05);

  ASSERT_TRUE(comes(rig, "spiderboss_walk_o"));
  rig.witch().move_to({std::round(boss(rig).x()) - 220, std::round(boss(rig).y())});
  rig.play();
  EXPECT_TRUE(rig.has("spiderboss_atack_o"));
  // Taken out of its reach, she cannot set off another attack before it walks again.
  rig.witch().set_x(100);
  ASSERT_TRUE(comes(rig, "spiderboss_walk_o"));
  // Progress runs from 0 to 1, so this puts it at the end of its path and the next step must
  // choose the following one.
  boss(rig).path.progress = 1;
  rig.play();
  EXPECT_TRUE(rig.has("spiderboss_walk_o2"));
  EXPECT_EQ(boss(rig).xscale(), -1);
  // Its health must be carried through each change of form, from hanging to the second walk.
  EXPECT_EQ(breakable(boss(rig)).hp, 60);
}

// Over its back it spits in the same step, so the warning must come while she nears and stay while she is
// there.
TEST(SpiderBoss, ItsBackBristlesAsSheComesOverItAndWhileSheStays) {
  Rig rig = hall(kSpiderFloor, 100, {{"spiderboss_walk_o", 5440, 2256}});
  breakable(boss(rig)).hp = 60;
  const auto bristles = [&] { return !rig.drawings_of("spiderboss_bristle_s").empty(); };
  // The distance is measured leftwards from the left edge of its box, so a negative one puts her
  // over its back: -40 is 40 inside that edge.
  const auto put_her = [&](double beside_its_box) {
    const Instance& spider = boss(rig);
    rig.witch().move_to({std::round(spider.bbox().left - beside_its_box), std::round(spider.y() - 150)});
    entity(rig.witch()).vy = 0;
    rig.world.move_view_to(spider.position() - kScreen.centre());
    rig.play();
  };
  // Dice of its own may warn of a shot meanwhile, so only the warning is sure, not its absence.
  for (double beside = 180; beside > 0; beside -= 6) {
    put_her(beside);
    EXPECT_TRUE(bristles()) << beside;
  }
  const int shots = rig.count("spiderboss_shoot_o");
  for (int frame = 0; frame < 100; ++frame) {
    put_her(-40);
    EXPECT_TRUE(bristles());
  }
  EXPECT_GE(rig.count("spiderboss_shoot_o"), shots + 3);
}

TEST(CastleGuard, HisSwingThrowsHerBackAndBringsFencesDown) {
  Rig rig = {floor_piece(),
             witch_at(500),
             {"boss_guard_walk_o", 1000, kFloorY - 110},
             {"casfencedesMIDCNTRO", 700, 400}};
  ASSERT_TRUE(comes(rig, "boss_guard_atack_O"));
  // He stops to swing at 3.4 times 112, which is 380.8 from her; the 8 allows for the length of a
  // stride.
  EXPECT_NEAR(boss(rig).x() - 500, 3.4 * 112, 8);
  ASSERT_GT(rig.play_until([&] { return rig.lives() == 2; }), 0);
  EXPECT_EQ(entity(rig.witch()).vx, -20);
  EXPECT_FALSE(rig.has("casfencedesMIDCNTRO"));
}

TEST(CastleGuard, ASwingBegunInAFallDoesNotTakeHimThroughTheFloor) {
  // She is 300 away, within the 380.8 at which he swings, so he can begin while still falling from
  // 700.
  Rig rig = hall(1024, 1700, {{"boss_guard_walk_o", 2000, 700}});
  rig.play(200);
  EXPECT_LE(boss(rig).bbox().bottom, 1024);
}

TEST(CastleGuard, HeTiresBeforeHeFallsAndCannotFallInALeap) {
  Rig rig = hall(1024, 100, {{"boss_guard_walk_o", 2000, 914}});
  breakable(boss(rig)).hp = 25;
  rig.play(2);
  EXPECT_EQ(rig.first("boss_guard_tired_o").hspeed, -3);

  rig.witch().move_to(boss(rig).position() + Vec2{0, -300});
  rig.play();
  rig.witch().set_x(100);
  // The reference outlives his changes of form, because the same instance takes on another kind.
  Instance& guard = boss(rig);
  breakable(guard).hp = 0;
  std::vector<std::string> states;
  for (int frame = 0; frame < 200; ++frame, rig.play()) {
    // Only changes are noted, so a form that lasts many frames gives one entry.
    if (states.empty() || states.back() != rig.name_of(guard)) states.push_back(rig.name_of(guard));
  }
  // His health is gone in mid-leap, yet he has to land, walk and tire before he may die.
  EXPECT_THAT(states, ElementsAre("boss_guard_jump_o", "boss_guard_walk_o", "boss_guard_tired_o",
                                  "boss_guard_dies_o"));
  EXPECT_NEAR(guard.bbox().bottom, 1024, 1e-6);
}

TEST(MountainBoss, HaltsForOneShotToTheLeftWhicheverWayHeFaces) {
  for (const auto& [attack, height] : {std::pair{"MB_ataUP_o", 28}, std::pair{"MB_ataDOWN_o", 155}}) {
    Rig rig = hall(kMountainFloor, 6000);
    set_off(rig, "MB_spawn_o");
    ASSERT_TRUE(comes(rig, attack));
    rig.world.destroy_all(rig.kind("MB_shoot_o"));
    const Vec2 halted_at = boss(rig).position();
    EXPECT_EQ(boss(rig).xscale(), 1);
    // At 0.6 frames a step, frame 12 is reached after 12 / 0.6 = 20 steps.
    EXPECT_EQ(rig.play_until([&] { return rig.has("MB_shoot_o"); }, 40), 20) << "frame 12 at 0.6";
    // height is an int variable, and braces refuse to narrow it to a double, hence the 1.0.
    EXPECT_EQ(rig.first("MB_shoot_o").position(), (halted_at + Vec2{-209, 1.0 * height}));
    ASSERT_TRUE(comes(rig, "MB_walk_o"));
    EXPECT_EQ(rig.count("MB_shoot_o"), 1);
    EXPECT_EQ(boss(rig).position(), halted_at);
    EXPECT_GE(rig.play_until([&] { return boss(rig).x() != halted_at.x; }, 80), 0);
  }
}

TEST(MountainBoss, SheCanStandUnderHisHighShotButNotHisLowOne) {
  for (const auto& [height, lives] : {std::pair{28, 3}, std::pair{155, 2}}) {
    Rig rig = hall(kMountainFloor, 500, {{"MB_walk_o"}});
    player(rig.witch()).invincible = false;
    rig.create("MB_shoot_o", {700, boss(rig).y() + height});
    rig.play(40);
    EXPECT_EQ(rig.lives(), lives);
  }
}

TEST(PyramidBoss, EndsThroughItsDeathObjectWhicheverPartTheLastHitFinds) {
  for (const auto& [part, coffins_left] : {std::pair{"py_boss_o", 2}, std::pair{"pyb_coffin_o", 1}}) {
    SCOPED_TRACE(part);
    Rig rig = hall(1184, 100, {{"opathmoverupdown", 500, 900}, {"opathmoveUL", 1000, 900}});
    set_off(rig, "py_boss_spawn_o");
    rig.play(80);
    EXPECT_EQ(rig.first("pyb_coffin_o").bbox().bottom, 1184);
    // The parts share this health and spell 6 takes 3, so the next hit is the last one on either
    // part.
    rig.state().hp = 3;
    hit(rig, rig.first(part), "shoot6_o");
    rig.play();
    EXPECT_EQ(rig.count("getspell5_o1"), 1);
    EXPECT_EQ(rig.count("pyb_plat_o"), 2);
    EXPECT_FALSE(rig.has("opathmoverupdown") || rig.has("opathmoveUL"));
    // The last hit also breaks the coffin it lands on, so one is left; on the body it leaves both.
    EXPECT_EQ(rig.count("pyb_coffin_o"), coffins_left);
    hit(rig, rig.first("pyb_coffin_o"), "shoot_obj");
    EXPECT_EQ(rig.count("pyb_coffin_o"), coffins_left - 1);
  }
}

TEST(FireBoss, ItsFireballsSlideOnAsGroundFiresAndItSplashesAsItSinks) {
  Rig rig = hall(2200, 100, {{"lava_fire_boss"}, {"boss1"}});
  Instance& ball = rig.create("Bshoot", {600, 2000});
  rig.world.freeze(rig.kind("boss1"));
  rig.witch().set_y(2400);
  // She is set below the floor so that the ball flies into it. From (600, 2000) towards (100,
  // 2400) at speed 8 it moves about -6.2 sideways, which is why more than 5 must remain after it
  // lands.
  ball.head_for(rig.witch().position(), 8);
  ASSERT_TRUE(comes(rig, "fireO"));
  rig.play(10);
  EXPECT_NEAR(ball.bbox().bottom, 2200, 1e-6);
  EXPECT_LT(ball.hspeed, -5);
  rig.play(25);
  EXPECT_FALSE(rig.has("fireO"));

  rig.world.unfreeze_all();
  breakable(boss(rig)).hp = 0;
  EXPECT_TRUE(comes(rig, "objSplash"));
  EXPECT_EQ(rig.first("bdeadO").velocity(), (Vec2{0, 9}));
}

TEST(GraveyardBoss, StaysUprightAsItFollowsHerAndDriftsOnWithoutHer) {
  for (const double witch_x : {3000, 5300}) {
    Rig rig = hall(832, witch_x);
    set_off(rig, "playerpassingCNTR2");
    rig.play(3);
    EXPECT_NEAR(boss(rig).speed(), 3.5, 1e-6);
    EXPECT_EQ(boss(rig).yscale(), witch_x < 4160 ? 1 : -1);
    // Copied before she is destroyed, to compare with his velocity five steps later.
    const Vec2 velocity = boss(rig).velocity();
    rig.world.destroy(rig.witch());
    rig.play(5);
    EXPECT_EQ(boss(rig).velocity(), velocity);
  }
}

}  // namespace
}  // namespace thistlewick
