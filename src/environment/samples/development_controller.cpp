// oGame: keys that step through the rooms, a screen shake, and the mouse as an editor of oPathMover's path.

#include "environment/samples/development_controller.h"

#include "environment/environment.h"
#include "environment/path_movers.h"

namespace thistlewick {
namespace {

constexpr double kSpeedPerNotch = 2;
constexpr double kSlowest = 1;
constexpr double kFastest = 16;

struct Names : NameList {
  KindId path_mover = kind("oPathMover");
};

void obey_room_keys(World& world) {
  const Input& input = world.input;
  if (input.pressed('R') || input.pressed(PadButton::kSelect)) world.restart_room();
  if (input.pressed(key::kEscape)) world.end_game();
  if (input.pressed(key::kNumpadMinus) || input.pressed(PadButton::kLeftTrigger)) world.go_to_previous_room();
  if (input.pressed(key::kNumpadPlus) || input.pressed(PadButton::kRightTrigger)) world.go_to_next_room();
}

// A press adds a point, and dragging moves it. The mover keeps its distance in pixels along the path.
void edit_path(World& world, Instance& platform) {
  const Input& input = world.input;
  PathMoverFields& journey = path_mover(platform);
  journey.pMov = input.holds().empty();
  // One notch turns 3.5 into 5.5, or down into 1.5; a second notch down would give -0.5 and is
  // held at 1. This works while the mover runs as well as while a button is held.
  journey.pSpd = std::clamp(journey.pSpd + kSpeedPerNotch * sign(input.wheel()), kSlowest, kFastest);
  if (journey.pMov) return;

  Path& path = world.edit_path(journey.path);
  // Measured before the path changes. Halfway along 200 pixels is 100; if the new point makes the
  // path 400 long, pPos becomes 0.25 and the mover has still gone 100.
  const double travelled = journey.pPos * path.length();
  // While a button is held without a new press, the last point is taken off and put back at the
  // pointer, which is the drag. A new press leaves it there and adds another.
  if (input.presses().empty()) path.remove_last_point();
  // The mover's start stands for the first point of the path, so the pointer's distance from that
  // start is added to that point.
  path.add_point(path.points().front() + world.in_room(input.pointer()) - platform.start_position());
  journey.pPos = path.length() > 0 ? travelled / path.length() : 0;
}

// The offset chosen in one frame is applied at the end of the next.
void shake_view(World& world, Instance& self) {
  auto& shake = self.fields<ScreenShake>();
  world.move_view_to(world.view.top_left());
  world.view = world.view.moved({shake.xcamo, shake.ycamo});

  // Cleared after use, so an offset lasts one frame and the view comes to rest once both flags are
  // off.
  shake.xcamo = shake.ycamo = 0;
  if (!shake.shake && !shake.babyshake) return;
  const double reach = shake.shake ? shake.shakeDist : shake.shakeDist / 2;
  struct Axis {
    double ScreenShake::*camo;
    double ScreenShake::*side;
  };
  // One axis moves per frame, and only its side flips. With shakeDist 2 and xshake 1, xcamo
  // becomes 2, and -2 the next time this axis is picked. If both flags are set, the full strength
  // wins.
  const Axis axis = world.looks_random.pick(
      {Axis{&ScreenShake::xcamo, &ScreenShake::xshake}, Axis{&ScreenShake::ycamo, &ScreenShake::yshake}});
  shake.*axis.camo = shake.*axis.side * reach;
  shake.*axis.side *= -1;
}

}  // namespace

void define_development_controller(CatalogueBuilder& builder) {
  builder.resolve<Names>();
  builder.define("oGame")
      .on_create([](World& world, Instance& self) {
        auto& shake = self.fields<ScreenShake>();
        // The sides start at 0 in the struct, and flipping the sign of 0 would never shake
        // anything.
        shake.xshake = world.looks_random.pick({-1.0, 1.0});
        shake.yshake = world.looks_random.pick({-1.0, 1.0});
      })
      .on_room_start([](World&, Instance& self) {
        auto& shake = self.fields<ScreenShake>();
        shake.xcamo = shake.ycamo = 0;
      })
      .on_alarm(ScreenShake::kEndAlarm,
                [](World&, Instance& self) {
                  auto& shake = self.fields<ScreenShake>();
                  shake.shake = shake.babyshake = false;
                })
      .on_step([](World& world, Instance&) {
        obey_room_keys(world);
        world.for_each(world.names<Names>().path_mover,
                       [&](Instance& platform) { edit_path(world, platform); });
      })
      .on_end_step(shake_view);
}

}  // namespace thistlewick
