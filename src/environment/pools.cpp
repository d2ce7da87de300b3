// A pool makes the water, lava or sand of its room, draws it, and lets it act on the witch.

#include "environment/pools.h"

#include "core/find_witch.h"
#include "core/game_state.h"
#include "core/witch.h"
#include "engine/ranges.h"
#include "environment/environment.h"
#include "environment/liquid_drawing.h"
#include "environment/splash.h"

namespace thistlewick {
namespace {

struct Names : NameList {
  KindId water_backdrop = kind("water_backdrop_o");
  SpriteId depths = sprite("water_depths_s");
  SpriteId lava = sprite("lava_s");
  SpriteId crust = sprite("lava_crust_s");
  SpriteId sand = sprite("quicksand_s");
};

// The bodies range from a cauldron to a sea, so a texture is repeated at its own size, and stretched only to
// reach the bed of a deeper body.
void draw_tiled(const World& world, Canvas& canvas, Instance& body, SpriteId texture,
                const Gradient& gradient) {
  // Across, the count may be a fraction: a body 272 wide over a tile 64 wide gets 4.25 copies.
  // Down, it stops at 1: with a tile 256 tall, a body 210 deep shows about 0.82 of it, while one
  // 600 deep shows it once, stretched.
  const LiquidFields& fields = liquid(body);
  const Vec2 tile = world.catalogue().sprite(texture).frame.size();
  const Vec2 copies = {fields.liquidnodes * fields.liquidnodewidth() / tile.x,
                       std::min(fields.liquidheight / tile.y, 1.0)};
  liquid_draw_texture(canvas, body, texture, 0, gradient, copies);
}

void draw_water(const World& /*world*/, Canvas& canvas, Instance& body) {
  // Taking away red and green turns what lies behind it blue. Subtracting pays no heed to alpha, so the
  // colours are thinned instead: at full strength she is hard to make out near the bed.
  constexpr double kAlpha = 0.5;
  // Mixing with black halves each channel, so red 63 takes away only about 31. The bottom colour
  // takes more than the top one, which deepens the blue towards the bed.
  const Colour top = mix(kBlack, Colour::rgb(63, 45, 0), kAlpha);
  const Colour bottom = mix(kBlack, Colour::rgb(119, 158, 0), kAlpha);
  liquid_draw(canvas, body, {.top = top, .bottom = bottom, .blend = Blend::kSubtract});
  liquid_draw_surface(canvas, body, 0, {.top_alpha = 0.5, .bottom_alpha = 0.5});
}

// The water only darkens what lies behind it, and green hills would make it a swamp without this blue.
void draw_depths(const World& world, Canvas& canvas, Instance& body) {
  draw_tiled(world, canvas, body, world.names<Names>().depths, {.top_alpha = 0.85});
}

void draw_lava(const World& world, Canvas& canvas, Instance& body) {
  constexpr double kCrustThickness = 32;
  const auto& names = world.names<Names>();
  // Painted from the back forwards: the texture first, then yellow light that grows from nothing
  // at the surface to full strength at the bed, then the crust. The last two add to what is
  // already there, so they must follow the texture.
  draw_tiled(world, canvas, body, names.lava, {.top_alpha = 0.9, .bottom_alpha = 0.9});
  liquid_draw(canvas, body, {kYellow, kYellow, 0, 1, Blend::kAdd});
  // Starting 16 above the surface and 32 thick, the crust lies half over and half under the waves,
  // and fades out at its lower edge.
  liquid_draw_surface_texture(canvas, body, names.crust, -kCrustThickness / 2, kCrustThickness,
                              {.bottom_alpha = 0, .blend = Blend::kAdd});
}

void draw_sand(const World& world, Canvas& canvas, Instance& body) {
  draw_tiled(world, canvas, body, world.names<Names>().sand, {.top = kYellow, .bottom = kOrange});
}

using Painter = void (*)(const World&, Canvas&, Instance& body);

struct Fall {
  double cap;
  double gravity;
};

// Written back to the witch in each step she spends outside the liquid, which undoes the slower
// fall.
constexpr Fall kFallOutside = {.cap = 13, .gravity = 0.66};

struct Substance {
  LiquidSettings settings;
  Fall fall_inside;
  SplashStyle splash;
  Painter draw;
  // The same sprite that the painter uses, named here so that define_pools can pass it to
  // shows_later.
  const char* texture;
  bool has_backdrop = false;
};

constexpr Substance kWater = {.settings = {.nodes = 12,
                                           .spring = 6,
                                           .friction = 2,
                                           .factor = 0.5,
                                           .wave_amount = 2,
                                           .wave_speed = 6,
                                           .bubbles = 2,
                                           .bubble_speed = 1.125,
                                           .bubble_size = 3,
                                           .bubble_life = 5},
                              .fall_inside = {.cap = 17, .gravity = 0.11},
                              .splash = kWaterSplash,
                              .draw = draw_water,
                              .texture = "water_depths_s",
                              .has_backdrop = true};

// Only the number of nodes differs between the two lavas. A sea 22000 wide has a node about every
// 344 pixels with 64 of them, where 15 would leave some 1467 between them.
constexpr Substance lava_with_nodes(double nodes) {
  return {.settings =
              {.nodes = nodes, .spring = 16, .friction = 5, .wave = true, .wave_amount = 2, .wave_speed = 8},
          .fall_inside = kWater.fall_inside,
          .splash = kLavaSplash,
          .draw = draw_lava,
          .texture = "lava_s"};
}
constexpr Substance kLava = lava_with_nodes(15);
constexpr Substance kLavaSea = lava_with_nodes(64);

constexpr Substance kSand = {.settings = {.nodes = 15, .spring = 5, .friction = 5, .wave_speed = 8},
                             .fall_inside = {.cap = 2, .gravity = 0.11},
                             .splash = kSandSplash,
                             .draw = draw_sand,
                             .texture = "quicksand_s"};

// Each does all that the ones before it do.
enum class Effect { kNone, kSplashes, kSlowsHerFall, kHurts };

struct Basin {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;
  // Null takes the splash of the substance.
  const SplashStyle* own_splash = nullptr;
};

struct Pool {
  const char* name;
  // A reference, so the substances must be constants that last as long as kPools.
  const Substance& substance;
  Effect effect;
  std::vector<Basin> basins;
};

// The order of the basins within a pool counts: splash_of pairs them with the bodies by index.
const Pool kPools[] = {
    {"objectcreateWater", kWater, Effect::kSlowsHerFall, {{0, 470, 2178, 470}}},
    {"objcreatewaterRF1",
     kWater,
     Effect::kSlowsHerFall,
     {{864, 1696, 3504, 310}, {4848, 1696, 4672, 310}, {11280, 1696, 224, 310}, {12480, 1696, 2343, 310}}},
    {"objcreateLava",
     kLava,
     Effect::kHurts,
     {{600, 1140, 1000, 210}, {0, 2208, 475, 400}, {0, 2830, 4000, 170}}},
    {"lava_fire_3",
     kLava,
     Effect::kHurts,
     {{544, 1568, 272, 450},
      {1120, 1568, 304, 450},
      {1840, 1568, 327, 450},
      {2608, 1568, 2440, 450},
      {6000, 1568, 3888, 450},
      {12304, 1568, 2256, 450}}},
    {"lava_fireland1", kLavaSea, Effect::kSplashes, {{-20, 1500, 22000, 600}}},
    {"lava_fireland4", kLavaSea, Effect::kSplashes, {{-20, 1675, 22000, 600}}},
    {"lava_fire_load", kLava, Effect::kNone, {{800, 1090, 1200, 450}}},
    {"lava_fire_menue", kLava, Effect::kNone, {{-20, 610, 1340, 250}}},
    {"lava_fire_boss", kLava, Effect::kHurts, {{1920, 880, 2150, 650}}},
    {"OCreateLavaPY1", kSand, Effect::kHurts, {{2528, 1456, 4080, 550}}},
    {"createtreibsanddes1",
     kSand,
     Effect::kHurts,
     {{0, 1460, 864, 660},
      {1424, 1460, 1776, 660, &kLavaSplash},
      {3888, 1460, 1488, 660},
      {6256, 1480, 928, 660}}},
};

// The backdrop of a water pool carries PoolFields too, so this serves both kinds.
std::vector<Handle>& bodies_of(Instance& pool) { return pool.fields<PoolFields>().liquid; }

// Makes one body for each basin, in the same order, and keeps the handles. Nothing else may be put
// into the list, or the indices in splash_of would no longer match.
void fill(World& world, Instance& self, const Pool& pool) {
  for (const Basin& basin : pool.basins) {
    const Box area = Box::sized(basin.x, basin.y, basin.width, basin.height);
    bodies_of(self).push_back(liquid_create(world, area, pool.substance.settings).handle());
  }
  // The backdrop gets a copy of the handles, so it must be made after the loop has filled the
  // list. Both then draw the same bodies, each at its own depth.
  if (pool.substance.has_backdrop)
    bodies_of(world.create(world.names<Names>().water_backdrop)) = bodies_of(self);
}

// Null for a body that another pool made.
const SplashStyle* splash_of(Instance& self, const Pool& pool, const Instance& body) {
  // In createtreibsanddes1 the body at index 1 finds the basin with kLavaSplash, while the other
  // three fall back on the sand's own splash.
  for (size_t i = 0; i < pool.basins.size(); ++i) {
    if (bodies_of(self)[i] != body.handle()) continue;
    return pool.basins[i].own_splash != nullptr ? pool.basins[i].own_splash : &pool.substance.splash;
  }
  return nullptr;
}

// Runs once a step for each pool that has an effect. The crossing comes first because it needs the
// speed she arrives with; then her fall is set, and last she may be hurt.
void act_on_witch(World& world, Instance& self, const Pool& pool) {
  Instance* witch = find_witch(world);
  if (witch == nullptr) return;
  PlayerInterface& her = player(*witch);

  if (Instance* body = liquid_just_crossed(world, *witch, her)) {
    double& vy = entity(*witch).vy;
    // The push and the splash both read vy before it is halved below. Falling at 12 she pushes the
    // surface with 6, splashes with 12 and, if lqd is set, goes on at 6. Without lqd she keeps her
    // speed.
    liquid_apply_force_x(*body, witch->x(), vy / 2);
    if (const SplashStyle* style = splash_of(self, pool, *body)) {
      splash_through_surface(world, *body, witch->x(), vy, *style);
    }
    if (her.lqd) vy /= 2;
  }
  // The effects are compared by their order in the enum, so a new one must go in at the right
  // place. Both values are set in every step, inside or outside, so no separate reset is needed
  // when she leaves.
  if (pool.effect >= Effect::kSlowsHerFall) {
    const Fall fall = her.lqd ? pool.substance.fall_inside : kFallOutside;
    her.vyMax = fall.cap;
    her.gravNorm = fall.gravity;
  }
  // The order of the tests matters: hit_witch is called only in a harmful pool and while she is in
  // liquid. Lives are looked at only if it returns true, and the room restarts below zero, so at 0
  // she still plays on.
  if (pool.effect == Effect::kHurts && her.lqd && hit_witch(world, *witch, Spark::kWithout)) {
    if (counters(world).lives < 0) world.restart_room();
  }
}

void draw_bodies(World& world, Instance& self, Canvas& canvas, Painter draw) {
  for (const Handle handle : bodies_of(self)) {
    // A handle whose body can no longer be found is passed over.
    if (Instance* body = world.find(handle)) draw(world, canvas, *body);
  }
}

}  // namespace

bool pool_owns(World& world, KindId pool, const Instance& body) {
  // The visit goes on through all pools of the kind, so the result is gathered with "or" and a
  // later pool can't undo an earlier yes.
  bool owns = false;
  world.for_each(pool,
                 [&](Instance& owner) { owns = owns || ranges::count(bodies_of(owner), body.handle()) > 0; });
  return owns;
}

void define_pools(CatalogueBuilder& builder) {
  // The painters and fill look these names up through the world, so they are resolved before any
  // kind is defined.
  builder.resolve<Names>();
  builder.define("water_backdrop_o")
      .depth(kDecorDepth + 2)
      .on_draw([](World& world, Instance& self, Canvas& canvas) {
        draw_bodies(world, self, canvas, draw_depths);
      });
  // The handlers hold references to rows of kPools, which is static and so outlives them.
  for (const Pool& pool : kPools) {
    KindBuilder kind = builder.define(pool.name).depth(kLiquidDepth).shows_later(pool.substance.texture);
    kind.on_create([&pool](World& world, Instance& self) { fill(world, self, pool); });
    kind.on_draw([&pool](World& world, Instance& self, Canvas& canvas) {
      draw_bodies(world, self, canvas, pool.substance.draw);
    });
    // A pool without effect is still filled and drawn; it just never looks for the witch.
    if (pool.effect == Effect::kNone) continue;
    kind.on_step([&pool](World& world, Instance& self) { act_on_witch(world, self, pool); });
  }
}

}  // namespace thistlewick
