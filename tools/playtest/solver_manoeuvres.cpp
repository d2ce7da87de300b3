/*
 * Plans short bursts of movement as keys per step and writes them down as scripted input. A plan
 * is drawn up once, either as a plain run or from random choices weighted by the guide and by past
 * failures. After that, next_keys plays it out against the live world, through wait, run-up,
 * take-off and flight, until it returns nothing. It must be given the keys held in the step
 * before, since a fresh press depends on them. write_step turns two successive sets of keys into
 * key events.
 */
#include "playtest/solver_manoeuvres.h"

#include "core/core_names.h"
#include "core/find_witch.h"
#include "core/witch.h"

namespace thistlewick::playtest {
namespace {

// Apart from the count of failures, these limits are in steps, one per call to next_keys.
constexpr int kLongestRun = 9;
constexpr int kLongestWait = 30;
constexpr int kLongestVigil = 120;
constexpr int kFailuresBeforeLongWaits = 8;
constexpr int kLongestClimb = 14;
constexpr int kLongestFlight = 60;
constexpr int kStepsAfterWallJump = 3;

// A place on the newest page that no touch button covers.
std::optional<Vec2> place_to_tap(World& world) {
  const std::vector<TapTarget> targets = world.tap_targets();
  // Walks back from the last target and stops at the first one that has a key, so only the
  // trailing keyless targets are tried.
  for (auto page = targets.rbegin(); page != targets.rend() && page->key == 0; ++page) {
    for (const double share : {0.5, 0.25, 0.75, 0.05}) {
      const Vec2 exact = lerp(page->area.top_left(), page->area.bottom_right(), share);
      // Rounded before the test, so that the point checked against the buttons is exactly the
      // point tapped.
      const Vec2 place = {std::round(exact.x), std::round(exact.y)};
      const auto covers_it = [&](const TapTarget& other) {
        return other.key != 0 && other.area.contains(place);
      };
      if (std::ranges::none_of(targets, covers_it)) return place;
    }
  }
  return std::nullopt;
}

// One of the small platforms around her, or none.
Handle pick_landing(World& world, const Instance& witch, int side, Random& random) {
  constexpr double kSmall = 400;
  constexpr Box kAround = {-650, -300, 650, 600};
  const CoreNames& names = core_names(world);
  Handle picked;
  int seen = 0;
  for (const KindId family : {names.solid, names.jump_through}) {
    world.for_each(family, [&](const Instance& platform) {
      const Box box = platform.bbox();
      const Vec2 offset = Vec2{box.centre().x, box.top} - witch.position();
      // Up to 200 behind her still counts as ahead, and a side of 0 admits both directions.
      const bool is_ahead = offset.x * side > -kSmall / 2 && !witch.overlaps(platform, {0, 1});
      // The nth candidate replaces the pick with chance 1/n, so three candidates end up with a
      // third each. The count must come last in the condition, so that only suitable platforms
      // raise it.
      if (box.width() < kSmall && kAround.contains(offset) && is_ahead && random.one_in(++seen)) {
        picked = platform.handle();
      }
    });
  }
  return picked;
}

}  // namespace

void write_step(World& world, Keys before, Keys now, InputScript& script) {
  const int frame = world.frame_count() + 1;
  const auto change = [&](int key, bool was_down, bool is_down) {
    if (is_down && !was_down) script.key_down(frame, key);
    if (was_down && !is_down) script.key_up(frame, key);
  };
  change(key::kLeft, before.side < 0, now.side < 0);
  change(key::kRight, before.side > 0, now.side > 0);
  change(key::kDown, before.down, now.down);
  change(key::kUp, before.jump, now.jump);
  change(key::kSpace, before.cast, now.cast);
  if (find_witch(world) != nullptr) return;
  if (const std::optional<Vec2> place = place_to_tap(world)) script.tap(frame, *place);
}

bool has_footing(Instance& witch) {
  // Ground contact while she is still moving up does not count, but touching a wall on either side
  // does.
  const EntityFields& body = entity(witch);
  return (body.onGround && body.vy >= 0) || body.cLeft || body.cRight;
}

Manoeuvre Manoeuvre::run(int side) {
  Manoeuvre plan;
  plan.side_ = side;
  // With no jump planned, this ends after nine steps on the ground; running off an edge turns it
  // into a flight that keeps the same side.
  plan.run_up_ = kLongestRun;
  return plan;
}

Manoeuvre Manoeuvre::at_random(World& world, const Guide& guide, bool is_fight, int failures,
                               Random& random) {
  Manoeuvre plan;
  const Instance* witch = find_witch(world);
  if (witch == nullptr) return plan;

  const int better = guide.better_side(world, witch->position());
  plan.side_ = better != 0 && !random.one_in(failures > 0 ? 4 : 10) ? better : random.pick({-1, 1});
  if (failures > 0 && random.one_in(2)) {
    // The upper bound grows with failures: 7 after one, 28 after eight, and 30 from nine on.
    plan.wait_ = random.whole(1, std::min(4 + 3 * failures, kLongestWait));
  }
  // Two platforms of different rhythms may take a long time to meet.
  if (failures > kFailuresBeforeLongWaits && random.one_in(30)) plan.wait_ = random.whole(1, kLongestVigil);
  plan.wand_ = is_fight || random.one_in(failures > 0 ? 2 : 5)
                   ? Wand::kCasting
                   : random.pick({Wand::kHeld, Wand::kHeld, Wand::kIdle});
  plan.drops_ = guide.leads_through_floor(witch->position()) && random.one_in(2);
  // A drop needs the jump, because Down is pressed only in the take-off step.
  plan.jumps_ = plan.drops_ || !random.one_in(failures > 0 ? 3 : 6);
  plan.run_up_ =
      plan.jumps_ ? random.pick({0, 0, 0, 1, 1, 2, 3, 4}) : random.whole(plan.wait_ > 0 ? 0 : 1, kLongestRun);
  if (is_fight && random.one_in(2)) {
    plan.faces_ = better;
    // At least two steps, because a wait of 0 would let the run-up overwrite the turn in step 0.
    plan.wait_ = random.whole(2, kLongestRun);
  }
  // Must stay ahead of the turn and the landing below, which both build on the final side.
  if (is_fight) plan.side_ = random.pick({-1, 1});
  plan.climbs_ = !random.one_in(3);
  // Never below 2: the take-off is flight step 0, and step 1 has to release the key.
  if (random.one_in(2)) plan.second_jump_ = random.pick({2, 3, 3, 3, 4, 5, 6, 7});
  if (random.one_in(6)) plan.rises_straight_ = random.whole(1, 4);
  if (random.one_in(3)) {
    plan.turn_ = random.whole(1, 8);
    plan.side_after_turn_ = random.pick({0, 0, -plan.side_});
  } else if (random.one_in(2)) {
    plan.landing_ = pick_landing(world, *witch, plan.side_, random);
  }
  return plan;
}

int Manoeuvre::side_in_flight(World& world, const Instance& witch) const {
  constexpr double kCloseEnough = 36;
  if (flight_ < rises_straight_) return 0;
  // Looked up anew each step, so the steering follows a platform that moves. If it is not found,
  // the planned sides apply.
  if (const Instance* landing = world.find(landing_)) {
    const double gap = landing->bbox().centre().x - witch.x();
    // Within 36 of the centre she lets go; a gap of 50 steers right, one of -20 steers nowhere.
    return std::abs(gap) > kCloseEnough ? sign(gap) : 0;
  }
  return flight_ < turn_ ? side_ : side_after_turn_;
}

std::optional<Keys> Manoeuvre::next_keys(World& world, Keys held) {
  Instance* witch = find_witch(world);
  const int step = step_++;
  // Steps count on without her, with all keys released, so the plan still runs out: after 69 steps
  // for a plain run.
  if (witch == nullptr) return step < wait_ + run_up_ + kLongestFlight ? std::optional(Keys()) : std::nullopt;

  const EntityFields& body = entity(*witch);
  const bool stands = body.onGround && body.vy >= 0;
  // Casting presses the key every other step, as each new press needs a step with the key up.
  Keys keys = {.cast = wand_ == Wand::kHeld || (wand_ == Wand::kCasting && !held.cast)};
  if (step == 0) keys.side = static_cast<int8_t>(faces_);
  if (step < wait_) return keys;
  if (flight_ == 0) {
    keys.side = static_cast<int8_t>(side_);
    const bool is_running_up = step < wait_ + run_up_;
    // A jump key that is still down has to come up first.
    if (has_footing(*witch) && (is_running_up || (jumps_ && held.jump))) return keys;
    // The exception for step 0 makes sure that a plan yields keys at least once.
    if (stands && !jumps_) return step == 0 ? std::optional(keys) : std::nullopt;
    keys.jump = jumps_;
    keys.down = drops_;
  } else {
    const bool climbs_on = climbs_ && flight_ < kLongestClimb;
    // Landing or overlong flight ends the plan, and so does a wall once climbing is over or was
    // never planned.
    if (stands || flight_ > kLongestFlight || (has_footing(*witch) && !climbs_on)) return std::nullopt;
    keys.jump = !held.jump && (flight_ == second_jump_ || has_footing(*witch));
    // The second jump is put off, so that it is not spent right on the heels of a jump off a wall.
    if (keys.jump && has_footing(*witch) && second_jump_ <= flight_ + 1) second_jump_ += kStepsAfterWallJump;
  }
  // Replaces the run-up side even in the take-off step, and reads the flight count before it goes
  // up.
  keys.side = static_cast<int8_t>(side_in_flight(world, *witch));
  ++flight_;
  return keys;
}

}  // namespace thistlewick::playtest
