/*
 * Turns the room's waypoints into an ordered list of goals that ends with the exit, and estimates
 * how far she is from any one of them. For most goals a Guide works out a table of effort for each
 * cell when it is built, fills its gaps with a cruder estimate and notes the coins near the best
 * way; later questions are mostly lookups in that table. A fight has no table: its effort comes
 * from the health and position of the foe at the time of asking, so the methods check for that
 * task before they touch the cells.
 */
#include "playtest/solver_goals.h"

#include "core/core_names.h"
#include "core/find_witch.h"
#include "core/game_state.h"
#include "core/targets.h"
#include "core/witch.h"
#include "playtest/reach.h"
#include "playtest/route.h"

namespace thistlewick::playtest {
namespace {

using Task = Goal::Task;

constexpr double kNearAPoint = 48;
constexpr double kHitPointWorth = 30;
// Coming closer to a foe than this earns nothing more.
constexpr double kCastingRange = 300;

// An empty name is no mistake here, as a waypoint may leave out its foe or its prize; goals_of
// tests the result for that.
KindId kind_named(const World& world, const MapObject& waypoint, const std::string& name) {
  const KindId kind = world.catalogue().find_kind(name);
  if (!kind && !name.empty()) waypoint.fail("there is no kind \"" + name + "\"");
  return kind;
}

double health_of(World& world, KindId foes) {
  double health = game_state(world).hp;
  world.for_each(foes, [&](const Instance& foe) {
    if (const auto* fields = foe.find_fields<BreakableFields>()) health += fields->hp;
  });
  return health;
}

// An orb flies for a while before it comes to rest.
Box resting_place(const World& world, const Goal& goal) {
  constexpr int kFlightFrames = 240;
  World later = without_witch(world);
  Box place = goal.area;
  for (int frame = 0; frame < kFlightFrames; ++frame, later.frame()) {
    // Keeps the box from the last frame in which the thing was there. If it never appears, the
    // goal's own area stands.
    if (const Instance* thing = later.first(goal.kind)) place = thing->bbox();
  }
  return place;
}

}  // namespace

bool Goal::is_met(World& world) const {
  const Instance* witch = find_witch(world);
  switch (task) {
    case Task::kEnter:
      return witch != nullptr && witch->bbox().overlaps(area);
    case Task::kMeet:
      return world.exists(kind);
    case Task::kBeat:
    case Task::kTake:
      // This also holds before the first of the kind has appeared, which is why goals_of puts a
      // kMeet ahead of these tasks.
      return !world.exists(kind) || (prize && world.exists(prize));
    // Never met, so that a loop that steps past met goals stops at the exit, the last in the list.
    // Winning is for Fate to tell.
    case Task::kLeave:
      break;
  }
  return false;
}

// A waypoint with both a foe and a prize gives three goals: meet the foe, beat it, take the prize.
// A prize alone gives two, and neither gives one, to enter the area. The exit must stay last,
// since the solver takes the last goal when it ignores waypoints.
std::vector<Goal> goals_of(const World& world) {
  std::vector<Goal> goals;
  for (const MapObject& waypoint : world.room().notes) {
    const Box area = waypoint.area.is_empty() ? waypoint.area.grown(kNearAPoint) : waypoint.area;
    const std::string words = "the waypoint in line " + std::to_string(waypoint.line);
    const KindId foe = kind_named(world, waypoint, waypoint.name);
    const KindId prize = kind_named(world, waypoint, waypoint.text("touch"));
    if (foe) {
      goals.push_back({Task::kMeet, area, foe, {}, "a meeting with " + waypoint.name});
      goals.push_back({Task::kBeat, area, foe, prize, "victory over " + waypoint.name});
    }
    if (prize) {
      // A prize that a foe leaves may be taken in the very frame in which it appears, and so never be seen.
      if (!foe) goals.push_back({Task::kMeet, area, prize, {}, "a sight of " + waypoint.text("touch")});
      goals.push_back({Task::kTake, area, prize, {}, waypoint.text("touch")});
    }
    if (!foe && !prize) goals.push_back({Task::kEnter, area, {}, {}, words});
  }
  const std::vector<Handle> exits = find_exits(world);
  if (exits.empty()) throw std::runtime_error(world.room().file + ": the room has no exit door");
  goals.push_back({Task::kLeave, World(world).find(exits.front())->bbox(), {}, {}, "the exit"});
  return goals;
}

// There must be a witch in `world` unless the goal is a fight, for which the table stays empty.
Guide::Guide(const World& world, const Goal& goal) : goal_(goal), footholds_(world) {
  if (goal.task == Task::kBeat) return;
  World now = world;
  now.unfreeze(core_names(now).witch);
  const int start = footholds_.cell_at(find_witch(now)->position());
  // Her own cell comes first, followed by each free cell with footing, so hers may be in the list
  // twice.
  std::vector<int> starts = {start};
  for (int cell = 0; cell < footholds_.cell_count(); ++cell) {
    const bool is_free = !footholds_.has(cell, Footholds::kBlocked | Footholds::kDeadly);
    if (is_free && footholds_.has(cell, Footholds::kFooting)) starts.push_back(cell);
  }
  const std::vector<int> ends =
      footholds_.cells_touching(goal.task == Task::kTake ? resting_place(world, goal) : goal.area);
  Reach::Ways ways = Reach(footholds_, starts, kFirstJump).ways_to(ends, start);
  effort_ = std::move(ways.effort);
  knows_a_way_ = !ways.best.empty();
  flood_as_a_bird(ends);
  find_coins(now, ways.best);
}

// The model of her reach knows nothing of bouncing off heads or of platforms yet to appear. So the cells from
// which it sees no way still get an effort: more than any other, and less the nearer they are to the goal as
// a bird flies.
void Guide::flood_as_a_bird(const std::vector<int>& goal) {
  constexpr int kEffortPerCell = 3;
  int worst = 0;
  for (const int effort : effort_) worst = std::max(worst, effort == Reach::kNever ? 0 : effort);
  std::vector<int> flight(effort_.size(), Reach::kNever);
  std::vector<int> queue = goal;
  for (const int cell : goal) flight[static_cast<size_t>(cell)] = worst;
  // Goes by index because the queue grows inside the loop. Every step costs the same, so the first
  // visit to a cell is also its cheapest. With a worst known effort of 500 the goal's cells get
  // 500, their neighbours 503, the next 506.
  for (size_t i = 0; i < queue.size(); ++i) {
    const int cell = queue[i];
    for (const int to : {cell - 1, cell + 1, cell - footholds_.down(), cell + footholds_.down()}) {
      if (footholds_.has(to, Footholds::kBlocked | Footholds::kDeadly)) continue;
      if (flight[static_cast<size_t>(to)] != Reach::kNever) continue;
      flight[static_cast<size_t>(to)] = flight[static_cast<size_t>(cell)] + kEffortPerCell;
      queue.push_back(to);
    }
  }
  // A cell with a known effort keeps it, since no flight is less than the worst of those. A cell
  // that neither search got to stays at kNever.
  for (size_t cell = 0; cell < effort_.size(); ++cell) effort_[cell] = std::min(effort_[cell], flight[cell]);
}

void Guide::find_coins(World& world, const std::vector<int>& way) {
  constexpr double kAlongTheWay = 200;
  if (way.empty()) return;
  world.for_each(world.catalogue().find_kind("coin_o"), [&](const Instance& coin) {
    const auto gap = [&](int cell) { return distance(footholds_.position_of(cell), coin.position()); };
    const int nearest = std::ranges::min(way, {}, gap);
    // A coin counts if it is near the way, unless the way's first cell is the one nearest to it.
    if (gap(nearest) < kAlongTheWay && nearest != way.front()) {
      coins_.push_back(effort_[static_cast<size_t>(nearest)]);
    }
  });
  // coins_passed searches by halves and needs this order.
  std::ranges::sort(coins_);
}

// Takes the best of her cell and the two beside it, adding one and a half times the running time
// to that cell's position. If none of the three has an effort, the sum cannot fall below kNever,
// and the cell above hers answers instead.
double Guide::effort_at(Vec2 place) const {
  const int here = footholds_.cell_at(place);
  double least = Reach::kNever;
  for (const int cell : {here - 1, here, here + 1}) {
    least = std::min(least, effort_[static_cast<size_t>(cell)] +
                                1.5 * std::abs(footholds_.position_of(cell).x - place.x) / kRunSpeed);
  }
  return least < Reach::kNever ? least : effort_[static_cast<size_t>(here - footholds_.down())];
}

// In a fight, health of 5 in all and a gap of 500 give 150 plus the time to run 200. With several
// foes the health of all counts, but only the gap to the first.
double Guide::effort_left(World& world, Vec2 place) const {
  if (goal_.task != Task::kBeat) return effort_at(place);
  const Instance* foe = world.first(goal_.kind);
  const double gap = foe != nullptr ? distance(foe->position(), place) : 0;
  return health_of(world, goal_.kind) * kHitPointWorth + std::max(gap - kCastingRange, 0.0) / kRunSpeed;
}

// Counts the coins whose effort is greater than what is left: with coins at 100, 250 and 400, an
// effort of 250 has passed one. As no effort is negative, -1 counts them all.
double Guide::coins_passed(double effort_left) const {
  return static_cast<double>(coins_.end() - std::ranges::upper_bound(coins_, effort_left));
}

int Guide::better_side(World& world, Vec2 place) const {
  if (goal_.task == Task::kBeat) {
    const Instance* foe = world.first(goal_.kind);
    return foe != nullptr ? sign(foe->x() - place.x) : 0;
  }
  // Against a wall, the side that is blocked may be the one to climb.
  const int here = footholds_.cell_at(place);
  const auto effort_toward = [&](int side) {
    const int cell = footholds_.has(here + side, Footholds::kBlocked) ? here : here + side;
    return effort_[static_cast<size_t>(cell)];
  };
  // The lower effort wins: 120 on the left and 90 on the right give 1. Beside a wall on the left,
  // her own 100 stands in for that side, so against 130 on the right she is sent to the wall.
  return sign(effort_toward(-1) - effort_toward(1));
}

bool Guide::leads_through_floor(Vec2 place) const {
  constexpr int kMuchLess = 300;
  if (goal_.task == Task::kBeat) return false;
  const int here = footholds_.cell_at(place);
  // With an effort of 700 here, the cell below must be under 400.
  return effort_[static_cast<size_t>(here + footholds_.down())] <
         effort_[static_cast<size_t>(here)] - kMuchLess;
}

}  // namespace thistlewick::playtest
