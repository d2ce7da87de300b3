/*
 * Checks a liquid surface made of nodes, the splashes on it, and the pools that put it into a
 * room. The liquid tests build a bare tank with liquid_create, push its nodes and read the surface
 * back through liquid_point_y. The pool tests start from a pool kind instead, put the witch into
 * it and look at her speed, her fall cap, her lives and the splash. Expected values assume the
 * exact number of frames played after each push.
 */
#include "environment/liquid_drawing.h"
#include "environment/pools.h"
#include "environment/splash.h"
#include "rig.h"

namespace thistlewick {
namespace {

constexpr Box kTank = {100, 400, 500, 600};
// Five nodes leave four gaps, so in the 400 wide tank they stand 100 apart, from x 100 to 500. The
// array holds one entry more, which stays at 0 in the force test.
constexpr LiquidSettings kFiveNodes = {.nodes = 5, .spring = 6, .friction = 2, .factor = 0.5};
const Rig::Options kPoolRoom = {.size = {8000, 3200}};

std::vector<double> velocities(Instance& body) {
  std::vector<double> all;
  for (const LiquidNode& node : liquid(body).liquidarray) all.push_back(node.velocity);
  return all;
}

TEST(Liquid, AForceIsSharedByTheNodesAroundItAndReplacesTheirSpeed) {
  Rig rig = {floor_piece()};
  Instance& body = liquid_create(rig.world, kTank, kFiveNodes);
  liquid_apply_force_x(body, 225, 8);
  // 225 lies a quarter of the way from node 1 to node 2, so 8 splits into 6 and 2.
  EXPECT_EQ(velocities(body), (std::vector<double>{0, 6, 2, 0, 0, 0}));
  liquid_apply_force_x(body, 200, 3);
  liquid_apply_force_x(body, -50, 1);
  liquid_apply_force_x(body, 9000, 5);
  // At 200 the force falls on node 1 alone and turns its 6 into 3, while node 2 keeps its 2.
  // Positions outside the tank go to the end nodes, -50 to the first and 9000 to the fifth.
  EXPECT_EQ(velocities(body), (std::vector<double>{1, 3, 2, 0, 5, 0}));
}

TEST(Liquid, APushSpreadsFromLeftToRightWithinAFrameAndDiesAway) {
  Rig rig = {floor_piece()};
  Instance& body = liquid_create(rig.world, kTank, kFiveNodes);
  liquid_apply_force_node(body, 0, 15);
  rig.play();
  EXPECT_DOUBLE_EQ(liquid_point_y(body, 199), 414);
  // From 199 to 200 the reading jumps from node 0 to node 1, as heights are not blended here. Node
  // 1 has already moved in the same frame, so it was worked after node 0. The 14.0 avoids an
  // integer division that would give 0.
  EXPECT_DOUBLE_EQ(liquid_point_y(body, 200), 400 + (14.0 + 14) / 180 * 14 / 15);
  rig.play(1000);
  for (const LiquidNode& node : liquid(body).liquidarray) EXPECT_NEAR(node.height, 400, 0.01);
}

TEST(Liquid, HeldSidesStayPutAndTheWaveIsOnlyForShow) {
  Rig rig = {floor_piece()};
  Instance& held = liquid_create(rig.world, kTank, kFiveNodes);
  Instance& wavy = liquid_create(rig.world, kTank, kFiveNodes);
  liquid_set_sides(held, false);
  liquid_set_wave(wavy, false, 2, 400);
  liquid_apply_force_x(held, 150, 20);
  rig.play(5);
  EXPECT_EQ(liquid_point_y(held, 100), 400);
  EXPECT_GT(liquid_point_y(held, 200), 410);
  EXPECT_EQ(liquid(wavy).liquidwaveangle, 5 * 180);
  EXPECT_EQ(liquid_point_y(wavy, 250), 400);
  // 250 is midway between nodes 1 and 2, so the blend is a plain mean. The next check rules out
  // offsets that are both 0, which would satisfy this one too.
  EXPECT_DOUBLE_EQ(liquid_point_y_precise(wavy, 250),
                   400 + (liquid(wavy).node(1).wave_offset + liquid(wavy).node(2).wave_offset) / 2);
  EXPECT_NE(liquid_point_y_precise(wavy, 250), 400);
}

TEST(Liquid, ResizingKeepsTheSurfaceButANewHeightOrNodeCountFlattensIt) {
  Rig rig = {floor_piece()};
  Instance& body = liquid_create(rig.world, kTank, kFiveNodes);
  liquid_apply_force_node(body, 0, 15);
  rig.play();
  liquid_set_x(body, 0);
  liquid_set_width(body, 800);
  liquid_set_height(body, 50);
  EXPECT_EQ(body.bbox(), (Box{0, 400, 800, 450}));
  // The gaps are now 800 / 4 = 200 wide, so 199 is still the last pixel that reads node 0, as it
  // was with the left side at 100.
  EXPECT_EQ(liquid_point_y(body, 199), 414);
  liquid_set_y(rig.world, body, 300);
  EXPECT_EQ(liquid_point_y(body, 0), 300);
  liquid_set_nodes(rig.world, body, 1.7);
  EXPECT_EQ(liquid(body).liquidnodewidth(), 800);
  EXPECT_EQ(liquid_get_factor(body), 30);
  liquid_set_factor(body, 0.5);
  EXPECT_EQ(liquid_get_factor(body), 0.5);
}

TEST(Liquid, OnlyWhatIsInViewIsDrawn) {
  Rig rig = {floor_piece()};
  Instance& sea = liquid_create(rig.world, Box::sized(0, 1000, 22000, 600), {.nodes = 221});
  const auto quads_seen_from = [&](Vec2 corner) {
    DrawList picture;
    Canvas canvas(rig.world.catalogue(), &picture, kScreen.moved(corner));
    liquid_draw(canvas, sea, {});
    return picture.vertices.size() / 6;
  };
  EXPECT_EQ(quads_seen_from({5050, 800}), 14);
  // Only the gap from 21900 to 22000 reaches into a view that starts at 21950.
  EXPECT_EQ(quads_seen_from({21950, 800}), 1);
  for (const Vec2 corner : {Vec2{22000, 800}, {-1300, 800}, {0, 200}, {0, 1601}})
    EXPECT_EQ(quads_seen_from(corner), 0);
}

TEST(Splash, ItsDropsShowOnlyAboveTheSurfaceAndShrinkAway) {
  Rig rig = {{"mark1_o"}};
  const Instance& body = liquid_create(rig.world, kTank, kFiveNodes);
  liquid_splash_create(rig.world, body, {300, 400}, -4, kWaterSplash);
  rig.play();
  EXPECT_FALSE(rig.world.picture().vertices.empty());
  rig.play(32);
  EXPECT_TRUE(rig.has("objSplash"));
  // The bare tank adds no vertices of its own, so an empty picture means that the drops are hidden
  // while the splash still exists.
  EXPECT_TRUE(rig.world.picture().vertices.empty());
  rig.play(23);
  EXPECT_FALSE(rig.has("objSplash"));
}

TEST(Pools, WaterHalvesHerFallOnEntryButNotHerLeapOut) {
  Rig rig({{"objectcreateWater"}, witch_at(1000, 430)}, kPoolRoom);
  Instance& body = rig.first("objLiquid");
  const PlayerInterface& her = player(rig.witch());
  entity(rig.witch()).vy = 12;
  rig.play();
  // Half of 12 is 6, and the frame adds 0.11. On the way out below, the -10 is kept whole and 0.66
  // is added.
  EXPECT_NEAR(entity(rig.witch()).vy, 6.11, 1e-9);
  EXPECT_EQ(her.vyMax, 17);
  EXPECT_GT(liquid_point_y(body, 1000), 474);
  EXPECT_EQ(rig.first("objSplash").fields<SplashFields>().splasharray.size(), 24);

  rig.witch().set_y(400);
  entity(rig.witch()).vy = -10;
  rig.play();
  EXPECT_NEAR(entity(rig.witch()).vy, -10 + 0.66, 1e-9);
  EXPECT_EQ(her.vyMax, 13);
  EXPECT_EQ(rig.count("objSplash"), 2);
  EXPECT_TRUE(pool_owns(rig.world, rig.kind("objectcreateWater"), body));
  EXPECT_FALSE(pool_owns(rig.world, rig.kind("objcreatewaterRF1"), body));
}

TEST(Pools, EachSplashesSlowsAndHurtsAsItShould) {
  struct Case {
    const char* pool;
    Vec2 inside;
    // Empty where the pool makes no splash.
    std::optional<Colour> splash;
    double fall_cap;
    int lives;
  };
  const Colour grey = kSandSplash.splashdropcolour;
  const Case cases[] = {
      {"objcreatewaterRF1", {5000, 1800}, kWhite, 17, 3},
      {"objcreateLava", {200, 2300}, kYellow, 17, 2},
      {"lava_fire_3", {1200, 1700}, kYellow, 17, 2},
      {"lava_fire_boss", {2000, 1000}, kYellow, 17, 2},
      {"lava_fireland1", {900, 1600}, kYellow, 32, 3},
      {"lava_fireland4", {900, 1800}, kYellow, 32, 3},
      {"lava_fire_load", {900, 1200}, {}, 32, 3},
      {"lava_fire_menue", {900, 700}, {}, 32, 3},
      {"OCreateLavaPY1", {3000, 1500}, grey, 2, 2},
      {"createtreibsanddes1", {1500, 1500}, kYellow, 2, 2},
      {"createtreibsanddes1", {6500, 1500}, grey, 2, 2},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.pool);
    Rig rig({{row.pool}, witch_at(row.inside.x, row.inside.y)}, kPoolRoom);
    rig.play(2);
    ASSERT_EQ(rig.count("objSplash"), row.splash ? 1 : 0);
    if (row.splash) {
      EXPECT_EQ(rig.first("objSplash").fields<SplashFields>().style.splashdropcolour, row.splash);
    }
    EXPECT_EQ(player(rig.witch()).vyMax, row.fall_cap);
    EXPECT_EQ(rig.lives(), row.lives);
  }
}

TEST(Pools, LavaTakesALifeEveryTwoSecondsUntilSheDies) {
  Rig rig({witch_at(900, 1252), {"objcreateLava"}, {"ground", 600, 1300, 1000, 64}}, kPoolRoom);
  EXPECT_EQ(rig.play_until([&] { return rig.lives() == 2; }), 1);
  EXPECT_FALSE(rig.has("playerhit_o"));
  // 104 frames are two seconds at 52 frames a second. The ground block holds her up, so she stays
  // in the lava between hits.
  EXPECT_EQ(rig.play_until([&] { return rig.lives() == 1; }), 104);
  EXPECT_EQ(rig.play_until([&] { return rig.has("oPlayer_dies_o"); }), 105);
}

TEST(Pools, AHitWithNoLifeLeftRestartsTheRoom) {
  Rig rig({{"objcreateLava"}, witch_at(900, 1252)}, kPoolRoom);
  rig.lives() = 0;
  rig.play();
  EXPECT_EQ(rig.lives(), 3);
  EXPECT_FALSE(rig.has("oPlayer_dies_o"));
}

}  // namespace
}  // namespace thistlewick
