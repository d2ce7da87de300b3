// Platforms that stay where they are, and decoration that moves.

#include "core/game_state.h"
#include "environment/carry_step.h"
#include "environment/environment.h"
#include "environment/traps.h"

namespace thistlewick {
namespace {

constexpr int kOrnamentDepth = kDecorDepth - 1;
constexpr double kWaterfallFlow = 0.25;
constexpr double kCandleFlicker = 0.4;
constexpr double kChainCoverSpin = -1.5;

struct StillPlatform {
  const char* name;
  const char* sprite;
  const char* terrain;
};

constexpr StillPlatform kStillPlatforms[] = {
    {.name = "newSTplatO", .sprite = "tomb_slab_s", .terrain = "terrain_ground_o"},
    {.name = "rock_shelf_o", .sprite = "newsidemplat_S", .terrain = "terrain_ledge_o"},
    {.name = "short_log_o", .sprite = "log1_s", .terrain = "terrain_ledge_o"},
    {.name = "long_log_o", .sprite = "log2_s", .terrain = "terrain_ledge_o"},
    {.name = "thick_log_o", .sprite = "log3_s", .terrain = "terrain_ground_o"},
    {.name = "mossy_wall_o", .sprite = "LWdeswall3_s", .terrain = "terrain_ground_o"},
};

// However tall it is placed, its picture repeats downward and is not stretched.
void draw_waterfall(World& world, Instance& self, Canvas& canvas) {
  const Box area = self.bbox();
  // A waterfall out of view is skipped before its sprite is looked up or any tile is drawn.
  if (!canvas.shows(area)) return;
  const Vec2 tile = world.catalogue().sprite(self.sprite()).frame.size();
  // Rows are laid from the top until they pass the bottom edge, and the last one is cut to fit.
  // With a tile 64 high and an area 150 high, rows start at 0, 64 and 128, and the third shows
  // just its top 22 pixels.
  for (int row = 0; row * tile.y < area.height(); ++row) {
    const Box part = {0, 0, tile.x, std::min(tile.y, area.height() - row * tile.y)};
    // Width is handled differently from height: one tile is stretched sideways to fill the area,
    // so a 32 pixel tile over 96 pixels gets a horizontal scale of 3 and a vertical scale of 1.
    canvas.sprite_part(self.sprite(), self.whole_frame(), part, {area.left, area.top + row * tile.y},
                       {.scale = {area.width() / tile.x, 1}});
  }
}

void define_decoration(CatalogueBuilder& builder) {
  builder.define("border_obj").on_create([](World& world, Instance&) { world.display.border = kBlack; });

  builder.define("waterfallmask_o")
      .sprite("waterfallmask_S")
      .depth(kDecorDepth + 1)
      .on_create([](World& world, Instance& self) {
        // Read once, at creation. A waterfall that already exists keeps its speed if lowhigh
        // changes later.
        self.animation_speed = game_state(world).lowhigh == 0 ? kWaterfallFlow : 0;
      })
      .on_draw(draw_waterfall);

  builder.define("standleuchter")
      .sprite("standleuchter_s")
      .depth(kOrnamentDepth)
      .on_create([](World&, Instance& self) { self.animation_speed = kCandleFlicker; });

  builder.define("chaincover_o").sprite("chaincover_s").depth(-1).on_step(spin(kChainCoverSpin));
}

}  // namespace

void define_fixtures(CatalogueBuilder& builder) {
  for (const StillPlatform& row : kStillPlatforms) {
    // The terrain parent makes these solid ground or ledges; the row adds just a picture, so a new
    // still platform needs one more row and no code.
    builder.define(row.name).parent(row.terrain).sprite(row.sprite).depth(kPlatformDepth);
  }
  define_decoration(builder);
}

}  // namespace thistlewick
