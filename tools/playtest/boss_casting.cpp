// Standing still and casting, with each spell that she can own when she meets the boss, at several rates,
// from every floor of the fight, each trial with its own seed.

#include <sstream>

#include "core/find_witch.h"
#include "core/game_state.h"
#include "core/targets.h"
#include "core/witch.h"
#include "playtest/measures.h"
#include "playtest/reach.h"

namespace thistlewick::playtest {
namespace {

// As fast as she can, at a steady pace, and slowly.
constexpr int kRates[] = {kFramesPerStep, 18, World::kDefaultFrameRate};
constexpr int kPatience = 60 * World::kDefaultFrameRate;
constexpr int kCastHeld = 2;
// A floor longer than this is tried at several places along it.
constexpr int kColumnsBetweenPlaces = 8;

struct Trial {
  Vec2 place;
  int spell = 0;
  int rate = 0;
  uint64_t seed = 0;  // so that the boss's choices differ from trial to trial
};

struct Result {
  bool wins = false;
  int frames = 0;
  double health_left = 1;  // of the boss's, as a share of what it had
};

double health_of(World& world, KindId boss) {
  double health = 0;
  world.for_each(boss, [&](const Instance& it) {
    if (const auto* target = it.find_fields<BreakableFields>()) health += target->hp;
  });
  return health;
}

Result stand_and_cast(World world, const Trial& trial) {
  const Fate fate(world.catalogue());
  const KindId boss = world.catalogue().find_kind("boss_o");
  const double full_health = health_of(world, boss);
  Instance* witch = find_witch(world);
  const Handle her = witch->handle();
  const Instance* target = world.first(boss);
  witch->move_to({std::round(trial.place.x), std::round(trial.place.y)});
  entity(*witch).vx = entity(*witch).vy = 0;
  witch->fields<WitchControl>().facing = target != nullptr && target->x() < trial.place.x ? -1 : 1;
  game_state(world).numshoot = trial.spell;
  world.play_random = Random(trial.seed);
  world.frame(letting_go());
  Result result;
  for (; result.frames < kPatience; ++result.frames) {
    std::vector<InputEvent> events;
    if (result.frames % trial.rate == 0)
      events.push_back({.type = InputEvent::Type::kKeyDown, .code = key::kSpace});
    if (result.frames % trial.rate == kCastHeld)
      events.push_back({.type = InputEvent::Type::kKeyUp, .code = key::kSpace});
    world.frame(events);
    // A room that starts again, as the throne room does over a witch who waits, brings a new witch.
    if (fate.has_died(world) || world.find(her) == nullptr) break;
    const double health = health_of(world, boss);
    if (!world.exists(boss) || (full_health > 0 && health <= 0)) {
      result.wins = true;
      result.health_left = 0;
      break;
    }
    if (full_health > 0) result.health_left = health / full_health;
  }
  return result;
}

// Her places on each floor that she can get to from where the fight begins, within the views of the fight.
std::vector<Vec2> floors_of_fight(World& fight, const Box& seen) {
  const Footholds grid(fight);
  const Reach reach(grid, {grid.cell_at(find_witch(fight)->position())}, kFirstJump);
  std::vector<Vec2> places;
  int run = 0;
  for (int cell = 0; cell < grid.cell_count(); ++cell) {
    const bool is_floor = reach.includes(cell) && grid.has(cell, Footholds::kFloor) &&
                          !grid.has(cell, Footholds::kDeadly) && seen.contains(grid.position_of(cell));
    run = is_floor ? run + 1 : 0;
    // The first column of a floor, and every few after.
    if (is_floor && run % kColumnsBetweenPlaces == 1) places.push_back(grid.position_of(cell));
  }
  return places;
}

}  // namespace

Measure measure_boss_casting(const Survey& survey) {
  Measure measure;
  const std::optional<Fight> fought = fight_to_measure(survey, measure);
  if (!fought) return measure;
  const Recording& recording = survey.recording;
  Box seen = recording.view_at(fought->first);
  for (int frame = fought->first; frame <= fought->last; ++frame) {
    const Box& view = recording.view_at(frame);
    seen = {std::min(seen.left, view.left), std::min(seen.top, view.top), std::max(seen.right, view.right),
            std::max(seen.bottom, view.bottom)};
  }
  World fight = worlds_along(survey.start, survey.route, {fought->first}).front();
  if (find_witch(fight) == nullptr) {
    measure.holds = false;
    measure.findings.emplace_back("she is not there when the boss comes into view");
    return measure;
  }
  const std::vector<Vec2> places = floors_of_fight(fight, seen);
  int trials = 0;
  int64_t frames = 0;
  std::optional<std::pair<Trial, Result>> best;
  for (const int spell : survey.standard.spells) {
    for (const int rate : kRates) {
      for (const Vec2 place : places) {
        const Trial trial = {
            .place = place, .spell = spell, .rate = rate, .seed = static_cast<uint64_t>(trials)};
        const Result result = stand_and_cast(fight, trial);
        ++trials;
        frames += result.frames;
        if (!best || result.health_left < best->second.health_left) best = {trial, result};
        if (!result.wins) continue;
        measure.holds = false;
        measure.findings.push_back("spell " + std::to_string(spell + 1) + " every " + std::to_string(rate) +
                                   " frames from " + in_words(place) + " wins in " +
                                   std::to_string(result.frames) + " frames");
      }
    }
  }
  std::ostringstream summary;
  summary << trials << " trials from " << places.size() << " places on the floors, " << frames
          << " frames played";
  if (best) {
    summary << "; at best the boss keeps " << nearest_int(best->second.health_left * 100)
            << " % of its health (spell " << best->first.spell + 1 << " every " << best->first.rate
            << " frames from " << in_words(best->first.place) << ")";
  }
  measure.findings.insert(measure.findings.begin(), summary.str());
  return measure;
}

}  // namespace thistlewick::playtest
