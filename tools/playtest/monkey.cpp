/*
 * Plays with random input and reports the first dead end. `let_monkey_play` puts the world back to
 * moments saved along a route, takes each frame's events from a Monkey and lets a DeadEndWatch
 * look at the result. The Monkey remembers which keys and fingers are down, so it is replaced
 * together with the world.
 */
#include "playtest/monkey.h"

#include "playtest/dead_ends.h"

namespace thistlewick::playtest {

using Type = InputEvent::Type;

namespace {

std::vector<World> moments_along(World world, const InputScript& route) {
  constexpr int kFramesBetween = 60;
  std::vector<World> moments = {world};
  for (int frame = 1; frame <= route.last_frame(); ++frame) {
    world.frame(route.events_at(frame));
    // The route's held keys are cleared from the saved moment, because a new Monkey takes every
    // key to be up.
    if (frame % kFramesBetween == 0) moments.emplace_back(world).input = {};
  }
  return moments;
}

}  // namespace

void Monkey::toggle_key(int key, std::vector<InputEvent>& events) {
  bool& is_down = keys_down_.at(static_cast<size_t>(key));
  is_down = !is_down;
  events.push_back({is_down ? Type::kKeyDown : Type::kKeyUp, key});
}

void Monkey::toggle_finger(World& world, std::vector<InputEvent>& events) {
  const size_t number = random_.next() % fingers_.size();
  std::optional<Vec2>& finger = fingers_[number];
  if (finger) {
    events.push_back({Type::kTouchUp, static_cast<int>(number), *finger});
    finger.reset();
    return;
  }
  const std::vector<TapTarget> targets = world.tap_targets();
  // With targets on screen, half of the new touches go to one of them.
  const Box area =
      targets.empty() || random_.one_in(2) ? kScreen : targets[random_.next() % targets.size()].area;
  finger = Vec2{random_.real(area.left, area.right), random_.real(area.top, area.bottom)};
  events.push_back({Type::kTouchDown, static_cast<int>(number), *finger});
}

std::vector<InputEvent> Monkey::next_input(World& world) {
  std::vector<InputEvent> events;
  // The odds are for each frame: right is pressed after about 20 frames and held for about 90,
  // left the other way about, so she drifts to the right.
  if (random_.one_in(keys_down_[key::kRight] ? 90 : 20)) toggle_key(key::kRight, events);
  if (random_.one_in(keys_down_[key::kLeft] ? 15 : 120)) toggle_key(key::kLeft, events);
  if (random_.one_in(5)) toggle_key(random_.pick({key::kUp, key::kUp, key::kSpace, key::kDown}), events);
  if (random_.one_in(60)) toggle_key(key::numpad(random_.whole(0, 9)), events);
  if (random_.one_in(300)) toggle_key(random_.pick<int>({key::kEnter, key::kBack, 'P'}), events);
  if (random_.one_in(20)) toggle_finger(world, events);
  if (random_.one_in(3000)) events.push_back({random_.pick({Type::kFocusLost, Type::kPicturesLost})});
  return events;
}

std::optional<std::string> let_monkey_play(World& world, const Rampage& rampage) {
  constexpr int kFramesPerBout = 1000;
  const std::vector<World> moments = moments_along(world, rampage.route.value_or(InputScript()));
  Random random(rampage.seed);
  Monkey monkey(random.next());
  DeadEndWatch watch;
  for (int frame = 0; frame < rampage.frames; ++frame) {
    // Frame 0 counts as the end of a bout, so with a route even the first starts at a random
    // moment. Without one, only a game that has ended starts again.
    const bool bout_is_over = frame % kFramesPerBout == 0 || &world.room() != &moments.front().room();
    if (world.has_ended() || (rampage.route && bout_is_over)) {
      world = moments[random.next() % moments.size()];
      monkey = Monkey(random.next());
      watch = {};
    }
    world.frame(monkey.next_input(world));
    if (std::optional<std::string> dead_end = watch.look_at(world)) return dead_end;
  }
  return std::nullopt;
}

}  // namespace thistlewick::playtest
