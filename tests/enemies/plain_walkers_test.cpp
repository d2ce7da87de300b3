/*
 * Walks two plain patrollers over flat floor with no witch in the room, one checked in each frame,
 * the other before and after its turn.
 */
#include "rig.h"

namespace thistlewick {
namespace {

TEST(PlainWalkers, AWalkerCoversExactlyItsSpeedAcrossASeamAndNeverSinks) {
  Rig rig = {floor_piece(0, 1000), floor_piece(1000, 1000), patrol("boar_walk_o", 700, 600)};
  const Instance& boar = rig.first("boar_walk_o");
  for (int frame = 0; frame < 2000; ++frame) {
    const double x = boar.x();
    rig.play();
    ASSERT_EQ(std::abs(boar.x() - x), 5);
    ASSERT_NEAR(boar.bbox().bottom, kFloorY, 1e-9);
    // The beat runs from 700 to 1300, up to 300 either side of the seam.
    ASSERT_NEAR(boar.x(), 1000, 300);
  }
}

TEST(PlainWalkers, TheGoblinHurriesAfterItsFirstMarker) {
  Rig rig = {floor_piece(), patrol("gob_walks_o", 700, 600)};
  EXPECT_EQ(rig.first("gob_walks_o").hspeed, 4);
  rig.play(80);
  EXPECT_EQ(rig.first("gob_walks_o").hspeed, -6);
}

}  // namespace
}  // namespace thistlewick
