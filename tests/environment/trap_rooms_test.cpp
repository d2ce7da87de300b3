/*
 * Two checks run over one list of trap rooms. The first is a depth-first search for an unhurt way
 * across, in which each move is played on its own copy of the rig, so a bad move is undone by
 * dropping its copy. The second removes the witch, lets the room run on and checks where the
 * remaining instances are and how many there are.
 */
#include <set>

#include "rig.h"

namespace thistlewick {
namespace {

constexpr const char* kTrapRooms[] = {"drop_traps", "moving_hazards", "fixed_hazards", "chasing_traps",
                                      "breakable_props"};

enum class Move { kWait, kJump, kWalk };

// As long as a player needs to change their mind.
constexpr int kFramesPerMove = 10;

// Takes the rig by value, so the caller's stays at the moment before the move and can try another.
Rig after(Rig rig, Move move) {
  if (move != Move::kWait) rig.hold(key::kRight);
  if (move == Move::kJump) rig.hold(key::kUp);
  rig.play(kFramesPerMove);
  rig.let_go(key::kRight);
  rig.let_go(key::kUp);
  rig.play();
  return rig;
}

// Tries walking first, then jumping, then waiting, and takes back every move that hurts.
bool can_cross_unhurt(const Rig& start) {
  constexpr int kMostFrames = 2000;
  constexpr size_t kMostTries = 3000;
  std::set<std::array<int, 3>> tried;
  std::vector<Rig> open = {start};
  while (!open.empty() && tried.size() < kMostTries) {
    Rig rig = std::move(open.back());
    open.pop_back();
    if (!rig.has("oPlayer") || rig.lives() < 3 || rig.world.frame_count() > kMostFrames) continue;
    const Vec2 at = rig.witch().position();
    if (at.x > rig.world.room().size.x - 64) return true;
    // The frame count belongs in the key: without it, waiting in one cell would look like a repeat
    // and be cut off.
    if (!tried.insert({floor_int(at.x / 32), floor_int(at.y / 16), rig.world.frame_count()}).second) continue;
    // The vector works as a stack, so moves are tried in the reverse of this order.
    for (const Move move : {Move::kWait, Move::kJump, Move::kWalk}) open.push_back(after(rig, move));
  }
  return false;
}

TEST(TrapRooms, SheCanGetPastEveryTrapUnhurt) {
  for (const char* name : kTrapRooms) {
    Rig rig(game_catalogue()->find_room(name)->number);
    rig.world.set_makes_picture(false);
    EXPECT_TRUE(can_cross_unhurt(rig)) << name;
  }
}

TEST(TrapRooms, WithoutHerNothingRunsAwayOrPilesUp) {
  for (const char* name : kTrapRooms) {
    Rig rig(game_catalogue()->find_room(name)->number);
    rig.world.destroy(rig.witch());
    rig.play(1500);
    const Box around = rig.world.room().bounds().grown(128);
    int count = 0;
    rig.world.for_each([&](const Instance& thing) {
      ++count;
      EXPECT_TRUE(around.contains(thing.position())) << rig.name_of(thing) << " in " << name;
    });
    EXPECT_LT(count, rig.world.room().placements.size() + 16) << name;
  }
}

}  // namespace
}  // namespace thistlewick
