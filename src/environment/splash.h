#pragma once

#include "environment/liquid.h"

namespace thistlewick {

struct SplashStyle {
  int splashdrops = 0;
  double splashdropsize = 0;    // their mean diameter
  double splashdropspread = 0;  // how far to either side they start, which is also how fast they fly that way
  double splashdropgravity = 0.5;
  Paint paint;  // the drops' colour, alpha and blend
};

inline constexpr SplashStyle kWaterSplash = {
    .splashdrops = 24, .splashdropsize = 8, .splashdropspread = 4, .paint = {kWhite, 0.5}};
inline constexpr SplashStyle kLavaSplash = {
    .splashdrops = 3, .splashdropsize = 16, .splashdropspread = 1, .paint = {kYellow, 1, Blend::kAdd}};
inline constexpr SplashStyle kSandSplash = {.splashdrops = 3,
                                            .splashdropsize = 16,
                                            .splashdropspread = 1,
                                            .paint = {Colour::rgb(64, 64, 64), 1, Blend::kAdd}};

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

// The drops' mean vertical speed is the splashforce: a negative one throws them upward.
Instance& liquid_splash_create(World& world, const Instance& body, Vec2 at, double splashforce,
                               const SplashStyle& style);

// The splash of something that goes through the surface at x with this vertical speed, either way.
void splash_through_surface(World& world, Instance& body, double x, double vertical_speed,
                            const SplashStyle& style);

}  // namespace thistlewick
