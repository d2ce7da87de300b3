#include "environment/samples/grid_rain.h"

#include "environment/environment.h"

namespace thistlewick {
namespace {

constexpr int kRainDepth = -200;
constexpr Vec2 kFall = {2, 9};
constexpr double kStartAboveView = 8;
constexpr double kShuttleSpeed = 2;
constexpr double kShuttleRange = 512;
constexpr double kTileSide = 16;

struct Names : NameList {
  KindId rain_maker = kind("objRainmaker");
  SpriteId drop = sprite("raindrop_s");
  SpriteId splash = sprite("rainsplash_s");
  SpriteId tiles = sprite("rain_tiles_s");
};

// Nothing for a cell that lies outside the grid.
std::optional<size_t> cell_index(const GridRain& rain, int column, int row) {
  if (column < 0 || column >= rain.columns || row < 0 || row >= rain.rows) return std::nullopt;
  return row * rain.columns + column;
}

bool is_occupied(const GridRain& rain, Vec2 at) {
  const auto cell = cell_index(rain, floor_int(at.x / rain.gridsize), floor_int(at.y / rain.gridsize));
  return cell && rain.grid[*cell];
}

void mark_cells(GridRain& rain, const Instance& obstacle, bool occupied) {
  const Box area = obstacle.bbox();
  const auto cell_of = [&](double place) { return floor_int(place / rain.gridsize); };
  for (int row = cell_of(area.top); row < cell_of(area.bottom); ++row) {
    for (int column = cell_of(area.left); column < cell_of(area.right); ++column) {
      if (const auto cell = cell_index(rain, column, row)) rain.grid[*cell] = occupied;
    }
  }
}

void scr_rain_init(World& world, GridRain& rain, KindId obstacles) {
  rain.columns = floor_int(world.room().size.x / rain.gridsize);
  rain.rows = floor_int(world.room().size.y / rain.gridsize);
  rain.grid.assign(static_cast<size_t>(rain.columns) * static_cast<size_t>(rain.rows), false);
  world.for_each(obstacles, [&](const Instance& obstacle) { mark_cells(rain, obstacle, true); });
}

void scr_rain_spawn(World& world, Instance& self) {
  auto& rain = self.fields<GridRain>();
  for (int i = 0; i < rain.strength; ++i) {
    const double x = world.looks_random.whole(0, floor_int(world.view.width()));
    rain.falling.push_back(world.view.top_left() + Vec2{x, -kStartAboveView});
  }
}

void scr_rain_draw(World& world, Instance& self, Canvas& canvas) {
  const auto& names = world.names<Names>();
  auto& rain = self.fields<GridRain>();

  for (const Vec2 drop : rain.falling) {
    if (is_occupied(rain, drop)) rain.splashing.push_back({.at = {drop.x, drop.y - kFall.y}});
  }
  const Vec2 room = world.room().size;
  std::erase_if(rain.falling,
                [&](Vec2 drop) { return is_occupied(rain, drop) || drop.x > room.x || drop.y > room.y; });
  for (Vec2& drop : rain.falling) {
    drop += kFall;
    canvas.sprite(names.drop, 0, drop, {.angle = direction_of(kFall)});
  }

  for (GridRain::Splash& splash : rain.splashing) canvas.sprite(names.splash, splash.drop_ani++, splash.at);
  const int frames = world.catalogue().sprite(names.splash).frame_count();
  std::erase_if(rain.splashing,
                [frames](const GridRain::Splash& splash) { return splash.drop_ani >= frames; });
}

struct ShuttleFields {
  bool goes_right = false;
};

// The turn at the left end loses no frame; the one at the right end does.
void shuttle(Instance& self) {
  bool& goes_right = self.fields<ShuttleFields>().goes_right;
  if (!goes_right && self.x() > 0) {
    self.move_by({-kShuttleSpeed, 0});
    return;
  }
  goes_right = self.x() < kShuttleRange;
  if (goes_right) self.move_by({kShuttleSpeed, 0});
}

void shuttle_through_rain(World& world, Instance& self) {
  Instance* maker = world.first(world.names<Names>().rain_maker);
  if (maker == nullptr) return;
  mark_cells(maker->fields<GridRain>(), self, false);
  shuttle(self);
  mark_cells(maker->fields<GridRain>(), self, true);
}

void draw_tiles(World& world, Instance& self, Canvas& canvas) {
  for (int column = 0; column * kTileSide < self.sprite_width(); ++column) {
    for (int row = 0; row * kTileSide < self.sprite_height(); ++row) {
      const Box tile = Box::sized(kTileSide, row == 0 ? 0 : kTileSide, kTileSide, kTileSide);
      canvas.sprite_part(world.names<Names>().tiles, 0, tile,
                         self.position() + Vec2{column * kTileSide, row * kTileSide});
    }
  }
}

void define_rain_maker(CatalogueBuilder& builder, const Name& name, const Name& obstacle) {
  builder.define(name)
      .shows_later("raindrop_s")
      .depth(kRainDepth)
      .on_create([obstacles = builder.kind(obstacle)](World& world, Instance& self) {
        scr_rain_init(world, self.fields<GridRain>(), obstacles);
      })
      .on_step(scr_rain_spawn)
      .on_draw(scr_rain_draw);
}

}  // namespace

void define_grid_rain(CatalogueBuilder& builder) {
  builder.resolve<Names>();
  define_rain_maker(builder, "objRainmaker", "objPlatform");
  define_rain_maker(builder, "objRain2test", "oParSolid");
  builder.define("objPlatform").sprite("rain_platform_s").on_step(shuttle_through_rain).on_draw(draw_tiles);
}

}  // namespace thistlewick
