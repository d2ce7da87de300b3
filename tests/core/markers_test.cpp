#include "core/markers.h"
#include "rig.h"

namespace thistlewick {
namespace {

// The witch's winning figure falls, and lands as everything with the landing rule does.
TEST(Markers, ABodyLandsOnTopWhateverItsSpeed) {
  for (const Vec2 speed : {Vec2{0, 0}, Vec2{7, 3.3}, Vec2{-11, 29}, Vec2{2, 60}}) {
    Rig rig = {floor_piece()};
    Instance& body = rig.create("Kest_wins_o", {2000, 100});
    body.set_velocity(speed);
    for (int frame = 0; frame < 100; ++frame) {
      rig.play();
      ASSERT_LE(body.bbox().bottom, kFloorY + 1e-9);
    }
    EXPECT_NEAR(body.bbox().bottom, kFloorY, 1e-9);
    EXPECT_EQ(body.x(), 2000 + 100 * speed.x);
  }
}

}  // namespace
}  // namespace thistlewick
