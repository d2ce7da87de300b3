/*
 * Puts props into a rig, shoots them, drops them or lets the witch touch them, and checks what is
 * left, what was heard and what it cost her. The hits needed and the sounds made depend on the
 * pair of prop and shot, so the first test goes by a table. The other two place several kinds
 * together to show which of them react and which do not.
 */
#include "still_shot.h"

namespace thistlewick {
namespace {

TEST(BreakableProps, EachTakesItsNumberOfHits) {
  struct Case {
    const char* prop;
    const char* shot;
    int hits;
    // The total over all hits. In these rows it equals the number of hits, or is 0 for a shot that
    // the prop takes silently.
    int sounds;
  };
  const Case cases[] = {
      {"obj_crate", "spellshotE_o", 4, 4},
      {"obj_crate", "spellshotA_o", 2, 2},
      {"obj_barrel", "spellshotC_o", 3, 3},
      {"pyvase1_obj", "spellshotG_o", 1, 1},
      {"sarkoclose_obj", "spellshotH_o", 2, 2},
      {"obj_melon", "spellshotF_o", 1, 1},
      {"destructiveICE", "spellshotA_o", 4, 4},
      {"destructiveICE", "spellshotE_o", 4, 0},
      {"desCrate", "spellshotE_o", 4, 4},
      {"desCrate", "spellshotB_o", 4, 4},
      {"cage1_o", "spellshotF_o", 4, 0},
      {"cage1_o", "spellshotA_o", 2, 2},
      {"descrate2spikeballO", "spellshotE_o", 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.prop) + " by " + c.shot);
    Rig rig = {floor_piece(), {c.prop, 1000, 560}};
    for (int hit = 0; hit < c.hits; ++hit) shoot(rig, c.prop, c.shot);
    EXPECT_FALSE(rig.has(c.prop) || rig.has(c.shot));
    EXPECT_TRUE(rig.has("obj_breakable_chunk"));
    EXPECT_EQ(rig.times_played("snd_enemyhit"), c.sounds);
  }
}

TEST(BreakableProps, ALoosePropRestsOnlyOnItsOwnGroundAndOnlyWhileThatIsThere) {
  const std::pair<const char*, const char*> cases[] = {
      {"destructiveICE", "ground9_o"}, {"desCrate", "ground8_o"}, {"descrate2spikeballO", "ground1_o"}};
  for (const auto& [prop, ground] : cases) {
    // The upper ground lies in the way at y 300 but is not the prop's own, so the prop must fall
    // past it and land on the top of the lower one at 640.
    Rig rig = {{"ground2_o", 900, 300, 200, 64}, {ground, 900, 640, 200, 64}, {prop, 1000, 100}};
    rig.play(200);
    EXPECT_EQ(rig.first(prop).bbox().bottom, 640) << prop;
    rig.world.destroy(rig.first(ground));
    rig.play(10);
    // Once its ground is gone the prop sinks 60 px in 10 frames.
    EXPECT_EQ(rig.first(prop).bbox().bottom, 700) << prop;
  }
}

TEST(BreakableProps, HerTouchShattersOnlyTheIceBlockAndTheDesertCrate) {
  Rig rig = {floor_piece(),
             witch_at(1000),
             {"destructiveICE", 1000, 400},
             {"desCrate", 1000, 608},
             {"cage1_o", 1000, 588}};
  rig.play(30);
  EXPECT_FALSE(rig.has("destructiveICE") || rig.has("desCrate"));
  EXPECT_TRUE(rig.has("cage1_o"));
  // Shattering them by touch costs her no life and makes no hit sound.
  EXPECT_EQ(rig.lives(), 3);
  EXPECT_EQ(rig.times_played("snd_enemyhit"), 0);
}

}  // namespace
}  // namespace thistlewick
