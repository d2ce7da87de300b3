/*
 * Looks for faults in how a room is laid out and adds a sentence for each to the caller's list.
 * Two of the checks turn the room into a grid of footholds and search it for what she can get to,
 * one looks only at where things start, and two play a copy without the witch and watch what
 * moves. Each works on a world of its own, so they can run in any order and leave the caller's
 * world alone. Things that the room did not place itself are passed over.
 */
#include "playtest/layout_checks.h"

#include <utility>

#include "core/core_names.h"
#include "core/find_witch.h"
#include "core/targets.h"
#include "core/witch.h"
#include "environment/carry_step.h"
#include "playtest/reach.h"
#include "playtest/route.h"

namespace thistlewick::playtest {
namespace {

// "boar_walk_o at 900,592 (line 31)"
std::string name_and_place(const World& world, const Instance& thing) {
  // The index must be that of a real placement. A thing made during play has a negative one, for
  // which `at` would throw, so callers sort those out first.
  const Placement& placement = world.room().placements.at(static_cast<size_t>(thing.placement()));
  return world.catalogue().kind(placement.kind).name + " at " + in_words(placement.pose.position) +
         " (line " + std::to_string(placement.line) + ")";
}

bool is_in_bedrock(World& world, const Box& area) {
  const Instance* solid = world.first_in(area, core_names(world).solid);
  return solid != nullptr && is_bedrock(world, *solid);
}

// Only the middle of a thing counts, so one that merely dips into the terrain at its edges passes.
Box core_of(const Instance& thing) {
  return Box::between(thing.bbox().centre(), thing.bbox().centre()).grown(1);
}

// A creature that the patrol shorthand placed, and the rectangle that it was given.
struct Patrol {
  Handle creature;
  Box beat;
  std::string name_and_place;
};

// Recognises the shorthand by its traces: the creature's placement is followed by a
// turnrightmark_o and then by one more placement from the same line of the room. The beat spans
// the boxes of those two, taken from where they were placed and not from where anything is now.
std::vector<Patrol> patrols_in(World& world) {
  const KindId left_end = world.catalogue().find_kind("turnrightmark_o");
  const std::vector<Placement>& placed = world.room().placements;
  const auto box_of = [&](size_t i) {
    return world.catalogue().shape_of(placed[i].kind)->bounds_at(placed[i].pose);
  };
  std::vector<Patrol> patrols;
  world.for_each([&](const Instance& thing) {
    const auto i = static_cast<size_t>(thing.placement());
    // The sign is tested first, because a negative placement has already become a huge `i`.
    if (thing.placement() < 0 || i + 2 >= placed.size() || placed[i + 1].kind != left_end) return;
    if (placed[i + 2].line != placed[i].line) return;
    patrols.push_back({thing.handle(), box_of(i + 1).including(box_of(i + 2).bottom_right()),
                       name_and_place(world, thing)});
  });
  return patrols;
}

// What is wrong with where it is now, or null.
const char* mishap_of(World& world, const Instance& creature, const Box& beat) {
  constexpr double kDeepestDip = 32;
  constexpr double kWidestTurn = 128;
  const Box box = creature.bbox();
  // The fall is tested first, so a creature that drops off the side of its floor is reported as
  // falling and not as leaving. For a beat from x 400 to 700 with its bottom at 600, it has fallen
  // once its feet pass 632, and has left once it is wholly left of 272 or right of 828. Without
  // gravity a creature may sink or cross terrain as it likes.
  if (creature.gravity > 0 && box.bottom > beat.bottom + kDeepestDip) return " falls off its floor at ";
  if (box.right < beat.left - kWidestTurn || box.left > beat.right + kWidestTurn) {
    return " leaves its beat at ";
  }
  if (creature.gravity > 0 && is_in_bedrock(world, core_of(creature))) return " walks into the terrain at ";
  return nullptr;
}

// The search starts from where she stands and from every place where she is already known to get a
// foothold. There has to be a witch in the world. Starts inside a blocked cell are dropped. A room
// with a crumbleBOXS2 in it is searched with the bonus jump from the start, whether or not she has
// the bonus yet.
Reach reach_at_her_best(World& world, const Footholds& footholds, const std::vector<Vec2>& known_footholds) {
  const bool has_bonus = world.exists(world.catalogue().find_kind("crumbleBOXS2"));
  std::vector<int> starts = {footholds.cell_at(find_witch(world)->position())};
  for (const Vec2 place : known_footholds) starts.push_back(footholds.cell_at(place));
  std::erase_if(starts, [&](int cell) { return footholds.has(cell, Footholds::kBlocked); });
  return {footholds, starts, has_bonus ? kFirstJumpWithBonus : kFirstJump};
}

// A mover in the middle of a frame, with the place that it set out from and all that it crosses in the frame.
struct Mover {
  Handle handle;
  std::string name_and_place;
  Vec2 start;
  Box sweep;
};

// Where she could stand, free, against the face of `mover` that leads in `step`, to be pressed into a solid
// or another mover. What rides on top is spared a ceiling, but the mover then rises into her.
std::optional<Vec2> pinch_ahead(World& world, const Box& mover, Vec2 step, Vec2 her_size,
                                const std::vector<Box>& others) {
  const KindId solid = core_names(world).solid;
  const auto is_blocked = [&](const Box& area) {
    // The other movers are given as the boxes that they sweep in this frame, since the world holds
    // them only where they started.
    return world.first_in(area, solid) != nullptr ||
           std::ranges::any_of(others, [&](const Box& other) { return other.overlaps(area); });
  };
  const bool is_sideways = step.x != 0;
  // This is the left or top of her box when it lies flush against the leading face. With a mover
  // from x 100 to 164 and a width of 30 for her, it is 164 when the mover goes right and 70 when
  // it goes left. A step has one part that is not zero, so the sum gives its direction.
  const double ahead = step.x + step.y > 0 ? (is_sideways ? mover.right : mover.bottom)
                                           : (is_sideways ? mover.left - her_size.x : mover.top - her_size.y);
  // She overlaps the face by a pixel at least.
  const double first = is_sideways ? mover.top - her_size.y + 1 : mover.left - her_size.x + 1;
  // For a mover from y 200 to 216 and a height of 80 for her, her top runs from 121 to 215, which
  // is 95 places to try.
  const double last = is_sideways ? mover.bottom - 1 : mover.right - 1;
  const auto her_box = [&](double along_face) {
    return is_sideways ? Box::sized(ahead, along_face, her_size.x, her_size.y)
                       : Box::sized(along_face, ahead, her_size.x, her_size.y);
  };
  // One box around all those places is tried first. If nothing is in its way, none of them can be
  // a pinch, and the slow walk along the face is saved.
  if (!is_blocked(her_box(first).including(her_box(last).bottom_right()).moved(step))) return std::nullopt;
  for (double along_face = first; along_face <= last; ++along_face) {
    const Box before = her_box(along_face);
    // A solid that overlaps her by a single pixel across the push lets her step out of it.
    const Box held = is_sideways ? Box{before.left, before.top + 1, before.right, before.bottom - 1}
                                 : Box{before.left + 1, before.top, before.right - 1, before.bottom};
    // She must be free of solids before the push and held after it. A place where she is already
    // inside a solid is no place to stand.
    if (world.first_in(before, solid) == nullptr && is_blocked(held.moved(step))) return before.centre();
  }
  return std::nullopt;
}

// The pixel steps of a mover's frame, each with the box that it steps from: the vertical ones first, as the
// carry step takes them.
std::vector<std::pair<Box, Vec2>> pixel_steps(const Box& from, Vec2 moved) {
  std::vector<std::pair<Box, Vec2>> steps;
  const Vec2 down = kDownward * sign(moved.y);
  const Vec2 across = kAcross * sign(moved.x);
  for (int i = 0; i < std::abs(nearest_int(moved.y)); ++i) steps.emplace_back(from.moved(down * i), down);
  const Box after_vertical = from.moved({0, moved.y});
  for (int i = 0; i < std::abs(nearest_int(moved.x)); ++i) {
    steps.emplace_back(after_vertical.moved(across * i), across);
  }
  return steps;
}

}  // namespace

// Shared by the checks for burial and for reach, so that both mean the same things by gold.
KindSet gold_kinds(const Catalogue& catalogue) {
  KindSet kinds;
  for (const char* name : {"coin_o", "crumbleBOX", "crumbleBOX2"}) kinds.add(catalogue.find_kind(name));
  return kinds;
}

// Traps and markers may belong in the terrain. What she takes, breaks, fights or walks through does not.
void check_nothing_is_buried(World world, Faults& faults) {
  const KindSet gold = gold_kinds(world.catalogue());
  const KindId checkpoint = world.catalogue().find_kind("checkpoint_o");
  const KindId thread = world.catalogue().find_kind("faden_o");
  const Shape& her_shape = *world.catalogue().shape_of(core_names(world).witch);
  // Exits and patrolling creatures are found by handle, since their kinds alone do not tell them
  // apart here.
  std::vector<Handle> in_the_open = find_exits(world);
  for (const Patrol& patrol : patrols_in(world)) in_the_open.push_back(patrol.creature);

  world.for_each([&](const Instance& thing) {
    if (thing.placement() < 0) return;
    bool is_buried = false;
    if (thing.is_a(core_names(world).witch) || thing.is_a(checkpoint)) {
      // She needs room for her whole body where she starts and at a checkpoint, so her own shape
      // is tried there and not the core of the thing.
      is_buried = is_in_bedrock(world, her_shape.bounds().moved(thing.position()));
    } else if (thing.is_a(thread)) {
      // A spider's thread runs up into the ceiling, so only its lower end has to be in the open.
      is_buried = is_in_bedrock(world, Box::between(thing.position(), thing.position()).grown(1));
    } else if (gold.contains(thing.kind()) || thing.find_fields<BreakableFields>() != nullptr ||
               std::ranges::count(in_the_open, thing.handle()) > 0) {
      is_buried = is_in_bedrock(world, core_of(thing));
    }
    if (is_buried) faults.push_back(name_and_place(world, thing) + " starts inside the terrain");
  });
}

void check_reach(World world, const std::vector<Vec2>& known_footholds, Faults& faults) {
  constexpr double kBenefitOfDoubt = 24;
  const Footholds footholds(world);
  const Reach reach = reach_at_her_best(world, footholds, known_footholds);

  for (int cell = 1; cell < footholds.cell_count(); ++cell) {
    // Only the first cell of a run is reported: cells 510, 511 and 512 make one pit, at 510. The
    // loop starts at 1 so that there is a cell before it, and cell 0 is only a corner of the rim.
    if (reach.falls_out_at(cell) && !reach.falls_out_at(cell - 1)) {
      faults.push_back("the pit at " + in_words({footholds.position_of(cell).x, world.room().size.y}) +
                       " has no kill zone");
    }
  }

  const KindSet gold = gold_kinds(world.catalogue());
  world.for_each([&](const Instance& thing) {
    if (!gold.contains(thing.kind()) || thing.placement() < 0) return;
    // A box is struck from below.
    const Box box = thing.bbox();
    // For a box from {320, 200} to {352, 232} the target is its lower edge, which the benefit of
    // the doubt widens to {296, 208} to {376, 256}. Her body has to overlap that from at least one
    // cell that she can reach.
    const Box target =
        thing.is_a(core_names(world).solid) ? Box{box.left, box.bottom, box.right, box.bottom} : box;
    const std::vector<int> cells = footholds.cells_touching(target.grown(kBenefitOfDoubt));
    if (std::ranges::none_of(cells, [&](int cell) { return reach.includes(cell); })) {
      faults.push_back(name_and_place(world, thing) + " is out of her reach");
    }
  });
}

void check_nowhere_strands_her(World world, const std::vector<Vec2>& known_footholds, Faults& faults) {
  const std::vector<Handle> exits = find_exits(world);
  // Without an exit there is nothing to get to, and every floor would be reported.
  if (exits.empty()) return;
  const Footholds footholds(world);
  const Reach reach = reach_at_her_best(world, footholds, known_footholds);
  std::vector<int> floors;
  for (int cell = 0; cell < footholds.cell_count(); ++cell) {
    // Only floors that she can get to matter. Fleeting ones are left out, as she cannot count on
    // them to stay.
    if (reach.includes(cell) && footholds.has(cell, Footholds::kFloor)) floors.push_back(cell);
  }
  const std::vector<int> door = footholds.cells_touching(world.find(exits.front())->bbox());
  // The second search starts from all those floors at once and asks how each gets to the door. It
  // uses the plain first jump even in a room with the bonus, so a way out that needs the bonus
  // does not count.
  const std::vector<int> effort = Reach(footholds, floors, kFirstJump).ways_to(door, 0).effort;

  // Lava and sand end her stay by themselves.
  const KindId liquid = world.catalogue().find_kind("objLiquid");
  int last_stranded = 0;
  for (const int cell : floors) {
    const Vec2 place = footholds.position_of(cell);
    const bool is_in_a_pool = world.first_in(Box::between(place, place).grown(40), liquid) != nullptr;
    if (effort[static_cast<size_t>(cell)] != Reach::kNever || is_in_a_pool) continue;
    // Neighbouring cells make one report. If 300, 301, 302 and 305 are stranded, 300 and 305 are
    // named, because only they do not follow the cell before.
    if (std::exchange(last_stranded, cell) != cell - 1) {
      faults.push_back("from " + in_words(place) + " she cannot get to the exit");
    }
  }
}

void check_patrols(const World& start, Faults& faults) {
  constexpr int kFramesWatched = 600;
  constexpr int kFramesBetweenLooks = 5;
  World world = without_witch(start);
  std::vector<Patrol> patrols = patrols_in(world);
  const KindId marker = world.catalogue().find_kind("turnleftmark_o");
  for (int frame = 0; frame < kFramesWatched && !patrols.empty(); ++frame, world.frame()) {
    if (frame % kFramesBetweenLooks != 0) continue;
    // A patrol leaves the list with its first mishap, so it is reported once. The loop ends early
    // when none are left.
    std::erase_if(patrols, [&](const Patrol& patrol) {
      const Instance* creature = world.find(patrol.creature);
      // One that a trap has killed may fall where it likes.
      if (creature == nullptr || !world.catalogue().kind(creature->kind()).touch_partners.contains(marker)) {
        return false;
      }
      const char* mishap = mishap_of(world, *creature, patrol.beat);
      if (mishap != nullptr) {
        faults.push_back(patrol.name_and_place + mishap + in_words(creature->position()));
      }
      return mishap != nullptr;
    });
  }
}

void check_movers_leave_her_room(const World& start, Faults& faults) {
  constexpr int kFramesWatched = 800;  // there and back for the slowest
  constexpr double kLongestStep = 8;   // a lift that jumps back moves no one
  World world = without_witch(start);
  const Vec2 her_size = world.catalogue().shape_of(core_names(world).witch)->bounds().size();
  world.frame();
  std::vector<Mover> movers;
  world.for_each(core_names(world).solid, [&](const Instance& thing) {
    if (thing.placement() >= 0 && thing.find_fields<PixelMotion>() != nullptr) {
      movers.push_back({.handle = thing.handle(), .name_and_place = name_and_place(world, thing)});
    }
  });
  // Each pass notes where the movers start, plays a frame, puts them back, tries every pixel step
  // of the way against the terrain and the other movers, and then sets them where the frame had
  // left them.
  for (int frame = 0; frame < kFramesWatched && !movers.empty(); ++frame) {
    for (Mover& mover : movers) {
      mover.start = world.find(mover.handle)->position();
      mover.sweep = world.find(mover.handle)->bbox();
    }
    world.frame();
    // Those that the frame removed must go before `ends` is filled. From here on `ends[i]` belongs
    // to `movers[i]`, and each handle can be looked up without a test.
    std::erase_if(movers, [&](const Mover& mover) { return world.find(mover.handle) == nullptr; });
    std::vector<Vec2> ends;
    for (const Mover& mover : movers) ends.push_back(world.find(mover.handle)->position());
    // Back where the frame found them, with their ends kept in `ends`.
    const auto jumps = [&](size_t i) {
      const Vec2 moved = ends[i] - movers[i].start;
      return std::abs(moved.x) > kLongestStep || std::abs(moved.y) > kLongestStep;
    };
    for (size_t i = 0; i < movers.size(); ++i) {
      Instance& instance = *world.find(movers[i].handle);
      const Box end = instance.bbox();
      // A mover that jumps touches nothing on the way, so it blocks others only where it lands.
      // Otherwise the sweep covers its box before and after the frame.
      movers[i].sweep =
          jumps(i) ? end : movers[i].sweep.including(end.top_left()).including(end.bottom_right());
      // Left at its end, a mover would be a solid in the path of its own steps. The end box has to
      // be read before this.
      instance.move_to(movers[i].start);
    }
    std::vector<size_t> pinching;
    for (size_t i = 0; i < movers.size(); ++i) {
      const Vec2 moved = ends[i] - movers[i].start;
      // A jump presses no one, so it is not tried itself, though its landing place still counts
      // for the others.
      if (jumps(i)) continue;
      std::vector<Box> others;
      for (size_t j = 0; j < movers.size(); ++j) {
        if (j != i) others.push_back(movers[j].sweep);
      }
      for (const auto& [box, step] : pixel_steps(world.find(movers[i].handle)->bbox(), moved)) {
        if (const std::optional<Vec2> pinch = pinch_ahead(world, box, step, her_size, others)) {
          faults.push_back(movers[i].name_and_place + " can press her into the terrain at " +
                           in_words(*pinch));
          // Only noted for now, because erasing here would shift the movers against `ends`. The
          // `break` keeps each index to one entry.
          pinching.push_back(i);
          break;
        }
      }
    }
    // All go to their ends before the next frame, or the game would play on from a state that it
    // did not make.
    for (size_t i = 0; i < movers.size(); ++i) world.find(movers[i].handle)->move_to(ends[i]);
    // The indices were gathered in rising order and are erased from the back. With 1 and 3,
    // erasing 1 first would turn 3 into the mover that had been 4.
    for (auto i = pinching.rbegin(); i != pinching.rend(); ++i) {
      movers.erase(movers.begin() + static_cast<std::ptrdiff_t>(*i));
    }
  }
}

}  // namespace thistlewick::playtest
