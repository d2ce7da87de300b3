/*
 * Throws up drops from a liquid's surface, with one instance holding the whole burst in a vector.
 * Creation fills the vector, each step moves and shrinks the drops until all have dried and the
 * instance is destroyed, and drawing asks the liquid where its surface is. The liquid is held by
 * handle, so it may go first: the drops are then no longer drawn but still dry up.
 */
#include "environment/splash.h"

#include "environment/environment.h"
#include "environment/liquid_drawing.h"

namespace thistlewick {
namespace {

constexpr double kScatter = 3;  // of the speed and of the size of the drops
constexpr double kSmallestRadius = 1;
constexpr double kShrinking = 0.1;

struct Names : NameList {
  KindId splash = kind("objSplash");
};

void liquid_splash_update(World& world, Instance& self) {
  auto& splash = self.fields<SplashFields>();
  // Starts true, so a splash without drops goes at its first step.
  bool has_dried = true;
  for (SplashFields::Drop& drop : splash.splasharray) {
    drop.at += drop.velocity;
    drop.velocity.y += splash.style.splashdropgravity;
    // A radius of 4 lasts about 40 steps.
    drop.radius = std::max(drop.radius - kShrinking, 0.0);
    has_dried = has_dried && approx::equal(drop.radius, 0);
  }
  if (has_dried) world.destroy(self);
}

void liquid_splash_draw(World& world, Instance& self, Canvas& canvas) {
  const auto& splash = self.fields<SplashFields>();
  Instance* body = world.find(splash.splashliquid);
  if (body == nullptr) return;
  for (const SplashFields::Drop& drop : splash.splasharray) {
    // A smaller y is higher, so only drops above the surface at their own x are drawn.
    if (drop.at.y < liquid_point_y(*body, drop.at.x)) canvas.disc(drop.at, drop.radius, splash.style.paint);
  }
}

}  // namespace

Instance& liquid_splash_create(World& world, const Instance& body, Vec2 at, double splashforce,
                               const SplashStyle& style) {
  Random& random = world.looks_random;
  Instance& self = world.create(world.names<Names>().splash, at);
  auto& splash = self.fields<SplashFields>();
  splash = {.splashliquid = body.handle(), .style = style};
  for (int i = 0; i < style.splashdrops; ++i) {
    // Serves as both offset and sideways speed, so the drops fan out from the middle.
    const double aside = random.real(-style.splashdropspread, style.splashdropspread);
    // A splashdropsize of 8 gives radii from 2.5 to 5.5.
    splash.splasharray.push_back(
        {.at = {at.x + aside, at.y},
         .velocity = {aside, splashforce + random.real(-kScatter, kScatter)},
         .radius = std::max((style.splashdropsize + random.real(-kScatter, kScatter)) / 2, kSmallestRadius)});
  }
  return self;
}

void splash_through_surface(World& world, Instance& body, double x, double vertical_speed,
                            const SplashStyle& style) {
  // Upward whichever way the body went: a speed of 10 or -10 gives a splashforce of -5.
  liquid_splash_create(world, body, {x, liquid_point_y(body, x)}, -std::abs(vertical_speed / 2), style);
}

void define_splash(CatalogueBuilder& builder) {
  builder.resolve<Names>();
  builder.define("objSplash")
      .depth(kLiquidDepth - 1)
      .on_step(liquid_splash_update)
      .on_draw(liquid_splash_draw);
}

}  // namespace thistlewick
