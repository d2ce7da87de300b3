/*
 * Holds one freshly started level, with its route if there is one, to a list of rules and gathers
 * a line of text for each breach. check_level is the way in: it readies a copy of the world for
 * trial play, stops at once unless exactly one witch stands in it, follows the route, and then
 * runs one check after another. The checks share nothing but the fault list, and those that play
 * frames do so on copies, so none sees what another has played. The route comes first because the
 * footholds found along it feed the checks of reach.
 */
#include "playtest/level_checks.h"

#include "core/core_names.h"
#include "core/find_witch.h"
#include "core/game_state.h"
#include "core/witch.h"
#include "flow/level_table.h"
#include "playtest/footholds.h"
#include "playtest/layout_checks.h"
#include "playtest/measures.h"

namespace thistlewick::playtest {
namespace {

void check_exits(World world, const Standard& standard, Faults& faults) {
  const std::vector<Handle> exits = find_exits(world);
  if (exits.empty()) {
    faults.push_back(std::string("there is no ") + (standard.door != nullptr ? standard.door : "exit door"));
  }
  for (const Handle exit : exits) {
    const Instance& door = *world.find(exit);
    const std::string& name = world.catalogue().kind(door.kind()).name;
    if (standard.door != nullptr && name != standard.door) {
      faults.push_back("the exit door at " + in_words(door.position()) + " is " + name + ", not " +
                       standard.door);
    }
  }
}

// Plays a single frame without the witch, with the view sent to the far corner of the room, and
// then looks for what the two objects leave behind: a request for a looped sound, and a layer
// moved off 0.
void check_music_and_parallax(const World& start, Faults& faults) {
  World world = without_witch(start);
  world.move_view_to(world.room().size);
  world.frame();
  if (std::ranges::count(world.sounds(), SoundRequest::Action::kLoop, &SoundRequest::action) == 0) {
    faults.emplace_back("there is no music player");
  }
  // While the view is still at the left edge, layers at 0 prove nothing, so such a room is not
  // judged. One layer off 0 is enough to pass.
  if (world.view.left > 0 && std::ranges::count(world.layer_x, 0.0) == std::ssize(world.layer_x)) {
    faults.emplace_back("there is no parallax controller");
  }
}

void check_safe_start(World world, const std::string& where, Faults& faults) {
  constexpr int kSafeSeconds = 2;
  const Fate fate(world.catalogue());
  for (int frame = 0; frame < kSafeSeconds * world.frame_rate && find_witch(world) != nullptr; ++frame) {
    // Noted before the frame is played, since she may be gone after it and the suspects are sought
    // around where she last stood.
    const Vec2 place = find_witch(world)->position();
    world.frame();
    // Harm is measured against kFullLives, so the world must come in with full lives, or the first
    // frame already counts as a hurt.
    if (counters(world).lives == kFullLives && !fate.has_died(world)) continue;
    faults.push_back("within two seconds of starting at " + where + " she is hurt by " +
                     suspects_near(world, place));
    return;
  }
}

void check_safe_starts(World world, Faults& faults) {
  check_safe_start(world, in_words(find_witch(world)->position()), faults);
  for (World& retry : retries_of(world)) {
    check_safe_start(retry, "the checkpoint at " + in_words(find_witch(retry)->position()), faults);
  }
}

bool is_won_at_a_steady_beat(World world, int beat) {
  constexpr int kPatience = 200;
  const Fate fate(world.catalogue());
  InputScript keys;
  keys.key_down(1, key::kRight);
  double furthest = 0;
  // Gives up 200 frames after she last got further right than before. A gain in frame 500 lets the
  // run go on through frame 699, while hopping against a wall ends it.
  for (int frame = 1, last_gain = 0; frame < last_gain + kPatience; ++frame) {
    // With a beat of 30 she jumps in frames 30, 60 and so on, and lets go kFramesPerStep frames
    // after each. The beat must be greater than kFramesPerStep, or the remainder would not match
    // and the key would stay down.
    if (frame % beat == 0) keys.key_down(frame, key::kUp);
    if (frame % beat == kFramesPerStep) keys.key_up(frame, key::kUp);
    world.frame(keys.events_at(frame));
    const Instance* witch = find_witch(world);
    if (witch == nullptr) break;
    if (witch->x() > furthest) last_gain = frame;
    furthest = std::max(furthest, witch->x());
  }
  return fate.has_won(world);
}

void check_needs_skill(const World& start, Faults& faults) {
  for (const int beat : {18, 30, 45}) {
    if (!is_won_at_a_steady_beat(start, beat)) continue;
    faults.push_back("holding right and jumping every " + std::to_string(beat) + " frames finishes it");
    return;
  }
}

void check_route_input(const InputScript& route, Faults& faults) {
  // The pause is not among them, so the first spell stays chosen. Nor is "down", which a touch screen lacks.
  constexpr int kKeys[] = {key::kLeft, key::kRight, key::kUp, key::kSpace};
  // Lets a change in frame 1 pass, as 1 is not less than -kFramesPerStep + kFramesPerStep = 0.
  int last_change = -kFramesPerStep;
  for (int frame = 1; frame <= route.last_frame(); ++frame) {
    for (const InputEvent& event : route.events_at(frame)) {
      if (event.type != InputEvent::Type::kKeyDown && event.type != InputEvent::Type::kKeyUp) continue;
      const std::string when = " in frame " + std::to_string(frame);
      if (std::ranges::count(kKeys, event.code) == 0) {
        return faults.push_back(event.code == key::kDown
                                    ? "the route drops through a ledge" + when
                                    : "the route uses key " + std::to_string(event.code) + when);
      }
      // Changes within one frame count as one, so a route may swap one key for another at once.
      // Between different frames there must be at least kFramesPerStep.
      if (frame != last_change && frame < last_change + kFramesPerStep) {
        return faults.push_back("the route changes keys too quickly" + when);
      }
      last_change = frame;
    }
  }
}

// In a boss room a lost life is no fault. The length is judged for a winning route alone, since
// one that ends short already has its own line.
void check_journey(const Journey& journey, const Standard& standard, Faults& faults) {
  if (journey.first_harm && !standard.is_boss_room) {
    faults.push_back("the route costs her a life at " + in_words(*journey.first_harm));
  }
  if (!journey.has_won) {
    faults.push_back("the route ends at " + in_words(journey.line.back()) + ", short of the exit");
  } else if (journey.travel() < standard.least_travel) {
    faults.push_back("the way to the exit is shorter than " +
                     std::to_string(nearest_int(standard.least_travel)) + " px");
  }
}

}  // namespace

int coins_in(const Catalogue& catalogue, const Room& room) {
  const KindSet gold = gold_kinds(catalogue);
  return static_cast<int>(std::ranges::count_if(
      room.placements, [&](const Placement& thing) { return gold.contains(thing.kind); }));
}

Verdict check_level(const World& start, const std::optional<InputScript>& route) {
  World world = start;
  // Trial play must not reach the storage, desktop or adverts that the caller's world came with.
  world.services = {};
  world.set_makes_picture(false);
  const Standard standard = standard_of(world.room().number);
  Verdict verdict = {.is_in_the_game = standard.is_in_the_game,
                     .coins = coins_in(world.catalogue(), world.room()),
                     .checkpoints = world.count(world.catalogue().find_kind("checkpoint_o"))};
  Faults& faults = verdict.faults;
  // The later checks use the witch without a test for null, so they cannot run in a room that has
  // none.
  if (const int witches = world.count(core_names(world).witch); witches != 1) {
    faults.push_back("there are " + std::to_string(witches) + " witches");
    return verdict;
  }

  if (route) verdict.journey = follow_route(world, *route);
  if (!world.room().is_level) faults.emplace_back("the map is not marked as a level");
  check_exits(world, standard, faults);
  check_music_and_parallax(world, faults);
  check_nothing_is_buried(world, faults);
  check_reach(world, verdict.journey.footholds, faults);
  if (!standard.is_boss_room) check_nowhere_strands_her(world, verdict.journey.footholds, faults);
  check_patrols(world, faults);
  check_movers_leave_her_room(world, faults);
  check_safe_starts(world, faults);
  if (standard.needs_skill) check_needs_skill(world, faults);
  if (route) {
    check_route_input(*route, faults);
    check_journey(verdict.journey, standard, faults);
  } else {
    faults.emplace_back("there is no route");
  }
  return verdict;
}

}  // namespace thistlewick::playtest
