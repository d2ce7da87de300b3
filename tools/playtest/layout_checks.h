#pragma once

#include <string>
#include <vector>

#include "engine/world.h"

// The checks of where things stand in a room that has just started. Each adds a line for every fault.
namespace thistlewick::playtest {

using Faults = std::vector<std::string>;

// What gives one gold: a coin, or a box that holds one.
KindSet gold_kinds(const Catalogue& catalogue);

void check_nothing_is_buried(World world, Faults& faults);
// No pit that she can fall into lacks a kill zone, and no coin is out of her reach. `known_footholds` are
// places where she is known to stand, such as the platforms that a boss leaves behind.
void check_reach(World world, const std::vector<Vec2>& known_footholds, Faults& faults);
// From every floor that she can get to, she can get to the exit, even after her jump bonus has run out.
void check_nowhere_strands_her(World world, const std::vector<Vec2>& known_footholds, Faults& faults);

void check_patrols(const World& start, Faults& faults);
// Movers push her without a test of what lies beyond her, so none may come closer to terrain than she is wide
// or tall.
void check_movers_leave_her_room(const World& start, Faults& faults);

}  // namespace thistlewick::playtest
