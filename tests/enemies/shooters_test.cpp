// The habits of the shooters and throwers, and what becomes of the things that they let fly.

#include <set>

#include "core/targets.h"
#include "rig.h"

namespace thistlewick {
namespace {

constexpr double kEnemyX = 2000;

// The beat reaches 1000 either way from kEnemyX, and the side on which witch_x lies is the one the
// enemy attacks toward.
Rig facing(const std::string& kind, double witch_x) {
  return {floor_piece(), patrol(kind, kEnemyX - 1000, 2000), witch_at(witch_x)};
}

// Puts her a little way into the top of its box, on her way down.
void drop_onto(Rig& rig, const Instance& enemy) {
  rig.witch().move_to({enemy.x(), enemy.bbox().top - 44});
  entity(rig.witch()).vy = 2;
  rig.play();
}

TEST(Shooters, EachLetsFlyFromItsOwnPlace) {
  struct Case {
    const char* enemy;
    const char* shot;
    Vec2 from;
    double speed;
    double range;
  };
  for (const Case& c : {Case{"totem_w_O", "totem_shoot_o", {32, 25}, 6, 430},
                        Case{"LWspitter1w_o", "totem_shoot_o", {100, 16}, 6, 430},
                        Case{"mummy_walk_o", "mummyshot_o", {5, -25}, 5, 430},
                        Case{"VKsolo1W_o", "VKsolo1axe_o", {5, -25}, 8, 430},
                        Case{"snowman_stand_o", "snowman_ball_o", {88, -45}, 12, 530}}) {
    for (const int side : {-1, 1}) {
      SCOPED_TRACE(testing::Message() << c.enemy << " toward " << side);
      Rig rig = facing(c.enemy, kEnemyX + 300 * side);
      const Vec2 home = rig.first(c.enemy).position();
      ASSERT_GE(rig.play_until([&] { return rig.has(c.shot); }), 0);
      // The shot is gone by the end of the loop below, so it is looked up by handle in each frame,
      // and a null answer ends the loop.
      const Handle shot = rig.first(c.shot).handle();
      const Vec2 start = rig.first(c.shot).start_position();
      // The x offset is mirrored by side and the y offset is not: toward the left, totem_w_O fires
      // from 32 left of its origin and 25 below it.
      EXPECT_EQ(start, (home + Vec2{c.from.x * side, c.from.y}));
      EXPECT_NEAR(rig.first(c.shot).speed(), c.speed, 1e-9);

      double flown = 0;
      for (; rig.world.find(shot) != nullptr; rig.play())
        flown = distance(start, rig.world.find(shot)->position());
      // Flight goes in whole steps, so the last place seen may lie up to one step beyond the
      // range: for the totem's shot, anywhere from 430 to 436 from its start.
      EXPECT_NEAR(flown, c.range + c.speed / 2, c.speed / 2 + 1e-6) << "it flies on through her";
      EXPECT_EQ(rig.lives(), kFullLives - 1);
    }
  }
}

// Counted from the frame in which it turns to attack: the frame of its attack on which the shot, the muzzle
// or the throw leaves it, over the animation speed of that attack. Once each attack.
TEST(ShootersAndThrowers, LetFlyOnTheFrameOfTheAttackThatTheyAreMadeFor) {
  struct Case {
    const char* enemy;
    const char* attack;
    const char* lets_fly;
    int frames;
    bool floats = false;
  };
  for (const Case& c : {Case{"totem_w_O", "totem_ata_o", "totem_Bshot_o", 3},                  // frame 3 at 1
                        Case{"LWspitter1w_o", "LWspitter1a_o", "LWspitterbshoot_o", 9},        // 9 at 1
                        Case{"mummy_walk_o", "mummy_ata_o", "mummyshot_o", 15},                // 12 at 0.8
                        Case{"ghosty_fly_o", "ghosty_shoot_o", "ghosy_fires_o", 28, true},     // 14 at 0.5
                        Case{"VKsolo1W_o", "VKsolo1A_o", "VKsolo1axe_o", 15},                  // 12 at 0.8
                        Case{"caork1_walks_o", "caork1_ata_o", "caork1_axe_o", 13},            // 13 at 1
                        Case{"ork1_walk_o", "ork1_atk_o", "ork1_axe_o", 15},                   // 12 at 0.8
                        Case{"snowape_walk_o", "snowape_throw_o", "snowape_ball_o", 28},       // 14 at 0.5
                        Case{"snowman_stand_o", "snowman_throws_o", "snowman_ball_o", 38}}) {  // 19 at 0.5
    SCOPED_TRACE(c.enemy);
    // The floating ghost gets no beat; it is placed straight into the air at y 400, and she stands
    // nearer to it than to the others.
    Rig rig = c.floats ? Rig{floor_piece(), {c.enemy, kEnemyX, 400}, witch_at(kEnemyX - 200)}
                       : facing(c.enemy, kEnemyX - 300);
    ASSERT_GE(rig.play_until([&] { return rig.has(c.attack); }, 10), 0);
    EXPECT_EQ(rig.play_until([&] { return rig.has(c.lets_fly); }, 100), c.frames);
    std::set<uint32_t> let_fly;
    // The rest of the attack is played out to catch a second shot. Ids in a set keep one shot,
    // seen in many frames, from counting more than once.
    for (; rig.has(c.attack); rig.play()) {
      for (const Instance* shot : rig.all(c.lets_fly)) let_fly.insert(shot->handle().id);
    }
    EXPECT_EQ(let_fly.size(), 1U);
  }
}

// The same count for the others that act on a frame of their animation: the cannon fires on frame 12 at 0.4,
// and a dying ghost puffs out its smoke on frame 14 at 1.
TEST(ShootersAndThrowers, SoDoTheOthersThatActOnAFrame) {
  struct Case {
    std::vector<Thing> room;
    const char* becomes;
    const char* lets_fly;
    int frames;
    const char* spent = nullptr;  // left with its last hit point
  };
  for (const Case& c :
       {Case{{floor_piece(), witch_at(1600), {"cannon_stand_o", 2000, kStandingY}},
             "cannon_o",
             "cannonball_o",
             30},
        Case{{{"ghost_fly_O", 500, 300}}, "ghost_dies_o", "ghost_smoke_o", 14, "ghost_fly_O"}}) {
    SCOPED_TRACE(c.becomes);
    Rig rig(c.room);
    // The ghost has nobody to fight in its room, so its last hit point is what starts its death.
    // The cannon case leaves spent null and relies on the witch instead.
    if (c.spent != nullptr) breakable(rig.first(c.spent)).hp = 1;
    ASSERT_GE(rig.play_until([&] { return rig.has(c.becomes); }, 10), 0);
    EXPECT_EQ(rig.play_until([&] { return rig.has(c.lets_fly); }, 100), c.frames);
  }
}

TEST(Shooters, AfterItsFirstAttackOneWalksOnAirAndLiesThereToo) {
  // The floor under the totem ends at 2200, and she stands on a separate piece from 1600 to 1700.
  // Being past 2300 therefore means walking on air, and there is no marker to turn it back.
  Rig rig = {
      floor_piece(1900, 300), floor_piece(1600, 100), {"totem_w_O", kEnemyX, kFloorY - 60}, witch_at(1680)};
  Instance& totem = rig.first("totem_w_O");
  // The attack has to begin before she is frozen, since walking on air follows from that first
  // attack.
  rig.play(2);
  rig.world.freeze(rig.kind("oPlayer"));
  rig.play(200);
  EXPECT_EQ(totem.hspeed, 4) << "without her it sets off to the right";
  EXPECT_GT(totem.x(), 2300);
  breakable(totem).hp = 2;
  rig.play(100);
  EXPECT_EQ(rig.name_of(totem), "totem_dies_o");
  EXPECT_EQ(totem.bbox().bottom, kFloorY);
  // After 100 frames it still lies at floor height with no floor beneath it, on frame 17 of its
  // animation.
  EXPECT_EQ(totem.whole_frame(), 17);
}

TEST(Shooters, AWalkingSpitterSeesHerAsSheStompsItAndLives) {
  for (const auto& [kind, becomes] : {std::pair{"LWspitter1w_o", "LWspitter1a_o"},
                                      {"totem_w_O", "totem_dies_o"},
                                      {"mummy_walk_o", "mummy_dead_o"},
                                      {"caork1_walks_o", "caork1_die_o"}}) {
    // She begins 1900 away, and no frame is played until drop_onto has put her on its head. That
    // one frame holds both the sight of her and the stomp; the spitter attacks and the other three
    // die.
    Rig rig = facing(kind, 100);
    drop_onto(rig, rig.first(kind));
    EXPECT_EQ(rig.times_played("snd_onenemy"), 1) << kind;
    EXPECT_TRUE(rig.has(becomes)) << kind;
  }
}

TEST(Shooters, AttackingOnAMarkerSlidesAllButTheSpitter) {
  for (const auto& [kind, speed] : {std::pair{"totem_w_O", -4}, {"mummy_walk_o", -4}, {"LWspitter1w_o", 0}}) {
    Rig rig = facing(kind, kEnemyX + 300);
    const Instance& shooter = rig.first(kind);
    // The marker lies right on the shooter as it attacks. Its xscale stays 1, toward her, so a
    // speed of -4 is a slide backward.
    rig.create("turnleftmark_o", shooter.position());
    rig.play(3);
    EXPECT_EQ(shooter.hspeed, speed) << kind;
    EXPECT_EQ(shooter.xscale(), 1) << kind;
  }
}

TEST(Shooters, OnlyTheMummysBoltEndsOnAShotBlock) {
  for (const auto& [kind, lives] : {std::pair{"mummy_walk_o", kFullLives}, {"totem_w_O", kFullLives - 1}}) {
    Rig rig = facing(kind, kEnemyX - 300);
    // The block stands halfway between the two, so a bolt that ends on it does not reach her and
    // she keeps all her lives.
    rig.create("shotblock_o", {kEnemyX - 150, kStandingY});
    rig.play(100);
    EXPECT_EQ(rig.lives(), lives) << kind;
  }
}

TEST(Shooters, TheFireGhostBacksAwayAndIsStompedInSilenceMeanwhile) {
  Rig rig = {floor_piece(), {"ghosty_fly_o", kEnemyX, 400}, witch_at(kEnemyX - 200)};
  const Instance& ghost = rig.first("ghosty_fly_o");
  rig.play(10);
  // Moving 40 in 10 frames, it backs off at 4 a frame on average, level and away from her.
  EXPECT_EQ(ghost.position(), (Vec2{kEnemyX + 40, 400}));
  drop_onto(rig, ghost);
  EXPECT_EQ(rig.name_of(ghost), "ghostly_dead_o");
  EXPECT_LT(entity(rig.witch()).vy, -6);
  EXPECT_EQ(rig.times_played("snd_onenemy"), 0);
}

TEST(Throwers, EachMovesInItsOwnWayDuringAThrowAndAfterIt) {
  struct Case {
    const char* kind;
    double during;
    double after;
  };
  for (const Case& c : {Case{"VKsolo1W_o", 0, -4}, Case{"caork1_walks_o", 2, -4}, Case{"ork1_walk_o", 1, -4},
                        Case{"snowape_walk_o", 4, 4}, Case{"snowman_stand_o", 0, 0}}) {
    SCOPED_TRACE(c.kind);
    Rig rig = facing(c.kind, kEnemyX - 300);
    const Instance& thrower = rig.first(c.kind);
    // Five frames in, the throw is still under way. She is on the left, so a positive speed
    // carries the thrower away from her. snowape_walk_o goes on at 4 afterwards with an xscale of
    // -1, walking right while it faces left.
    rig.play(5);
    EXPECT_EQ(thrower.hspeed, c.during);
    ASSERT_GT(rig.play_until([&] { return rig.has(c.kind); }), 0);
    EXPECT_EQ(thrower.hspeed, c.after);
    EXPECT_EQ(thrower.xscale(), -1);
    EXPECT_NEAR(thrower.bbox().bottom, kFloorY, 1e-9);
  }
}

TEST(Throwers, AnAxeCanBeShotDown) {
  Rig rig = {floor_piece(), witch_at(1000)};
  const Vec2 at = rig.create("ork1_axe_o", {1400, kStandingY}).position();
  // This shot, placed where the axe began, has not brought it down two frames later. The second is
  // placed 20 to the left of where the axe has got to by then.
  rig.create("shoot_obj", at);
  rig.play(2);
  ASSERT_TRUE(rig.has("ork1_axe_o"));
  rig.create("shoot_obj", rig.first("ork1_axe_o").position() - Vec2{20, 0});
  rig.play(2);
  EXPECT_FALSE(rig.has("ork1_axe_o"));
  EXPECT_GE(rig.count("obj_breakable_chunk"), 22);
}

TEST(Throwers, TheApesSnowballBurstsOnHerEvenInHerMercyPeriod) {
  Rig rig = {floor_piece(), witch_at(1000)};
  // The flag spares her the lost life, but the ball must still be used up: starting 100 away, it
  // is gone within 8 frames.
  player(rig.witch()).invincible = true;
  rig.create("snowape_ball_o", {1100, kStandingY});
  rig.play(8);
  EXPECT_FALSE(rig.has("snowape_ball_o"));
  EXPECT_EQ(rig.lives(), kFullLives);
}

}  // namespace
}  // namespace thistlewick
