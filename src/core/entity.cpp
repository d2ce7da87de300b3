/*
 * Moves bodies a pixel at a time, so that they stop flush against whatever blocks them.
 * feel_surroundings records ground and walls at creation and at each begin step; move_entity
 * spends the speed at the end step, after other handlers have had their chance to change it. The
 * platform check and the mover work together through platformTarget, which outlasts the frame.
 * Dust is separate: it has its own drift and ends when it has faded.
 */
#include "core/entity.h"
#include "core/core_names.h"
#include "core/definitions.h"

#include <algorithm>
#include <vector>

#include "engine/ranges.h"

namespace thistlewick {
namespace {

constexpr Vec2 kOneDown = {0, 1};

Handle handle_of(const Instance* instance) { return instance != nullptr ? instance->handle() : Handle{}; }

// True only when the body stands exactly on top: one pixel lower would overlap, the present place
// does not. A body partway through a ledge does not rest on it.
bool rests_on(const Instance& body, const Instance& platform) {
  return body.overlaps(platform, kOneDown) && !body.overlaps(platform);
}

// Whether the body's next vertical pixel is blocked.
bool PlatformCheck(World& world, Instance& body) {
  const CoreNames& names = core_names(world);
  EntityFields& fields = entity(body);
  const int way = sign(fields.vy);

  if (const Instance* solid = world.touching(body, names.solid, kOneDown * way)) {
    // A ceiling blocks the way as well, but it is nothing to stand on, so a rising body leaves the
    // target alone.
    if (way >= 0) fields.platformTarget = solid->handle();
    return true;
  }
  const Instance* platform = way < 0 ? nullptr : world.find(fields.platformTarget);
  if (platform != nullptr && rests_on(body, *platform)) return true;

  // A ledge blocks only a falling body that does not overlap it yet, which lets a body rise
  // through and land from above. Rising finds no platform here, so the assignment below clears the
  // target.
  platform = way <= 0 ? nullptr
                      : world.touching_if(body, names.jump_through, kOneDown,
                                          [&](const Instance& ledge) { return !body.overlaps(ledge); });
  fields.platformTarget = handle_of(platform);
  return platform != nullptr;
}

// Far enough to step her out of a pixel or two of terrain, or off the edge of what presses her, and never
// far enough to take her through a wall.
constexpr int kFarthestSqueeze = 16;

// Every whole-pixel offset within reach, the nearest first; of those as near, the highest, then the leftmost.
const std::vector<Vec2>& squeeze_offsets() {
  static const std::vector<Vec2> offsets = [] {
    std::vector<Vec2> within_reach;
    for (int y = -kFarthestSqueeze; y <= kFarthestSqueeze; ++y) {
      for (int x = -kFarthestSqueeze; x <= kFarthestSqueeze; ++x) {
        // Compares squared distances, which keeps a disc and not a square: (16, 0) is in with 256,
        // (16, 16) is out with 512.
        if ((x != 0 || y != 0) && x * x + y * y <= kFarthestSqueeze * kFarthestSqueeze) {
          within_reach.push_back({static_cast<double>(x), static_cast<double>(y)});
        }
      }
    }
    // The scan goes from the top row down and from left to right, and only a stable sort keeps
    // that order among equals: (0, -1), (-1, 0), (1, 0), (0, 1).
    ranges::stable_sort(within_reach, {},
                        [](Vec2 offset) { return offset.x * offset.x + offset.y * offset.y; });
    return within_reach;
  }();
  return offsets;
}

struct DustFields {
  Vec2 drift;
};

void raise_dust(World& world, Instance& self) {
  Random& random = world.looks_random;
  self.animation_speed = 0;
  self.frame = random.pick({0, 0, 1});
  self.set_scale({random.real(0.66, 1.33), random.real(0.66, 1.33)});
  self.fields<DustFields>().drift = {random.real(-1, 1), random.real(-1, 1)};
}

// An alpha of 1 is down to 0.01 after 30 steps, so the dust is gone by the 31st. A drift of 1 has
// already stopped after 10.
void settle_dust(World& world, Instance& self) {
  constexpr double kDrag = 0.1;
  constexpr double kShrink = 0.025;
  constexpr double kFade = 0.033;
  Vec2& drift = self.fields<DustFields>().drift;
  drift = {Approach(drift.x, 0, kDrag), Approach(drift.y, 0, kDrag)};
  self.set_scale({self.xscale() - kShrink, self.yscale() - kShrink});
  self.alpha -= kFade;
  if (approx::at_most(self.alpha, 0)) world.destroy(self);
}

}  // namespace

PixelMotion::Steps PixelMotion::take_whole_pixels() {
  // At a steady vx of 0.4 the sums are 0.4, 0.8, 0.2, 0.6 and 0, giving steps of 0, 1, 0, 1, 0:
  // two pixels in five frames. The carry may be negative, since rounding up borrows from the next
  // frame.
  const Steps steps = {nearest_int(cx + vx), nearest_int(cy + vy)};
  cx += vx - steps.x;
  cy += vy - steps.y;
  return steps;
}

bool OnGround(World& world, const Instance& body) {
  const CoreNames& names = core_names(world);
  return world.touching(body, names.solid, kOneDown) != nullptr ||
         (world.touching(body, names.jump_through, kOneDown) != nullptr &&
          world.touching(body, names.jump_through) == nullptr);
}

bool PlaceMeetingException(World& world, const Instance& body, Vec2 place, KindId family,
                           const Instance& excepted) {
  // The search takes an offset and not a place, hence the subtraction. The excepted instance is
  // told apart by its address.
  return world.touching_if(body, family, place - body.position(),
                           [&](const Instance& other) { return &other != &excepted; }) != nullptr;
}

bool squeeze_out(World& world, Instance& body) {
  const KindId solid = core_names(world).solid;
  if (world.touching(body, solid) == nullptr) return true;
  // Tests solids only, so the new place may still overlap a jump-through ledge.
  for (const Vec2 offset : squeeze_offsets()) {
    if (world.touching(body, solid, offset) == nullptr) {
      body.move_by(offset);
      return true;
    }
  }
  return false;
}

void feel_surroundings(World& world, Instance& body) {
  EntityFields& fields = entity(body);
  const Instance* left = world.touching(body, core_names(world).wall, {-1, 0});
  const Instance* right = world.touching(body, core_names(world).wall, {1, 0});
  fields.onGround = OnGround(world, body);
  fields.cLeft = left != nullptr;
  fields.cRight = right != nullptr;
  // With walls on both sides the right one is recorded. With none, the old target stays.
  if (fields.cLeft || fields.cRight) fields.wallTarget = handle_of(fields.cRight ? right : left);
}

void move_entity(World& world, Instance& body) {
  EntityFields& fields = entity(body);
  const PixelMotion::Steps steps = fields.take_whole_pixels();

  // The vertical part goes first, so the sideways steps are tested at the new height. A block
  // drops the remaining steps of that direction only.
  for (int i = 0; i < std::abs(steps.y); ++i) {
    if (PlatformCheck(world, body)) {
      fields.vy = 0;
      break;
    }
    // The sign of the speed is also that of the steps, as the carry is never more than half a
    // pixel and cannot turn the sum around by a whole one.
    body.move_by(kOneDown * sign(fields.vy));
  }
  // Reached even when no vertical step was due, so a supported body does not gather falling speed.
  // A jump escapes because its first upward PlatformCheck clears the target.
  if (world.find(fields.platformTarget) != nullptr) fields.vy = 0;

  const Vec2 sideways = Vec2{1, 0} * sign(fields.vx);
  for (int i = 0; i < std::abs(steps.x); ++i) {
    if (world.touching(body, core_names(world).solid, sideways) != nullptr) {
      fields.vx = 0;
      break;
    }
    body.move_by(sideways);
  }

  if (world.is_outside_room(body)) world.destroy(body);
}

void define_entities(CatalogueBuilder& builder) {
  builder.define("oParEntity")
      .on_create(feel_surroundings)
      .on_begin_step(feel_surroundings)
      .on_end_step(move_entity);

  builder.define("oFxDust")
      .sprite("dust_s")
      .depth(-20)
      .on_create(raise_dust)
      .on_step(settle_dust)
      .on_end_step([](World&, Instance& self) { self.move_by(self.fields<DustFields>().drift); });
}

}  // namespace thistlewick
