/*
 * Hides a change of room behind a black disc that grows from the middle of the screen. Once it
 * covers everything, the room changes and the disc fades out in the new one, which is why the
 * instance has to outlive its room.
 */
#include "core/transition.h"
#include "core/definitions.h"

namespace thistlewick {
namespace {

// Reaches the corners of any screen up to about twice as tall as it is wide.
constexpr double kFullRadius = kScreen.width() * 7 / 6;
constexpr int kAboveEverything = -10000000;

struct Names : NameList {
  KindId transition = kind("sys_transition");
};

struct TransitionFields {
  std::optional<int> next_room;
  int time = 60;
  int step = 0;
  double circle_radius = 0.01;
  bool circle_expand = true;
};

void advance(World& world, Instance& self) {
  auto& wipe = self.fields<TransitionFields>();
  if (++wipe.step > wipe.time) world.destroy(self);
  if (!wipe.circle_expand) return;
  // With a time of 60 the disc gains a thirtieth of the full radius per step and is full at step
  // 30, halfway through.
  wipe.circle_radius += kFullRadius / (wipe.time / 2.0);
  if (wipe.circle_radius < kFullRadius) return;
  wipe.circle_expand = false;
  if (wipe.next_room) world.go_to_room(*wipe.next_room);
}

void draw(World& /*world*/, Instance& self, Canvas& canvas) {
  const auto& wipe = self.fields<TransitionFields>();
  const double half = wipe.time / 2.0;
  // Opaque while growing. At a time of 60, step 45 gives 0.5 and step 60 gives 0.
  const double alpha = wipe.circle_expand ? 1 : 1 - std::abs(wipe.step - half) / half;
  canvas.disc(kScreen.centre(), wipe.circle_radius, {kBlack, alpha});
}

}  // namespace

bool is_transition_running(const World& world) { return world.exists(world.names<Names>().transition); }

// A request made during a running transition, its fade included, is dropped and returns false. A
// time of 0 or less keeps the default of 60.
bool room_goto_transition(World& world, int room, int /*kind*/, int time) {
  if (is_transition_running(world)) return false;
  auto& wipe = world.create(world.names<Names>().transition).fields<TransitionFields>();
  wipe.next_room = room;
  if (time > 0) wipe.time = time;
  return true;
}

void define_transition(CatalogueBuilder& builder) {
  builder.resolve<Names>();
  builder.define("sys_transition")
      .outlives_room()
      .depth(kAboveEverything)
      .on_begin_step(advance)
      .on_draw_gui(draw);
}

}  // namespace thistlewick
