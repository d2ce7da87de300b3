/*
 * Decides ahead of time when a boss shoots, and draws the shot gathering until then. The state
 * that shoots calls is_shot_due once a frame, which counts down a number kept on the instance. The
 * draw handler set by shows_wind_up reads the same number, without changing it, and turns it into
 * a ripeness from 0 to 1 that drives all the effects.
 */
#include "enemies/bosses/wind_up.h"

#include "core/targets.h"

namespace thistlewick {
namespace {

constexpr int kWindUpFrames = 30;
constexpr double kBrightestFlush = 0.55;

struct NextShot {
  int frames_left = 0;  // 0 until the dice are first thrown
};

// Throws the dice for the coming frames at once and counts the throws up to the first success. The
// result is at least 1, and one_frame_in on average.
int frames_to_next_shot(Random& random, int one_frame_in) {
  int frames = 1;
  while (!random.one_in(one_frame_in)) ++frames;
  return frames;
}

double ripeness(World& world, Instance& self, const WindUp& wind_up) {
  const int frames_left = self.fields<NextShot>().frames_left;
  // Nothing shows with 31 frames left. With 30 it is 1 - 29 / 30, about 0.03, and with 1 left it
  // is 1. The first test keeps a count not yet thrown from looking ripe.
  const double by_dice =
      frames_left == 0 || frames_left > kWindUpFrames ? 0 : 1 - (frames_left - 1.0) / kWindUpFrames;
  return std::max(by_dice, wind_up.ripens_too != nullptr ? wind_up.ripens_too(world, self) : 0);
}

void draw_rising(World& world, const Instance& self, Canvas& canvas, const WindUp& wind_up, SpriteId sprite,
                 double ripeness) {
  constexpr double kLowest = 0.45;
  constexpr double kTallest = 1.15;
  // Once it is ripe, it shivers.
  const double shiver = ripeness < 1 ? 0 : (world.frame_count() % 2 == 0 ? -1.5 : 1.5);
  const Vec2 scale = self.pose().scale;
  const Vec2 at = self.position() + wind_up.foot * scale + Vec2{shiver, 0};
  // Only the height grows, from 0.45 to 1.15 of the boss's own, while the foot stays in place.
  const Vec2 stands = {scale.x, scale.y * std::lerp(kLowest, kTallest, ripeness)};
  canvas.sprite(sprite, 0, at, {.scale = stands});
  canvas.sprite(
      sprite, 0, at,
      {.scale = stands, .tint = wind_up.glow, .alpha = ripeness * kBrightestFlush, .blend = Blend::kAdd});
}

}  // namespace

bool is_shot_due(World& world, Instance& self, int one_frame_in) {
  int& frames_left = self.fields<NextShot>().frames_left;
  if (frames_left == 0) frames_left = frames_to_next_shot(world.play_random, one_frame_in);
  if (--frames_left > 0) return false;
  // Thrown again in the same call, so the count is 0 only before the first call. A count of 3
  // gives false, false, true.
  frames_left = frames_to_next_shot(world.play_random, one_frame_in);
  return true;
}

void shows_wind_up(CatalogueBuilder& builder, KindBuilder kind, const WindUp& wind_up) {
  const SpriteId rising = wind_up.rises_behind != nullptr ? builder.sprite(wind_up.rises_behind) : SpriteId();
  // The wind-up is copied and its sprites are looked up once, here, so the caller's struct need
  // not last.
  kind.on_draw([wind_up, rising, shot = builder.sprite(wind_up.shot_sprite),
                sparks = builder.sprite("boss_wind_up_s")](World& world, Instance& self, Canvas& canvas) {
    const double ripe = ripeness(world, self, wind_up);
    if (ripe > 0 && wind_up.rises_behind != nullptr) draw_rising(world, self, canvas, wind_up, rising, ripe);
    // Drawn after what rises behind the boss and before the glow, and also when no shot is near.
    draw_with_hit_flash(world, self, canvas);
    if (ripe <= 0) return;

    const Vec2 mouth = self.position() + wind_up.mouth * self.pose().scale;
    canvas.sprite(self.sprite(), self.whole_frame(), self.position(),
                  {.scale = self.pose().scale,
                   .angle = self.angle(),
                   .tint = wind_up.glow,
                   .alpha = ripe * kBrightestFlush,
                   .blend = Blend::kAdd});
    constexpr Vec2 kWidest = {1.8, 1.8};
    constexpr Vec2 kTightest = {0.5, 0.5};
    constexpr double kFadesInBy = 0.25;
    // The sparks close in from 1.8 to 0.5 as the shot grows to full size, and are fully visible
    // from a ripeness of 0.25.
    canvas.sprite(sparks, 0, mouth,
                  {.scale = lerp(kWidest, kTightest, ripe),
                   .tint = wind_up.glow,
                   .alpha = std::min(ripe / kFadesInBy, 1.0)});
    canvas.sprite(shot, 0, mouth, {.scale = {ripe, ripe}});
  });
}

}  // namespace thistlewick
