/*
 * Treats the grid as a graph whose states pair a cell with a phase: phase 0 is standing, and each
 * other phase is one tick of a jump or fall. The constructor lays out the arcs, then spreads from
 * the start cells through for_each_move until no new state turns up. ways_to generates the same
 * moves again, turns them round and searches back from the goal for the least effort. The moves
 * must come out the same both times, as index_of holds only for cells that were reached.
 */
#include "playtest/reach.h"

#include <utility>

#include "core/witch.h"

namespace thistlewick::playtest {
namespace {

constexpr int kTick = 3;
constexpr int kFastestFall = 4;  // rows in a tick

// What makes one way less inviting than another that is as quick.
constexpr int kJumpEffort = 2;
constexpr int kLateJumpEffort = 50;  // both jumps after she has walked off an edge
constexpr int kLastGaspEffort = 2;   // each tick of falling with no jump left
constexpr int kFleetingEffort = 6;
constexpr int kObstacleEffort = 12;
constexpr int kDropEffort = 400;  // through a ledge, for which a touch screen has no button

}  // namespace

// The arcs are built from the last jump back, because each phase stores where a jump from it
// leads. All must exist before the first cell is reached, since a cell's block of flags has one
// for each phase. The footholds are kept by reference and must outlive this object.
Reach::Reach(const Footholds& footholds, const std::vector<int>& starts, double first_jump)
    : footholds_(footholds), phases_(1), first_state_(static_cast<size_t>(footholds.cell_count()), kNone) {
  last_jump_ = add_arc(kLastJump, kNone, 0);
  first_jump_ = add_arc(first_jump, last_jump_, kJumpEffort);
  walk_off_ = add_arc(0, first_jump_, kLateJumpEffort);

  const auto arrive = [this](State state, int /*effort*/) {
    if (!includes(state.cell)) {
      first_state_[static_cast<size_t>(state.cell)] = static_cast<int>(is_reached_.size());
      is_reached_.resize(is_reached_.size() + phases_.size());
    }
    if (is_reached_[index_of(state)]) return;
    is_reached_[index_of(state)] = true;
    reached_.push_back(state);
  };
  for (const int cell : starts) {
    arrive({cell, footholds.has(cell, Footholds::kFooting) ? kStanding : walk_off_}, 0);
  }
  // reached_ is also the queue and grows during the loop. Hence the index, and a state passed by
  // value: a push may move the elements.
  for (size_t i = 0; i < reached_.size(); ++i) for_each_move(reached_[i], arrive);
}

// Gives its first phase. Its last one repeats.
int Reach::add_arc(double lift, int on_jump, int jump_effort) {
  const size_t first = phases_.size();
  double vy = -lift;
  double y = 0;
  int row = 0;
  int apex = static_cast<int>(first);
  while (vy * kTick < kFastestFall * Footholds::kRowHeight) {
    for (int frame = 0; frame < kTick; ++frame) {
      y += vy;
      vy += footholds_.gravity();
    }
    // Only a row that she all but reaches counts as reached.
    const int rows = floor_int(y / Footholds::kRowHeight + 0.75) - row;
    // A rise counts past three quarters of a row and a fall from one quarter: y at -0.8 rows gives
    // floor(-0.05) = -1, at -0.7 it gives 0, and at 0.25 it gives 1.
    row += rows;
    const int next = static_cast<int>(phases_.size()) + 1;
    // Ends as the phase after the last rise, which is where a bump against a ceiling sends her.
    if (rows < 0) apex = next;
    phases_.push_back({.rows = rows,
                       .next = next,
                       .on_jump = on_jump,
                       .jump_effort = jump_effort,
                       .effort = kTick + (on_jump == kNone && rows > 0 ? kLastGaspEffort : 0)});
  }
  // The last phase leads to itself, so a long fall goes on at a steady speed.
  --phases_.back().next;
  for (size_t phase = first; phase < phases_.size(); ++phase) phases_[phase].at_ceiling = apex;
  return static_cast<int>(first);
}

// Up or down first and then sideways, as she moves.
template <class Visit>
void Reach::fly(int cell, int phase, int effort, const Visit& visit) const {
  const Phase& now = phases_[static_cast<size_t>(phase)];
  const int step = sign(now.rows) * footholds_.down();
  int next = now.next;
  effort += now.effort;
  for (int row = 0; row < std::abs(now.rows); ++row) {
    // Checked row by row, so that a fast fall can't skip a floor. Fleeting footing offers a
    // landing but also lets her fall on, so both are visited.
    if (step > 0 && footholds_.has(cell, Footholds::kFloor | Footholds::kFleeting)) {
      visit(State{cell, kStanding}, effort);
      if (footholds_.has(cell, Footholds::kFloor)) return;
    }
    if (footholds_.has(cell + step, Footholds::kBlocked)) {
      if (step < 0) next = now.at_ceiling;
      break;
    }
    cell += step;
    if (footholds_.has(cell, Footholds::kDeadly)) return;
    if (footholds_.is_at_bottom(cell)) break;
  }
  for (const int to : {cell - 1, cell, cell + 1}) {
    if (footholds_.has(to, Footholds::kBlocked | Footholds::kDeadly)) continue;
    visit(State{to, next}, effort + (footholds_.has(to, Footholds::kObstacle) ? kObstacleEffort : 0));
  }
}

template <class Visit>
void Reach::for_each_move(State from, const Visit& visit) const {
  const int cell = from.cell;
  if (from.phase != kStanding) {
    const Phase& now = phases_[static_cast<size_t>(from.phase)];
    fly(cell, from.phase, 0, visit);
    // Not while she rises two rows or more in the tick. The new arc's first tick is flown at once:
    // after walking off an edge that costs 50 + 3, from firm ground 2 + 3.
    if (now.on_jump != kNone && now.rows >= -1) fly(cell, now.on_jump, now.jump_effort, visit);
    if (footholds_.has(cell, Footholds::kGrip)) visit(State{cell, kStanding}, 1);
    return;
  }

  const bool is_firm = footholds_.has(cell, Footholds::kFloor | Footholds::kGrip);
  const int effort = is_firm ? 0 : kFleetingEffort;
  fly(cell, first_jump_, effort + kJumpEffort, visit);
  for (const int to : {cell - 1, cell + 1}) {
    if (footholds_.has(to, Footholds::kBlocked | Footholds::kDeadly)) continue;
    visit(State{to, footholds_.has(to, Footholds::kFloor | Footholds::kFleeting) ? kStanding : walk_off_},
          effort + kTick + (footholds_.has(to, Footholds::kObstacle) ? kObstacleEffort : 0));
  }
  const int below = cell + footholds_.down();
  if (!footholds_.has(below, Footholds::kBlocked | Footholds::kDeadly)) {
    visit(State{below, walk_off_}, footholds_.has(cell, Footholds::kFloor) ? kDropEffort : effort + kTick);
  }
}

Reach::Ways Reach::ways_to(const std::vector<int>& goal, int start) const {
  struct Arrival {
    int from;
    int effort;
    int another;
  };
  std::vector<Arrival> arrivals;
  arrivals.reserve(reached_.size() * 4);
  // Heads of linked lists that run through arrivals by index: another is the arrival recorded
  // before at the same state.
  std::vector<int> last_arrival(is_reached_.size(), kNone);
  std::vector<int> cell_of(is_reached_.size());
  for (const State from : reached_) {
    cell_of[index_of(from)] = from.cell;
    for_each_move(from, [&](State to, int effort) {
      int& last = last_arrival[index_of(to)];
      arrivals.push_back({static_cast<int>(index_of(from)), effort, last});
      last = static_cast<int>(arrivals.size()) - 1;
    });
  }

  // Backward from the goal, the least effort first.
  std::vector<int> effort(is_reached_.size(), kNever);
  std::vector<int> onward(is_reached_.size(), kNone);
  std::vector<std::vector<int>> at_effort(1);
  const auto offer = [&](int state, int total, int via) {
    if (total >= effort[static_cast<size_t>(state)]) return;
    effort[static_cast<size_t>(state)] = total;
    onward[static_cast<size_t>(state)] = via;
    at_effort.resize(std::max(at_effort.size(), static_cast<size_t>(total) + 1));
    at_effort[static_cast<size_t>(total)].push_back(state);
  };
  for (const int cell : goal) {
    // includes comes first, since index_of means nothing for a cell that was not reached. Any
    // phase will do, so flying through the goal is enough.
    for (int phase = 0; includes(cell) && phase < std::ssize(phases_); ++phase) {
      if (is_reached_[index_of({cell, phase})]) offer(static_cast<int>(index_of({cell, phase})), 0, kNone);
    }
  }
  for (int total = 0; total < std::ssize(at_effort); ++total) {
    // Every move costs at least 1, so offer adds only to later buckets. This one is taken out
    // first because offer may resize at_effort meanwhile.
    for (const int state : std::exchange(at_effort[static_cast<size_t>(total)], {})) {
      // Left from a dearer offer: a state offered at 20 and later at 14 is in both buckets and
      // counts only at 14.
      if (effort[static_cast<size_t>(state)] != total) continue;
      for (int i = last_arrival[static_cast<size_t>(state)]; i != kNone;) {
        const Arrival& arrival = arrivals[static_cast<size_t>(i)];
        offer(arrival.from, total + arrival.effort, state);
        i = arrival.another;
      }
    }
  }

  Ways ways = {.effort = std::vector(static_cast<size_t>(footholds_.cell_count()), kNever)};
  int setting_out = kNone;
  for (const State state : reached_) {
    int& least = ways.effort[static_cast<size_t>(state.cell)];
    if (effort[index_of(state)] >= least) continue;
    least = effort[index_of(state)];
    if (state.cell == start) setting_out = static_cast<int>(index_of(state));
  }
  // One entry for each state, so a cell is repeated where only the phase changes. Empty if no
  // state in the start cell leads to the goal.
  for (int state = setting_out; state != kNone; state = onward[static_cast<size_t>(state)]) {
    ways.best.push_back(cell_of[static_cast<size_t>(state)]);
  }
  return ways;
}

}  // namespace thistlewick::playtest
