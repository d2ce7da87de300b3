#include "rig.h"

namespace thistlewick {
namespace {

// Also those that no room holds and those that only others create. The sanitizers see the rest.
TEST(EveryKind, RunsWithAndWithoutTheWitch) {
  for (const bool with_her : {true, false}) {
    Rig empty({floor_piece(), witch_at(600)});
    if (!with_her) empty.world.destroy(empty.witch());
    empty.play();
    for (const Kind& kind : game_catalogue()->kinds()) {
      SCOPED_TRACE(kind.name + (with_her ? " with her" : " without her"));
      Rig rig = empty;
      rig.create(kind.name, {620, kStandingY - 64});
      rig.play(130);
      rig.world.for_each([&](const Instance& thing) {
        EXPECT_TRUE(std::isfinite(thing.x()) && std::isfinite(thing.y())) << rig.name_of(thing);
      });
    }
  }
}

}  // namespace
}  // namespace thistlewick
