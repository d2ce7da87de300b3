#include "playtest/pictures.h"

#include <fnmatch.h>

#include "app/game.h"
#include "core/core.h"
#include "platform/photo.h"
#include "playtest/route.h"

namespace thistlewick::playtest {
namespace {

constexpr Colour kPaper = Colour::rgb(156, 201, 208);
constexpr Colour kMagenta = Colour::rgb(255, 0, 255);
constexpr Colour kCyan = Colour::rgb(0, 255, 255);

void outline(Canvas& canvas, const Shape& shape, Colour colour, double thickness) {
  Vec2 from = shape.corners().back();
  for (const Vec2 to : shape.corners()) canvas.line(std::exchange(from, to), to, {colour}, thickness);
}

void draw_boxes(World& world, Canvas& canvas, double thickness) {
  const KindId kill_zone = world.catalogue().find_kind("killzone_o");
  world.for_each([&](const Instance& instance) {
    if (instance.shape() == nullptr) return;
    const Colour unseen = instance.is_a(core_names(world).solid) ? kWhite : kYellow;
    const Colour colour = instance.sprite() ? kCyan : unseen;
    outline(canvas, instance.shape()->at(instance.pose()), instance.is_a(kill_zone) ? kRed : colour,
            thickness);
  });
}

// Along the top, every 1000 px, and down the left of each such line, every 500.
void draw_ruler(const World& world, Canvas& canvas, double thickness) {
  const SpriteId font = core_names(world).counter_font;
  for (int x = 0; x < world.room().size.x; x += 1000) {
    for (int y = 0; y < world.room().size.y; y += 500) {
      const Vec2 at = Vec2{1, 0} * x + Vec2{0, 1} * y;
      canvas.disc(at, 2 * thickness, {kWhite});
      canvas.text(font, std::to_string(x) + "," + std::to_string(y), at + Vec2{10, 10});
    }
  }
}

}  // namespace

void save_screenshot(const World& world, const std::filesystem::path& png) {
  Photo photo(world.catalogue(), find_assets(), kScreen.size());
  photo.paste(world.picture(), kScreen.size(), kScreen);
  photo.save(png);
}

void save_map(World& world, const MapOptions& options, const std::filesystem::path& png) {
  constexpr double kWidestPicture = 2048;
  constexpr double kLargestPicture = kWidestPicture * 1600;
  constexpr double kGap = 8;
  // Each column is drawn at full size in strips of this height, and each strip scaled down into its place, so
  // that a tall room needs no more memory than a short one.
  constexpr double kStripHeight = 4096;
  const Vec2 room = world.room().size;
  double scale = options.scale > 0 ? options.scale : 1;
  while (options.scale <= 0 && room.x * room.y * scale * scale > kLargestPicture) scale -= 1.0 / 80;

  const int columns = static_cast<int>(std::ceil(room.x / kScreen.width()));
  const int columns_per_row = std::clamp(floor_int(kWidestPicture / (kScreen.width() * scale)), 1, columns);
  const int rows = (columns + columns_per_row - 1) / columns_per_row;
  const Vec2 tile = Vec2{kScreen.width(), room.y} * scale;
  Photo photo(world.catalogue(), find_assets(),
              {columns_per_row * tile.x, rows * (std::ceil(tile.y) + kGap) - kGap});

  for (int column = 0; column < columns; ++column) {
    const int row = column / columns_per_row;
    const Vec2 corner = {column % columns_per_row * tile.x, row * (std::ceil(tile.y) + kGap)};
    for (double top = 0; top < room.y; top += kStripHeight) {
      const Box window =
          Box::sized(column * kScreen.width(), top, kScreen.width(), std::min(kStripHeight, room.y - top));
      DrawList list;
      Canvas canvas(world.catalogue(), &list, window);
      if (world.room().sky) {
        canvas.sprite_stretched(world.room().sky, 0, world.room().bounds());
      } else {
        canvas.rectangle(world.room().bounds(), {kPaper});
      }
      World(world).survey(canvas);
      for (size_t i = 1; i < options.route.size(); ++i) {
        canvas.line(options.route[i - 1], options.route[i], {kMagenta}, 2 / scale);
      }
      if (options.boxes) {
        draw_boxes(world, canvas, 1.5 / scale);
        draw_ruler(world, canvas, 1.5 / scale);
      }
      photo.paste(list, window.size(),
                  Box::between(corner + Vec2{0, top * scale}, corner + Vec2{tile.x, window.bottom * scale}));
    }
  }
  photo.save(png);
}

void save_tour(World world, const InputScript& route, int shots, const std::filesystem::path& png) {
  constexpr int kAcross = 3;
  constexpr Vec2 kShot = kScreen.size() * 0.5;
  constexpr Vec2 kLabelPlace = {kScreen.width() / 2, kScreen.height() - 50};
  const std::vector<Vec2> line = follow_route(world, route).line;
  std::vector<double> covered = {0};
  for (size_t i = 1; i < line.size(); ++i) covered.push_back(covered.back() + distance(line[i - 1], line[i]));

  const int rows = (shots + kAcross - 1) / kAcross;
  Photo photo(world.catalogue(), find_assets(), {kShot.x * std::min(shots, kAcross), kShot.y * rows});
  for (int shot = 0; shot < shots; ++shot) {
    // The camera needs a moment to find her at the start, and the last shot comes before the door closes.
    const double share = std::lerp(0.02, 0.99, shots > 1 ? shot / (shots - 1.0) : 0.5);
    const auto frame = std::ranges::lower_bound(covered, covered.back() * share) - covered.begin();
    while (world.frame_count() <= frame) world.frame(route.events_at(world.frame_count() + 1));

    DrawList picture = world.picture();
    Canvas(world.catalogue(), &picture, kScreen)
        .text(core_names(world).counter_font, in_words(line[static_cast<size_t>(frame)]), kLabelPlace,
              Align::kCentre);
    const int row = shot / kAcross;
    photo.paste(picture, kScreen.size(),
                Box::sized(shot % kAcross * kShot.x, row * kShot.y, kShot.x, kShot.y).grown(-1));
  }
  photo.save(png);
}

void save_sheet(const Catalogue& catalogue, const std::string& pattern, const std::filesystem::path& png) {
  constexpr double kWidth = 1800;
  constexpr double kTallest = 30000;
  constexpr double kGap = 8;
  constexpr double kLabelHeight = 30;
  const Box paper = {0, 0, kWidth, kTallest};
  DrawList list;
  Canvas canvas(catalogue, &list, paper);
  canvas.rectangle(paper, {kPaper});

  double bottom = 0;
  for (const Sprite& sprite : catalogue.sprites()) {
    if (fnmatch(pattern.c_str(), sprite.name.c_str(), 0) != 0) continue;
    canvas.text(catalogue.names<CoreNames>().small_font, sprite.name, {kGap, bottom});
    Vec2 corner = {kGap, bottom + kGap + kLabelHeight};
    for (int frame = 0; frame < sprite.frame_count(); ++frame) {
      if (frame > 0 && corner.x + sprite.width() > kWidth) corner = {kGap, corner.y + sprite.height() + kGap};
      const Vec2 origin = corner - sprite.frame.top_left();
      canvas.sprite(catalogue.find_sprite(sprite.name), frame, origin);
      outline(canvas, sprite.shape.at({origin}), kCyan, 1);
      canvas.disc(origin, 2.5, {kRed});
      corner.x += sprite.width() + kGap;
    }
    bottom = corner.y + sprite.height() + kGap;
  }
  if (bottom == 0) throw std::runtime_error("no sprite matches " + pattern);

  const Vec2 size = {kWidth, std::min(bottom, kTallest)};
  Photo photo(catalogue, find_assets(), size);
  photo.paste(list, size, Box::between({}, size));
  photo.save(png);
}

}  // namespace thistlewick::playtest
