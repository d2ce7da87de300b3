/*
 * Rain falls through a grid of cells that records which parts of the room are solid. The grid is
 * filled from the obstacles when a rain maker is created; each step then adds drops above the
 * view, and drawing moves them and turns those in a solid cell into splashes. Drops therefore
 * advance with each draw, not with each step. The moving platform keeps the grid of the first
 * objRainmaker up to date by clearing its cells, moving and marking them again.
 */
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
  // Both directions must be checked, as the grid is one flat row after row. With 40 columns,
  // column 40 of row 0 would otherwise land on the first cell of row 1.
  if (column < 0 || column >= rain.columns || row < 0 || row >= rain.rows) return std::nullopt;
  return row * rain.columns + column;
}

bool is_occupied(const GridRain& rain, const GridRain::Drop& drop) {
  const auto cell =
      cell_index(rain, floor_int(drop.drop_x / rain.gridsize), floor_int(drop.drop_y / rain.gridsize));
  // Outside the grid nothing is solid, so drops that start above the room fall freely into it.
  return cell && rain.grid[*cell];
}

void mark_cells(GridRain& rain, const Instance& obstacle, bool occupied) {
  const Box area = obstacle.bbox();
  const auto cell_of = [&](double place) { return floor_int(place / rain.gridsize); };
  // The last row and column are left out. With cells of 16, a box from 32 to 64 takes cells 2 and
  // 3, and one from 40 to 60 takes only cell 2.
  for (int row = cell_of(area.top); row < cell_of(area.bottom); ++row) {
    for (int column = cell_of(area.left); column < cell_of(area.right); ++column) {
      if (const auto cell = cell_index(rain, column, row)) rain.grid[*cell] = occupied;
    }
  }
}

void scr_rain_init(World& world, GridRain& rain, KindId obstacles) {
  // Part of a cell at the right or bottom edge of the room gets no place in the grid.
  rain.columns = floor_int(world.room().size.x / rain.gridsize);
  rain.rows = floor_int(world.room().size.y / rain.gridsize);
  rain.grid.assign(static_cast<size_t>(rain.columns) * static_cast<size_t>(rain.rows), false);
  world.for_each(obstacles, [&](const Instance& obstacle) { mark_cells(rain, obstacle, true); });
}

void scr_rain_spawn(World& world, Instance& self) {
  auto& rain = self.fields<GridRain>();
  for (int i = 0; i < rain.strength; ++i) {
    const double x = world.looks_random.whole(0, floor_int(world.view.width()));
    // Drops start just above the view, so they are seen falling in rather than appearing.
    const Vec2 start = world.view.top_left() + Vec2{x, -kStartAboveView};
    rain.list.push_back({.drop_x = start.x, .drop_y = start.y});
  }
}

void scr_rain_draw(World& world, Instance& self, Canvas& canvas) {
  const auto& names = world.names<Names>();
  auto& rain = self.fields<GridRain>();

  // Landed drops are copied to list2 before the erasing below, which uses the same test and would
  // lose them. Drops past the right or bottom edge go without a splash. The left edge needs no
  // test, since the rain drifts right.
  for (const GridRain::Drop& drop : rain.list) {
    if (is_occupied(rain, drop)) rain.list2.push_back(drop);
  }
  const Vec2 room = world.room().size;
  std::erase_if(rain.list, [&](const GridRain::Drop& drop) {
    return is_occupied(rain, drop) || drop.drop_x > room.x || drop.drop_y > room.y;
  });
  for (GridRain::Drop& drop : rain.list) {
    drop.drop_x += kFall.x;
    drop.drop_y += kFall.y;
    canvas.sprite(names.drop, 0, {drop.drop_x, drop.drop_y}, {.angle = direction_of(kFall)});
  }

  // Where it stood before its last move.
  for (GridRain::Drop& splash : rain.list2) {
    // The frame is drawn first and counted after. A splash of 4 frames shows 0 to 3 and is removed
    // below once drop_ani reaches 4.
    canvas.sprite(names.splash, splash.drop_ani++, {splash.drop_x, splash.drop_y - kFall.y});
  }
  const int frames = world.catalogue().sprite(names.splash).frame_count();
  std::erase_if(rain.list2, [frames](const GridRain::Drop& splash) { return splash.drop_ani >= frames; });
}

struct ShuttleFields {
  int dir = 0;  // 0 moving left, 1 moving right
};

// The turn at the left end loses no frame; the one at the right end does.
void shuttle(Instance& self) {
  int& dir = self.fields<ShuttleFields>().dir;
  // At 0 this fails, and the platform turns and moves to 2 in the same call. At 512 it only sets
  // dir to 0 and stands still until the next.
  if (dir == 0 && self.x() > 0) {
    self.move_by({-kShuttleSpeed, 0});
    return;
  }
  dir = self.x() < kShuttleRange ? 1 : 0;
  if (dir == 1) self.move_by({kShuttleSpeed, 0});
}

void shuttle_through_rain(World& world, Instance& self) {
  Instance* maker = world.first(world.names<Names>().rain_maker);
  if (maker == nullptr) return;
  // Cleared at the old place before moving, or the platform would leave a trail of solid cells
  // behind it. Without a rain maker it doesn't move at all.
  mark_cells(maker->fields<GridRain>(), self, false);
  shuttle(self);
  mark_cells(maker->fields<GridRain>(), self, true);
}

void draw_tiles(World& world, Instance& self, Canvas& canvas) {
  // Enough tiles to cover the sprite's size: a width of 40 takes three columns, the last reaching
  // past the edge. The top row uses one tile and all rows below it repeat another.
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
