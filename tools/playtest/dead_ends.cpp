/*
 * Counts how many frames in a row a room has been stuck in each of three ways, and describes the
 * first that lasts too long. look_at is to be called once a frame, since the counters measure
 * calls and not time.
 */
#include "playtest/dead_ends.h"

#include "app/menu_focus.h"
#include "core/core_names.h"
#include "core/find_witch.h"
#include "core/transition.h"
#include "flow/level_table.h"
#include "playtest/route.h"

namespace thistlewick::playtest {
namespace {

// Longer than any loading room.
constexpr int kPatience = 300;

// With no targets at all, all_of is true, so an empty screen counts as nothing to tap.
bool has_something_to_tap(World& world) { return !std::ranges::all_of(world.tap_targets(), is_touch_button); }

// A workshop room may well be only for looking at.
bool must_lead_on(const Room& room) { return room.number <= rooms::room7; }

// One frame that does not hold sets the count back to 0. The answer turns true on the 301st frame
// in a row.
bool outlasts_patience(int& frames, bool holds) {
  frames = holds ? frames + 1 : 0;
  return frames > kPatience;
}

}  // namespace

std::optional<std::string> DeadEndWatch::look_at(World& world) {
  const Room& room = world.room();
  // A new room clears all the counters, so that frames from two rooms do not add up.
  if (room.number != room_) {
    *this = {};
    room_ = room.number;
  }
  const Instance* witch = find_witch(world);
  const auto dead_end = [&](const std::string& what) {
    const Vec2 at = witch != nullptr ? witch->position() : world.view.centre();
    return room.name + " at " + in_words(at) + ": " + what;
  };

  const bool is_idle = witch == nullptr && must_lead_on(room) && !has_something_to_tap(world);
  if (outlasts_patience(frames_with_nothing_to_do_, is_idle)) return dead_end("no witch and nothing to tap");
  if (outlasts_patience(frames_of_wipe_, is_transition_running(world))) {
    return dead_end("a wipe that never ends");
  }
  const bool is_in_terrain =
      witch != nullptr && must_lead_on(room) && world.touching(*witch, core_names(world).solid) != nullptr;
  if (outlasts_patience(frames_in_terrain_, is_in_terrain)) {
    return dead_end("the witch is held inside terrain");
  }
  return std::nullopt;
}

}  // namespace thistlewick::playtest
