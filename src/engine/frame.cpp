// One frame of the world, phase by phase.

#include <utility>

#include "engine/backgrounds.h"
#include "engine/ranges.h"
#include "engine/world.h"

namespace thistlewick {
namespace {

// Friction shortens the velocity without turning it: at speed 5 with friction 2, both parts are
// multiplied by 3/5. Friction greater than the speed stops the instance but does not reverse it.
// Gravity comes afterwards, so friction takes nothing from it in the same frame.
void apply_speeds(Instance& instance) {
  if (instance.friction != 0) {
    const double speed = instance.speed();
    if (speed > 0) {
      instance.set_velocity(instance.velocity() * (std::max(speed - instance.friction, 0.0) / speed));
    }
  }
  instance.vspeed += instance.gravity;
  if (instance.velocity() != Vec2{}) instance.move_by(instance.velocity());
}

void draw_scenery(Canvas& canvas, const Scenery& scenery, int frame_count) {
  constexpr int kFramesPerPicture = 6;
  if (!canvas.shows(scenery.bounds)) return;
  if (scenery.fills_bounds) {
    canvas.sprite_tiled(scenery.sprite, scenery.bounds, scenery.at, scenery.look);
  } else {
    canvas.sprite(scenery.sprite, frame_count / kFramesPerPicture, scenery.at, scenery.look);
  }
}

}  // namespace

// The order matters: handlers find the input already sampled, collisions are tested where motion
// has left things, and drawing shows the outcome. A change of room waits in next_room_ until every
// phase is over.
void World::frame(std::span<const InputEvent> events) {
  if (has_ended_) return;
  // What the first room played as it started belongs to the first frame.
  if (frame_count_++ > 0) sounds_.clear();

  sample_input(events);
  run_phase(Event::kBeginStep);
  ring_alarms();
  raise_input_events();
  run_phase(Event::kStep);
  move_instances();
  raise_collisions();
  run_phase(Event::kEndStep);
  draw_room();
  draw_gui();
  animate();

  population_.sweep();
  // next_room_ is emptied before the new room is entered, so a change requested while entering is
  // kept for the end of the next frame.
  if (next_room_) enter_room(*std::exchange(next_room_, std::nullopt));
}

void World::sample_input(std::span<const InputEvent> events) {
  input.sample(events, events.empty() ? std::vector<VirtualKey>() : live_virtual_keys());
  services.adverts->pass_frame(input);
  picture_losses_ +=
      static_cast<int>(ranges::count(events, InputEvent::Type::kPicturesLost, &InputEvent::type));
}

void World::run_phase(Event event) {
  population_.begin_phase();
  population_.for_each_on_duty(duty::of(event), [&](Instance& instance) { raise(event, instance); });
}

void World::ring_alarms() {
  population_.begin_phase();
  population_.for_each_on_duty(duty::kCountAlarms, [this](Instance& instance) {
    // All count down before any rings, so that one alarm can set another without costing it a frame.
    for (int& frames_left : instance.alarms_) frames_left -= int{frames_left > 0};
    // If one of them freezes it, the others that are due stay at 0 and ring when it wakes.
    for (int alarm = 0; alarm < kAlarmCount && instance.is_active(); ++alarm) {
      if (instance.alarm(alarm) != 0) continue;
      // Switched off before its handler runs, so that the handler can set the same alarm again.
      // set_alarm never stores 0, so a 0 here was reached by counting down.
      instance.set_alarm(alarm, -1);
      // Looked up anew for each alarm: if a handler changes the kind, the alarms still due ring
      // with the new kind's handlers.
      const Handler& handler = kind_of(instance).alarms[static_cast<size_t>(alarm)];
      if (handler) handler(*this, instance);
    }
  });
}

void World::raise_input_events() {
  population_.begin_phase();
  Duties wanted = input.any_key_changed() ? duty::kReadKeys : 0;
  // holds() starts as a copy of presses(), so this one test covers both events.
  if (!input.holds().empty()) wanted |= duty::of(Event::kPointerPress) | duty::of(Event::kPointerHold);
  if (!input.taps().empty()) wanted |= duty::of(Event::kTap);
  population_.for_each_on_duty(wanted, [this](Instance& instance) { raise_input_events(instance); });
}

void World::raise_input_events(Instance& instance) {
  // Once a handler has changed the kind, or destroyed or frozen the instance, its other input
  // handlers must not run: the loop below still walks the keys of the old kind.
  const auto still_itself = [&, changes = instance.kind_changes_] {
    return instance.is_active() && instance.kind_changes_ == changes;
  };
  for (const KeyHandler& handler : kind_of(instance).keys) {
    const bool happened = handler.on_release ? input.released(handler.key) : input.pressed(handler.key);
    if (happened && still_itself()) handler.run(*this, instance);
  }
  const auto raise_if_under = [&](const std::vector<Vec2>& points, Event event) {
    const auto is_on_it = [&](Vec2 point) { return instance.contains(in_room(point)); };
    if (still_itself() && ranges::any_of(points, is_on_it)) raise(event, instance);
  };
  raise_if_under(input.presses(), Event::kPointerPress);
  raise_if_under(input.holds(), Event::kPointerHold);
  raise_if_under(input.taps(), Event::kTap);
}

bool World::follow_path(Instance& instance) const {
  const Path& course = path(instance.path.path);
  const bool at_an_end = instance.path.advance(course);
  const Vec2 next = instance.path.position(course);
  // The direction needs the old position, so it is set before the move. A step of no length keeps
  // the last direction, where direction_of would answer 0.
  if (next != instance.position()) instance.path.direction = direction_of(next - instance.position());
  instance.move_to(next);
  return at_an_end;
}

void World::move_instances() {
  population_.begin_phase();
  std::vector<Instance*> arrived;
  population_.for_each_on_duty(duty::kExists, [&](Instance& instance) {
    instance.previous_position_ = instance.position();
    if (!instance.path.path) {
      apply_speeds(instance);
    } else if (follow_path(instance)) {
      arrived.push_back(&instance);
    }
  });
  // Raised after everything has moved, so that handlers see all instances in their new places. A
  // handler may destroy or freeze another instance that has arrived, hence the test.
  for (Instance* instance : arrived) {
    if (instance->is_active()) raise(Event::kPathEnd, *instance);
  }
  population_.for_each_on_duty(duty::of(Event::kOutsideRoom), [this](Instance& instance) {
    if (is_outside_room(instance)) raise(Event::kOutsideRoom, instance);
  });
}

void World::raise_collisions() {
  population_.begin_phase();
  std::vector<Instance*> near;
  population_.for_each_on_duty(duty::kTouch, [&](Instance& self) {
    const Kind& kind = kind_of(self);
    near.clear();
    population_.for_each_near(self.bbox(), kind.touch_partners, [&](Instance& other) {
      if (&other != &self && !population_.sits_out(other)) near.push_back(&other);
    });
    if (near.empty()) return;
    // Sorted by id, so that the oldest is met first, whatever order the spatial index yields.
    ranges::sort(near, {}, [](const Instance* other) { return other->handle().id; });

    const uint16_t changes = self.kind_changes_;
    for (const Touch& touch : kind.touches) {
      for (Instance* other : near) {
        // The list was gathered before any handler ran, and each handler may move, change or
        // destroy either side, so everything is tested again.
        if (!touch.members.contains(other->kind()) || !other->is_active() || !self.overlaps(*other)) continue;
        touch.run(*this, self, *other);
        // `kind` is still the kind that self had at the start, so its remaining touches no longer
        // apply after a change.
        if (!self.is_active() || self.kind_changes_ != changes) return;
      }
    }
  });
}

void World::draw_room() {
  picture_.clear();
  Canvas canvas(*catalogue_, makes_picture_ ? &picture_ : nullptr, view);
  draw_backgrounds(canvas, *catalogue_, *room_, layer_x);
  draw_by_depth(canvas);
  particles.advance_and_draw(canvas);
  draw_foregrounds(canvas, *catalogue_, *room_, layer_x);
  // draw_gui records into the same picture, so this count marks where the room's commands end.
  room_commands_ = picture_.commands.size();
}

void World::survey(Canvas& canvas) {
  view = canvas.window();
  draw_by_depth(canvas);
}

// Merges two lists that run from far to near. The scenery must already be sorted by falling depth,
// because draw_scenery_down_to never goes back. At equal depth the scenery is drawn first: with
// scenery at 100, 50 and 10, an instance at 50 comes between the last two.
void World::draw_by_depth(Canvas& canvas) {
  population_.begin_phase();
  std::vector<Instance*> seen;
  population_.for_each_on_duty(duty::kDraw, [&](Instance& instance) {
    if (instance.visible && (kind_of(instance).draw || canvas.shows(instance.picture_bounds()))) {
      seen.push_back(&instance);
    }
  });
  ranges::stable_sort(seen, std::greater(), &Instance::depth);

  const std::span<const Scenery> scenery =
      canvas.shows(view) ? std::span(room_->scenery) : std::span<const Scenery>();
  auto next_scenery = scenery.begin();
  const auto draw_scenery_down_to = [&](int depth) {
    while (next_scenery != scenery.end() && next_scenery->depth >= depth) {
      draw_scenery(canvas, *next_scenery++, frame_count_);
    }
  };

  for (Instance* instance : seen) {
    draw_scenery_down_to(instance->depth);
    if (!instance->is_active()) continue;
    if (const DrawHandler& draw = kind_of(*instance).draw) {
      draw(*this, *instance, canvas);
    } else {
      canvas.instance(*instance);
    }
  }
  // Draws what is left: scenery nearer than the last instance, or all of it if no instance was
  // seen.
  draw_scenery_down_to(std::numeric_limits<int>::min());
}

void World::draw_gui() {
  Canvas canvas(*catalogue_, makes_picture_ ? &picture_ : nullptr, kScreen);
  std::vector<Instance*> seen;
  population_.for_each_on_duty(duty::kDrawGui, [&](Instance& instance) { seen.push_back(&instance); });
  ranges::stable_sort(seen, std::greater(), &Instance::depth);
  for (Instance* instance : seen) {
    const DrawHandler& draw = kind_of(*instance).draw_gui;
    if (draw && instance->visible && instance->is_active()) draw(*this, *instance, canvas);
  }
  services.adverts->draw(canvas);
}

void World::animate() {
  population_.begin_phase();
  population_.for_each_on_duty(duty::kAnimate, [this](Instance& instance) {
    const double frames = instance.frame_count();
    instance.frame += instance.animation_speed * instance.art_->speed;
    if (approx::less(instance.frame, frames) && approx::at_least(instance.frame, 0)) return;
    // Wraps in both directions: with 4 frames, 4.5 becomes 0.5 and -0.5 becomes 3.5. The event is
    // raised after the wrap, and once even if several rounds have passed.
    instance.frame -= frames * std::floor((instance.frame + approx::kTolerance) / frames);
    raise(Event::kAnimationEnd, instance);
  });
}

}  // namespace thistlewick
