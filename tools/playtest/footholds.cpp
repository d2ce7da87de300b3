/*
 * Turns a room into a grid of cells, one for each place where her feet can be, and marks each cell
 * with what she would meet there. The constructor lays the rim, then marks what stands still, the
 * water and the platforms, all on one copy of the world without her. That order matters: the water
 * step reads the deadly marks of the steps before it, and the platform step comes last because it
 * plays the copy far past its start. Afterwards the grid is only read.
 */
#include "playtest/footholds.h"

#include "core/core_names.h"
#include "core/find_witch.h"
#include "core/game_state.h"
#include "core/witch.h"

namespace thistlewick::playtest {
namespace {

// Positions are those of her origin, but rows count from her feet, so this is added on the way
// into the grid and taken off on the way out.
constexpr double kFeetBelowOrigin = 48;
// Around her feet. It is a little slimmer than she is, so that the grid closes no gap that she fits through.
constexpr Box kBody = {-15, -81, 15, 0};
constexpr double kOverhang = 5;
constexpr double kArmsLength = Footholds::kColumnWidth;
// A rim of cells around the room keeps every step inside the grid.
constexpr int kRim = 1;

constexpr int kFramesWatched = 900;
constexpr int kFramesBetweenLooks = 3;

// A kind with any duty beyond existing, being drawn and being animated might move, break or react,
// so it is not inert.
bool is_inert(const World& world, const Instance& instance) {
  constexpr Duties kOnlyShows = duty::kExists | duty::kDraw | duty::kAnimate;
  return (world.catalogue().kind(instance.kind()).duties & ~kOnlyShows) == 0;
}

// A pool changes it throughout its room, from the first frame on.
double gravity_in(World world) {
  // The world came by value, so this frame is played on a copy. In a room without her the default
  // gravity stands in.
  world.frame();
  Instance* witch = find_witch(world);
  return witch != nullptr ? player(*witch).gravNorm : PlayerInterface().gravNorm;
}

}  // namespace

bool hurts_to_be_at(World world, Vec2 place) {
  constexpr int kFrames = 3;
  // She is frozen in a copy from without_witch, and a frozen witch would not feel the harm. The
  // old one goes, so that only the new one at `place` can lose a life. The test is against
  // kFullLives, so it needs a world in which she has lost none.
  world.unfreeze(core_names(world).witch);
  world.destroy_all(core_names(world).witch);
  world.create(core_names(world).witch).move_to(place);
  for (int frame = 0; frame < kFrames; ++frame) world.frame();
  return counters(world).lives < kFullLives;
}

bool is_bedrock(const World& world, const Instance& instance) {
  return instance.is_a(core_names(world).solid) && is_inert(world, instance);
}

World without_witch(const World& world) {
  World copy = world;
  copy.services = {};
  copy.set_makes_picture(false);
  copy.freeze(core_names(copy).witch);
  return copy;
}

// A room of 640 by 360 gets 20 + 2 columns and 22 + 1 + 2 rows. The members must stay declared in
// this order, as marks_ takes its size from the first two.
Footholds::Footholds(const World& world)
    : columns_(floor_int(world.room().size.x / kColumnWidth) + 2 * kRim),
      rows_(floor_int(world.room().size.y / kRowHeight) + 1 + 2 * kRim),
      marks_(static_cast<size_t>(cell_count())),
      gravity_(gravity_in(world)) {
  for (int cell = 0; cell < cell_count(); ++cell) {
    const int column = cell % columns_;
    if (cell < columns_ || column == 0 || column == columns_ - 1) {
      marks_[static_cast<size_t>(cell)] = kBlocked;
    }
    // The row under the room is deadly, and the two corner cells in it stay blocked as well.
    if (cell >= cell_count() - columns_) marks_[static_cast<size_t>(cell)] |= kDeadly;
  }
  World idle = without_witch(world);
  mark_fixtures(idle);
  mark_water(idle);
  mark_platforms(idle);
}

// In a room 22 columns wide, {100, 200} has its feet at 248, which gives column 3 + 1 and row 15 +
// 1, so cell 16 * 22 + 4 = 356. A position outside the room is clamped to the nearest cell inside
// the rim.
int Footholds::cell_at(Vec2 position) const {
  const int column = std::clamp(floor_int(position.x / kColumnWidth) + kRim, kRim, columns_ - 1 - kRim);
  const int row = floor_int((position.y + kFeetBelowOrigin) / kRowHeight) + kRim;
  return std::clamp(row, kRim, rows_ - 1 - kRim) * columns_ + column;
}

// Gives the middle of the column and the top of the row: cell 356 of 22 columns is {112, 192},
// which cell_at turns back into 356.
Vec2 Footholds::position_of(int cell) const {
  const int row = cell / columns_;
  return {(cell % columns_ - kRim + 0.5) * kColumnWidth, (row - kRim) * kRowHeight - kFeetBelowOrigin};
}

bool Footholds::is_at_bottom(int cell) const { return cell / columns_ == rows_ - 1 - kRim; }

std::vector<int> Footholds::cells_touching(const Box& area) const {
  const Vec2 to_origin = {0, -kFeetBelowOrigin};
  // These two corners are the furthest places for her feet at which kBody could still touch the
  // area. They only bound the search. For an area from x 320 to 384 they give the columns centred
  // on 304 to 400, and the overlap test keeps just 336 and 368.
  const int first = cell_at(area.top_left() - kBody.bottom_right() + to_origin);
  const int last = cell_at(area.bottom_right() - kBody.top_left() + to_origin);
  std::vector<int> cells;
  for (int row = first / columns_; row <= last / columns_; ++row) {
    for (int cell = row * columns_ + first % columns_; cell <= row * columns_ + last % columns_; ++cell) {
      if (kBody.moved(position_of(cell) - to_origin).overlaps(area)) cells.push_back(cell);
    }
  }
  return cells;
}

void Footholds::mark(const Box& area, Mark mark) {
  for (const int cell : cells_touching(area)) marks_[static_cast<size_t>(cell)] |= mark;
}

void Footholds::mark_top(const Box& box, Mark mark) {
  // cell_at would clamp a top outside the room to the first or last row and put a floor there that
  // does not exist.
  if (box.top < 0 || box.top > (rows_ - 2 * kRim) * kRowHeight) return;
  const double y = box.top - kFeetBelowOrigin;
  const double reach = kBody.right + kOverhang;
  // Both ends share one y, so the loop stays in one row. She can stand with her middle up to 20
  // beyond either edge: a box from 320 to 384 is a floor for the columns centred on 304, 336, 368
  // and 400. A top between two rows counts for the upper one, which the solid itself does not
  // block.
  for (int cell = cell_at({box.left - reach, y}); cell <= cell_at({box.right + reach, y}); ++cell) {
    const double x = position_of(cell).x;
    if (x > box.left - reach && x < box.right + reach) marks_[static_cast<size_t>(cell)] |= mark;
  }
}

void Footholds::mark_fixtures(World& world) {
  const CoreNames& names = core_names(world);
  const KindId kill_zone = world.catalogue().find_kind("killzone_o");
  const KindId rail = world.catalogue().find_kind("oParRail");
  world.for_each([&](const Instance& instance) {
    const Box box = instance.bbox();
    if (is_bedrock(world, instance)) {
      mark(box, kBlocked);
      mark_top(box, kFloor);
    } else if (instance.is_a(names.jump_through) && is_inert(world, instance)) {
      mark_top(box, kFloor);
    } else if (instance.is_a(kill_zone)) {
      mark(box, kDeadly);
    } else if (rail && instance.is_a(rail)) {
      // A switch mover goes anywhere on its rail, but only while she rides it.
      for (double y = box.top - kRowHeight; y < box.bottom; y += kRowHeight) {
        // A line without height, widened by a column at each side, makes every row along the rail
        // a floor at times.
        mark_top({box.left - kColumnWidth, y, box.right + kColumnWidth, y}, kFleeting);
      }
    }
    // This stands apart from the chain above because a wall may be a solid too and then needs both
    // kinds of mark.
    if (instance.is_a(names.wall)) {
      mark({box.left - kArmsLength, box.top, box.right + kArmsLength, box.bottom}, kGrip);
    }
  });
}

// She is so light in water that one jump takes her to the surface and out.
void Footholds::mark_water(World& world) {
  constexpr int kRowsToDive = 8;
  world.frame();
  world.for_each(world.catalogue().find_kind("objLiquid"), [&](const Instance& body) {
    // The surface is tried at the middle of the pool. If it costs her a life there, none of the
    // pool is a grip.
    if (hurts_to_be_at(world, {body.bbox().centre().x, body.bbox().top})) return;
    for (const int cell : cells_touching(body.bbox())) {
      bool is_safe = true;
      // Looks at the cell itself and the seven below it. The deadly row under the room counts, so
      // water in the last seven rows above it gives no grip.
      for (int row = 0; row < kRowsToDive && cell + row * down() < cell_count(); ++row) {
        is_safe = is_safe && !has(cell + row * down(), kDeadly);
      }
      if (is_safe) marks_[static_cast<size_t>(cell)] |= kGrip;
    }
  });
}

void Footholds::mark_platforms(World& world) {
  const CoreNames& names = core_names(world);
  std::vector<Handle> platforms;
  world.for_each([&](const Instance& instance) {
    const bool bears_her = instance.is_a(names.solid) || instance.is_a(names.jump_through);
    if (bears_her && !is_inert(world, instance)) platforms.push_back(instance.handle());
  });

  std::vector<Box> last_seen(platforms.size());
  std::vector<int> places_seen(platforms.size());
  // The world moves on after each pass, also after `continue`. It is looked at in every third of
  // the 900 frames, and a platform is marked again only when its box has changed.
  for (int frame = 0; frame < kFramesWatched && !platforms.empty(); ++frame, world.frame()) {
    if (frame % kFramesBetweenLooks != 0) continue;
    for (size_t i = 0; i < platforms.size(); ++i) {
      const Instance* platform = world.find(platforms[i]);
      if (platform == nullptr || platform->bbox() == last_seen[i]) continue;
      last_seen[i] = platform->bbox();
      ++places_seen[i];
      mark_top(last_seen[i], kFleeting);
    }
  }
  for (size_t i = 0; i < platforms.size(); ++i) {
    const Instance* platform = world.find(platforms[i]);
    // One place seen means that it stood still throughout. If it is still there at the end and is
    // a solid, it blocks her way as well as bearing her. A mover has more than one place and stays
    // merely fleeting.
    if (platform != nullptr && places_seen[i] == 1 && platform->is_a(names.solid)) {
      mark(last_seen[i], kObstacle);
    }
  }
}

}  // namespace thistlewick::playtest
