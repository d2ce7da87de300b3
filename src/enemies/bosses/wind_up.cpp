#include "enemies/bosses/wind_up.h"

#include "core/targets.h"

namespace thistlewick {
namespace {

constexpr int kWindUpFrames = 30;
constexpr double kBrightestFlush = 0.55;

struct NextShot {
  int frames_left = 0;  // 0 until the dice are first thrown
};

int frames_to_next_shot(Random& random, int one_frame_in) {
  int frames = 1;
  while (!random.one_in(one_frame_in)) ++frames;
  return frames;
}

}  // namespace

bool is_shot_due(World& world, Instance& self, int one_frame_in) {
  int& frames_left = self.fields<NextShot>().frames_left;
  if (frames_left == 0) frames_left = frames_to_next_shot(world.play_random, one_frame_in);
  if (--frames_left > 0) return false;
  frames_left = frames_to_next_shot(world.play_random, one_frame_in);
  return true;
}

void shows_wind_up(CatalogueBuilder& builder, KindBuilder kind, const WindUp& wind_up) {
  kind.on_draw([wind_up, shot = builder.sprite(wind_up.shot_sprite),
                sparks = builder.sprite("boss_wind_up_s")](World& world, Instance& self, Canvas& canvas) {
    draw_with_hit_flash(world, self, canvas);
    const int frames_left = self.fields<NextShot>().frames_left;
    if (frames_left == 0 || frames_left > kWindUpFrames) return;

    const double ripeness = 1 - (frames_left - 1.0) / kWindUpFrames;
    const Vec2 mouth = self.position() + wind_up.mouth * self.pose().scale;
    canvas.sprite(self.sprite(), self.whole_frame(), self.position(),
                  {.scale = self.pose().scale,
                   .angle = self.angle(),
                   .tint = wind_up.glow,
                   .alpha = ripeness * kBrightestFlush,
                   .blend = Blend::kAdd});
    constexpr Vec2 kWidest = {1.8, 1.8};
    constexpr Vec2 kTightest = {0.5, 0.5};
    constexpr double kFadesInBy = 0.25;
    canvas.sprite(sparks, 0, mouth,
                  {.scale = lerp(kWidest, kTightest, ripeness),
                   .tint = wind_up.glow,
                   .alpha = std::min(ripeness / kFadesInBy, 1.0)});
    canvas.sprite(shot, 0, mouth, {.scale = {ripeness, ripeness}});
  });
}

}  // namespace thistlewick
