#pragma once

#include "playtest/recording.h"

// The level checks that measure a level along its route: what each found, and whether the level holds to it.
namespace thistlewick::playtest {

struct Measure {
  std::string name;
  bool is_asked = true;  // of this room
  bool holds = true;
  std::vector<std::string> findings;  // one line each
};

// What a room is asked for, from the table of levels. One that is not in it is held to the rules of an
// ordinary level.
struct Standard {
  const char* door = nullptr;  // null lets any exit do
  double least_travel = 9000;
  bool needs_skill = true;
  bool is_boss_room = false;
  std::vector<int> spells;  // that she can own in a boss room, counted from 0
  bool is_last_fight = false;
  bool is_in_the_game = true;
};

Standard standard_of(int room);

// A level, its route as played, and what it holds.
struct Survey {
  const World& start;
  const InputScript& route;
  Standard standard;
  Recording recording;
  std::vector<Handle> threats;  // from the start; the chasers come later
};

Survey survey(const World& start, const InputScript& route);

struct Gauge {
  const char* name;
  // Whether every level holds to it now, so that the tests hold them to it. The others are the rework's.
  bool is_held;
  Measure (*take)(const Survey& survey);
};

std::span<const Gauge> all_gauges();

// The gauges, or only those held.
std::vector<Measure> measure_level(const World& start, const InputScript& route, bool only_held = false);

// The kinds that come after her, from behind.
std::vector<KindId> chaser_kinds(const Catalogue& catalogue);

// A boss fight along the route: from the first frame in which a boss is in view to the last in which one
// still stands, if any.
struct Fight {
  int first = 0;
  int last = 0;
  std::vector<const Track*> bosses;
};
std::optional<Fight> fight_of(const Survey& survey);
// The fight that a boss measure looks at. Outside a boss room the measure is not asked; where the route meets
// no boss it does not hold. Either way there is no fight to look at.
std::optional<Fight> fight_to_measure(const Survey& survey, Measure& measure);

// Enemies and traps, and chasers, that came into view along the route.
int threats_met(const Survey& survey);

// A line of the table of levels in Markdown, and its head: the world, the number, the idea (the map's
// property "idea"), the travel, the threats met per 1,000 px of it, the checkpoints, the route's frames and
// what each gauge found.
std::string table_head();
// The map's property "idea", or nothing.
std::string idea_of(const Room& room);
std::string table_row(const World& start, const InputScript& route, const std::string& world,
                      const std::string& level);

// Each gauge's own.
Measure measure_rhythms(const Survey& survey);
Measure measure_chases(const Survey& survey);
Measure measure_drops(const Survey& survey);
Measure measure_checkpoints(const Survey& survey);
Measure measure_boss_framing(const Survey& survey);
Measure measure_boss_casting(const Survey& survey);

}  // namespace thistlewick::playtest
