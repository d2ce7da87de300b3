/*
 * Casts spells and lands shots in rooms built by a Rig, then counts frames, shots, drawings and
 * lost health. The casting tests mostly go through with_spell and the space key, so they cover the
 * way from key press to flying shot. The target tests put a shot straight on its mark with
 * target_of, so that one frame settles the hit. The trail test reads the vertices of the finished
 * picture.
 */
#include "core/spells.h"

#include "core/targets.h"
#include "core/trail.h"
#include "rig.h"

namespace thistlewick {
namespace {

// Spells are numbered from 0, so numshoot 2 gives the third one, shoot3_o.
Rig with_spell(int numshoot, std::vector<Thing> more = {}) {
  more.insert(more.end(), {floor_piece(), witch_at(1000)});
  return Rig(more, {.prepare = [=](GameState& state) { state.numshoot = numshoot; }});
}

TEST(Spells, EachShotFliesItsRangeToEitherSide) {
  struct Case {
    int numshoot;
    const char* right;
    const char* left;
    int moves;
  };
  for (const Case& test : {Case{1, "shoot2_o", "shoot2_oL", 27}, Case{1, "shoot2_o2", "shoot2_oL2", 25},
                           Case{2, "shoot3_o", "shoot3_oL", 21}, Case{3, "shoo4_o", "shoot4_oL", 24},
                           Case{3, "shoot4_o3", "shoot4_oL3", 23}, Case{4, "shoot5_o2", "shoot5_oL2", 24}}) {
    for (const int facing : {1, -1}) {
      Rig rig = with_spell(test.numshoot);
      rig.witch().fields<WitchControl>().facing = facing;
      const char* shot = facing == 1 ? test.right : test.left;
      rig.hold(key::kSpace);
      rig.play();
      EXPECT_EQ(sign(rig.first(shot).hspeed), facing);
      EXPECT_EQ(rig.play_until([&] { return !rig.has(shot); }), test.moves) << shot;
      // The key stays down, and spells 1 and 3 send out more than one kind of shot, yet the cast
      // sounds once.
      EXPECT_EQ(rig.times_played("snd_playershoot"), 1);
    }
  }
}

TEST(Spells, TheFirstHopsAlongTheFloorAndEndsOnAWallThatTheSixthPasses) {
  Rig open = with_spell(0);
  open.press(key::kSpace);
  while (open.has("shoot_obj")) {
    ASSERT_LT(open.first("shoot_obj").y(), kFloorY + 10);
    open.play();
  }
  EXPECT_EQ(open.count("obj_trail"), 2);
  EXPECT_EQ(open.play_until([&] { return !open.has("obj_trail"); }), 9);

  for (const int numshoot : {0, 5}) {
    Rig walled = with_spell(numshoot, {{"ground", 1200, 0, 64, kFloorY}});
    walled.press(key::kSpace);
    walled.play(15);
    EXPECT_EQ(walled.has("shoot_obj") || walled.has("shoot6_o"), numshoot == 5);
    // play_until gives a negative number when its limit of 40 frames runs out, as it must for the
    // first spell, which leaves no shoot5_e.
    EXPECT_EQ(walled.play_until([&] { return walled.has("shoot5_e"); }, 40) >= 0, numshoot == 5);
  }
}

TEST(Spells, AShotThatBeginsItsStepOnAShieldIsThrownBack) {
  for (const auto& [name, speed] : {std::pair{"shoot3_o", -12.0}, {"shoot2_oL2", 12.0}}) {
    Rig rig = {floor_piece(), {"caork2_walk_o", 2000, 300}};
    const Box orc = rig.first("caork2_walk_o").bbox();
    Instance& shot = rig.create(name, orc.centre());
    // Shifts the shot until its bottom edge is 1 below the orc's top edge, so the two boxes
    // overlap by a single unit when the step begins.
    shot.move_by({0, orc.top + 1 - shot.bbox().bottom});
    rig.play();
    EXPECT_EQ(rig.first(name).velocity(), (Vec2{speed, -9})) << name;
  }
}

TEST(Spells, PaidSpellsRunOutAndComeBack) {
  Rig rig = with_spell(2);
  rig.play(15);
  // Six casts give five shots, as the sixth finds no energy left. The first spell can still be
  // cast then.
  for (int cast = 0; cast < 6; ++cast) rig.press(key::kSpace);
  EXPECT_EQ(rig.count("shoot3_o"), 5);
  rig.state().numshoot = 0;
  rig.press(key::kSpace);
  EXPECT_TRUE(rig.has("shoot_obj"));
  rig.play(60);
  EXPECT_EQ(rig.first("guishootchoose").fields<SpellEnergy>().power0, 4);
}

TEST(Spells, TheNewSpellMessageHoldsHerUntilItsSecondPageIsTapped) {
  Rig rig({floor_piece(), witch_at(30)}, {.is_level = true});
  Instance& page = rig.create("GETspells1_o", rig.witch().position());
  // Clipping changes nothing if the page lies wholly in view, even with the witch as near the edge
  // as x 30.
  EXPECT_EQ(page.bbox(), page.bbox().clipped_to(rig.world.view));
  rig.tap(page);
  rig.press(key::kEnter);
  EXPECT_FALSE(rig.has("oPlayer") || rig.has("oPause"));
  rig.tap(page);
  EXPECT_TRUE(rig.has("oPlayer") && rig.has("menu_button_o"));
}

// A bare parent has no sprite, so it borrows one to be hit on.
Instance& target_of(Rig& rig, const char* parent, double hp) {
  Instance& target = rig.create(parent, {2000, 300});
  target.set_sprite(rig.world.catalogue().find_sprite("boar_walk_s"));
  // Both are set because break_par_PY_boss loses health from the game state and the other parents
  // from their own hp.
  breakable(target).hp = rig.state().hp = hp;
  return target;
}

TEST(Targets, EachParentTakesItsOwnDamage) {
  const char* shots[] = {"shoot6_oL", "shoot3_o", "shoot_objL", "shoot5_o2", "shoot4_o2"};
  // The columns follow the order of shots above: parent_boss_o hit by shoot5_o2 loses 2.5 and is
  // left with 7.5.
  const std::map<std::string, std::array<double, 5>> damage = {
      {"obj_breakable_parent", {3, 1, 1, 1, 1}},
      {"obj_spider_par", {3, 1, 2, 1, 1}},
      {"parent_boss_o", {3, 1, 1, 2.5, 2}},
      {"parent_boss_o2", {6, 1, 1, 2.5, 1}},
      {"obj_break_parent_for_object", {3, 1, 1, 1, 1}},
      {"break_par_PY_boss", {3, 3.5, 1, 1, 2}}};
  for (const auto& [parent, expected] : damage) {
    for (size_t i = 0; i < expected.size(); ++i) {
      Rig rig = {floor_piece()};
      Instance& target = target_of(rig, parent.c_str(), 10);
      rig.create(shots[i], target.bbox().centre());
      rig.play();
      EXPECT_EQ(10 - (parent == "break_par_PY_boss" ? rig.state().hp : breakable(target).hp), expected[i])
          << parent << shots[i];
      EXPECT_FALSE(rig.has(shots[i]));
      EXPECT_EQ(rig.has("shoot5_e"), i == 0);
    }
  }
}

TEST(Targets, AnEnemyFlashesForTwentyFramesAndAPropBreaksAtOnce) {
  Rig rig = {floor_piece()};
  rig.create("shoot3_o", target_of(rig, "obj_breakable_parent", 1).bbox().centre());
  rig.play();
  EXPECT_TRUE(rig.drawings_of("boar_walk_s").empty()) << "nothing is drawn out of view";
  rig.world.move_view_to({1500, 0});
  rig.play();
  // The hit takes one frame and the first look another, so the single drawing is back on frame 1 +
  // 1 + 19 = 21, after twenty frames of flashing.
  EXPECT_EQ(rig.play_until([&] { return rig.drawings_of("boar_walk_s").size() == 1; }), 19);
  // Clears the place, since the prop is put at the same point and the next shot must meet it
  // alone.
  rig.world.destroy_all(rig.kind("obj_breakable_parent"));

  Instance& prop = target_of(rig, "obj_break_parent_for_object", 1);
  // Read before the hit, which destroys the prop that the reference points to.
  const int chunks = breakable(prop).chunks;
  rig.create("shoot3_o", prop.bbox().centre());
  rig.play();
  EXPECT_FALSE(rig.has("obj_break_parent_for_object"));
  EXPECT_EQ(rig.count("obj_breakable_chunk"), chunks);
  rig.play(99);
  EXPECT_FALSE(rig.has("obj_breakable_chunk"));
}

TEST(Trails, AFullTrailNarrowsAndFadesToAPointBehindItsOwner) {
  Rig rig = {floor_piece()};
  Instance& owner = rig.create("oParSolid", {100, 100});
  owner.hspeed = 8;
  scr_create_trail_full(rig.world, owner,
                        {.sprite = rig.world.catalogue().find_sprite("spelltrail_s"),
                         .num_steps = 6,
                         .x_scale = 0,
                         .fade = true,
                         .pinch_end = true});
  rig.play(20);
  const std::vector<Vertex>& band = rig.world.picture().vertices;
  ASSERT_FALSE(band.empty());
  // After 20 frames at speed 8 the owner is at 100 + 160 = 260, where the band is 16 wide. Six
  // steps span five gaps of 8, so it ends 40 behind, at 220, pinched to the owner's own height.
  EXPECT_EQ(band[0].at, (Vec2{260, 108}));
  EXPECT_EQ(band[1].at, (Vec2{260, 92}));
  EXPECT_EQ(band[0].alpha, 1);
  EXPECT_LT(distance(band.back().at, {220, 100}), 1e-6);
  EXPECT_EQ(band.back().alpha, 0);
}

}  // namespace
}  // namespace thistlewick
