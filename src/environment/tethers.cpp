/*
 * Looks for the nearest partner afresh at each call and stores no link, so a tie can pass to
 * another member that comes closer.
 */
#include "environment/tethers.h"

namespace thistlewick {
namespace {

// At exactly this gap it is neither carried along nor let go.
constexpr double kReach = 6;

// Does not leave out the caller: an instance that belongs to the family can find itself. Of
// equally near ones the first visited wins, and an empty family gives null.
const Instance* nearest(World& world, Vec2 to, KindId family) {
  const Instance* best = nullptr;
  world.for_each(family, [&](const Instance& other) {
    if (best == nullptr || distance(other.position(), to) < distance(best->position(), to)) best = &other;
  });
  return best;
}

}  // namespace

bool has_lost_touch_with(World& world, const Instance& self, KindId family) {
  const Instance* partner = nearest(world, self.position(), family);
  return partner == nullptr || approx::greater(gap_between(self.bbox(), partner->bbox()), kReach);
}

bool hold_on_to(World& world, Instance& self, KindId family, Vec2 offset) {
  const Instance* partner = nearest(world, self.position(), family);
  if (partner != nullptr && approx::less(gap_between(self.bbox(), partner->bbox()), kReach)) {
    self.move_to(partner->position() + offset);
  }
  // Searches again, because the move may have changed which partner is nearest or how wide the gap
  // is.
  return !has_lost_touch_with(world, self, family);
}

bool keep_to_nearest(World& world, Instance& self, KindId family) {
  const Instance* partner = nearest(world, self.position(), family);
  if (partner == nullptr) return false;
  const double gap = gap_between(self.bbox(), partner->bbox());
  if (approx::less(gap, kReach)) self.move_to(partner->position());
  // A gap of exactly 6 counts as close, though nothing was moved.
  return approx::at_most(gap, kReach);
}

}  // namespace thistlewick
