#pragma once

#include "environment/liquid.h"

namespace thistlewick {

struct SplashStyle {
  int drops = 0;
  double size = 0;    // their mean diameter
  double spread = 0;  // how far to either side they start, which is also how fast they fly that way
  double gravity = 0.5;
  Paint paint;
};

inline constexpr SplashStyle kWaterSplash = {.drops = 24, .size = 8, .spread = 4, .paint = {kWhite, 0.5}};
inline constexpr SplashStyle kLavaSplash = {
    .drops = 3, .size = 16, .spread = 1, .paint = {kYellow, 1, Blend::kAdd}};
inline constexpr SplashStyle kSandSplash = {
    .drops = 3, .size = 16, .spread = 1, .paint = {Colour::rgb(64, 64, 64), 1, Blend::kAdd}};

struct SplashFields {
  struct Drop {
    Vec2 at;
    Vec2 velocity;
    double radius;
  };

  Handle splashliquid;  // the body whose surface hides the drops
  SplashStyle style;
  std::vector<Drop> splasharray;
};

// A negative force throws the drops upward.
Instance& liquid_splash_create(World& world, const Instance& body, Vec2 at, double force,
                               const SplashStyle& style);

// The splash of something that goes through the surface at x with this vertical speed, either way.
void splash_through_surface(World& world, Instance& body, double x, double vertical_speed,
                            const SplashStyle& style);

}  // namespace thistlewick
