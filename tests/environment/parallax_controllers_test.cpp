/*
 * Checks how far controllers shift the background layers when the view moves, and which settings
 * change that. Settings go in through prepare, and look_along then moves the view and plays the
 * one frame in which the layers follow.
 */
#include "rig.h"

namespace thistlewick {
namespace {

constexpr double kViewX = 1000;

void look_along(Rig& rig) {
  rig.world.move_view_to({kViewX, 0});
  rig.play();
}

TEST(Parallax, TheSettingsDecideThePaceAndWhetherTheLayersScroll) {
  struct Case {
    const char* controller;
    int normalspeed;
    int lowhigh;
    int frame_rate;
    bool scrolls;
  };
  // For GYparaO1, normalspeed 1 lowers the rate to 47, and a lowhigh above 0 removes the
  // controller, so layer 0 stays at 0. The pararain21 row shows one that heeds neither.
  for (const Case& row :
       {Case{"GYparaO1", 0, 0, 52, true}, Case{"GYparaO1", 1, 0, 47, true}, Case{"GYparaO1", 2, 2, 52, false},
        Case{"GYparaO1", 1, 1, 47, false}, Case{"pararain21", 1, 1, 52, true}}) {
    SCOPED_TRACE(testing::Message() << row.controller << ' ' << row.normalspeed << ' ' << row.lowhigh);
    Rig rig({{row.controller}}, {.prepare = [&](GameState& state) {
              state.normalspeed = row.normalspeed;
              state.lowhigh = row.lowhigh;
            }});
    look_along(rig);
    EXPECT_EQ(rig.world.frame_rate, row.frame_rate);
    EXPECT_EQ(rig.has(row.controller), row.scrolls);
    EXPECT_DOUBLE_EQ(rig.world.layer_x[0], row.scrolls ? 800 : 0);
  }
}

TEST(Parallax, AControllerLeavesAloneTheLayersThatItDoesNotList) {
  Rig rig({{"GYparaO1"}, {"OFirepara_o"}});
  look_along(rig);
  EXPECT_DOUBLE_EQ(rig.world.layer_x[0], 800);
  EXPECT_DOUBLE_EQ(rig.world.layer_x[6], 300);
  EXPECT_DOUBLE_EQ(rig.world.layer_x[7], -200);
}

}  // namespace
}  // namespace thistlewick
