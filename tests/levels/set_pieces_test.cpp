// What a level's route does not prove, because the route neither falls in nor looks back.

#include "rig.h"

namespace thistlewick {
namespace {

TEST(SinkingSands, SheCanJumpOutOfEveryPoolAlive) {
  constexpr int kSinkingSands = 98;
  constexpr double kSurface = 1460;
  constexpr int kMostJumps = 12;
  constexpr int kFramesPerJump = 24;
  constexpr int kFramesToSink = 60;
  struct Case {
    double x;
    int towards;
  };
  const Case cases[] = {{520, key::kRight},  {1760, key::kLeft},  {2750, key::kRight},
                        {4470, key::kRight}, {5296, key::kRight}, {7100, key::kLeft}};
  for (const Case& fall : cases) {
    SCOPED_TRACE(fall.x);
    Rig rig(kSinkingSands);
    // She cannot count on a platform coming by.
    for (const char* mover : {"oPathMover", "OpathSR", "EDLR", "EDSRO"}) {
      for (Instance* platform : rig.all(mover)) rig.world.destroy(*platform);
    }
    rig.witch().set_x(fall.x);
    rig.witch().set_y(kSurface + 20);
    rig.play(kFramesToSink);
    ASSERT_EQ(rig.lives(), 2);

    const auto is_out = [&] {
      return rig.has("oPlayer") && rig.witch().y() < kSurface && entity(rig.witch()).onGround;
    };
    rig.hold(fall.towards);
    for (int jump = 0; jump < kMostJumps && !is_out(); ++jump) {
      rig.hold(key::kUp);
      rig.play_until(is_out, kFramesPerJump);
      rig.let_go(key::kUp);
      if (!is_out()) rig.play();
    }
    EXPECT_TRUE(is_out());
  }
}

}  // namespace
}  // namespace thistlewick
