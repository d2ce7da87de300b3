/*
 * Draws the game into PNG files: screenshots, maps of whole rooms, shots along a route, a sheet of
 * sprites and a cast in bands. The savers collect drawing in a DrawList, through a Canvas or from
 * the world's own picture, and paste it into a Photo, which scales it from the size given to the
 * box given. Both kinds of map are put together from the screen-wide columns of `draw_column`.
 */
#include "playtest/pictures.h"

#include <fnmatch.h>

#include <sstream>

#include "app/game.h"
#include "core/core_names.h"
#include "engine/file_error.h"
#include "platform/photo.h"
#include "playtest/route.h"

namespace thistlewick::playtest {
namespace {

constexpr Colour kPaper = Colour::rgb(156, 201, 208);
constexpr Colour kMagenta = Colour::rgb(255, 0, 255);
constexpr Colour kCyan = Colour::rgb(0, 255, 255);

void outline(Canvas& canvas, const Shape& shape, Colour colour, double thickness) {
  // Starting from the last corner closes the outline: corners A, B and C give the lines C to A, A
  // to B and B to C.
  Vec2 from = shape.corners().back();
  for (const Vec2 to : shape.corners()) canvas.line(std::exchange(from, to), to, {colour}, thickness);
}

void draw_boxes(World& world, Canvas& canvas, double thickness) {
  const KindId kill_zone = world.catalogue().find_kind("killzone_o");
  world.for_each([&](const Instance& instance) {
    if (instance.shape() == nullptr) return;
    // Without a sprite, solid things are white and the others yellow; those with a sprite are
    // cyan. A kill zone is red whatever else it is.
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

// One screen-wide column of the whole room, from top to bottom.
DrawList draw_column(World& world, const MapOptions& options, const Box& window, double scale) {
  // What is drawn later covers what came before: the sky or plain paper, the room, the route, and
  // then the boxes and the ruler.
  DrawList list;
  Canvas canvas(world.catalogue(), &list, window);
  if (world.room().sky) {
    canvas.sprite_stretched(world.room().sky, 0, world.room().bounds());
  } else {
    canvas.rectangle(world.room().bounds(), {kPaper});
  }
  // Works on a copy, so that drawing one column cannot change the world that the next is drawn
  // from.
  World(world).survey(canvas);
  for (size_t i = 1; i < options.route.size(); ++i) {
    // The width is in pixels of the room, which shrink with the picture. At a scale of 0.5 the
    // line is 4 wide here and comes out 2 wide.
    canvas.line(options.route[i - 1], options.route[i], {kMagenta}, 2 / scale);
  }
  if (options.boxes) {
    draw_boxes(world, canvas, 1.5 / scale);
    draw_ruler(world, canvas, 1.5 / scale);
  }
  return list;
}

int columns_of(const World& world) {
  // Rounded up, so the last column may reach past the right edge of the room.
  return static_cast<int>(std::ceil(world.room().size.x / kScreen.width()));
}

}  // namespace

void save_screenshot(const World& world, const std::filesystem::path& png) {
  Photo photo(world.catalogue(), find_assets(), kScreen.size());
  photo.paste(world.picture(), kScreen.size(), kScreen);
  photo.save(png);
}

// Cuts a wide room into strips and stacks them, each as high as the whole room, since one long
// strip would be too wide to look at.
void save_map(World& world, const MapOptions& options, const std::filesystem::path& png) {
  constexpr double kWidestPicture = 2048;
  constexpr double kLargestPicture = kWidestPicture * 1600;
  constexpr double kGap = 8;
  const Vec2 room = world.room().size;
  // A scale of 0 or less asks for one that fits: it goes down from 1 in steps of 1/80 until the
  // room covers at most 2048 * 1600 pixels. A room of 4000 by 1000 ends at 0.9. A scale that is
  // given is taken as it is.
  double scale = options.scale > 0 ? options.scale : 1;
  while (options.scale <= 0 && room.x * room.y * scale * scale > kLargestPicture) scale -= 1.0 / 80;

  const int columns = columns_of(world);
  // At least one, even if a single screen is wider than the picture should be, or the next line
  // would divide by 0.
  const int columns_per_row = std::clamp(floor_int(kWidestPicture / (kScreen.width() * scale)), 1, columns);
  // Rounded up: ten columns at four to a row take three rows.
  const int rows = (columns + columns_per_row - 1) / columns_per_row;
  const Vec2 tile = Vec2{kScreen.width(), room.y} * scale;
  // The gap lies only between rows, so the last one is taken off. Rounding the tile's height up
  // lets each row start on a whole pixel.
  Photo photo(world.catalogue(), find_assets(),
              {columns_per_row * tile.x, rows * (std::ceil(tile.y) + kGap) - kGap});

  for (int column = 0; column < columns; ++column) {
    const Box window = Box::sized(column * kScreen.width(), 0, kScreen.width(), room.y);
    const int row = column / columns_per_row;
    photo.paste(
        draw_column(world, options, window, scale), window.size(),
        Box::sized(column % columns_per_row * tile.x, row * (std::ceil(tile.y) + kGap), tile.x, tile.y));
  }
  photo.save(png);
}

void save_maps_of_levels(std::vector<std::pair<std::string, World>>& levels,
                         const std::filesystem::path& png) {
  constexpr double kWidth = 4096;
  constexpr double kGap = 12;
  constexpr double kLabelHeight = 80;
  constexpr double kLabelScale = 2;  // so that it reads in a picture shrunk to fit a page
  if (levels.empty()) throw std::runtime_error("no levels to draw");
  double widest = 0;
  double height = 0;
  for (const auto& [label, world] : levels) widest = std::max(widest, world.room().size.x);
  // One scale for all, set by the widest room, so the levels can be compared by size.
  const double scale = kWidth / widest;
  for (const auto& [label, world] : levels)
    height += kLabelHeight + std::ceil(world.room().size.y * scale) + kGap;
  // The first level's catalogue serves the captions and the photo for all of them, so the levels
  // must share it.
  const Catalogue& catalogue = levels.front().second.catalogue();
  Photo photo(catalogue, find_assets(), {kWidth, height - kGap});

  double top = 0;
  for (auto& [label, world] : levels) {
    // The caption is laid out in a band of half the size and pasted at full size, which doubles
    // the letters.
    const Box band = Box::sized(0, 0, kWidth / kLabelScale, kLabelHeight / kLabelScale);
    DrawList caption;
    Canvas(catalogue, &caption, band).text(catalogue.names<CoreNames>().counter_font, label, {4, 4});
    photo.paste(caption, band.size(), Box::sized(0, top, kWidth, kLabelHeight));
    top += kLabelHeight;
    const Vec2 tile = Vec2{kScreen.width(), world.room().size.y} * scale;
    for (int column = 0; column < columns_of(world); ++column) {
      const Box window = Box::sized(column * kScreen.width(), 0, kScreen.width(), world.room().size.y);
      photo.paste(draw_column(world, {}, window, scale), window.size(),
                  Box::sized(column * tile.x, top, tile.x, tile.y));
    }
    // The same rounding as in the sum of the heights above; if the two differed, the last level
    // would miss the bottom of the photo.
    top += std::ceil(tile.y) + kGap;
  }
  photo.save(png);
}

// Plays the world forward once and stops for each shot. That works because the shares of the way
// only grow from shot to shot.
void save_tour(World world, const InputScript& route, int shots, const std::filesystem::path& png) {
  constexpr int kAcross = 3;
  constexpr Vec2 kShot = kScreen.size() * 0.5;
  constexpr Vec2 kLabelPlace = {kScreen.width() / 2, kScreen.height() - 50};
  const std::vector<Vec2> line = follow_route(world, route).line;
  std::vector<double> covered = {0};
  // The way covered up to each point of the line. It never goes down, as the search below needs.
  for (size_t i = 1; i < line.size(); ++i) covered.push_back(covered.back() + distance(line[i - 1], line[i]));

  const int rows = (shots + kAcross - 1) / kAcross;
  Photo photo(world.catalogue(), find_assets(), {kShot.x * std::min(shots, kAcross), kShot.y * rows});
  // Three shots fall at 0.02, 0.505 and 0.99 of the way. A single one is taken halfway, as there
  // would be no step to divide by.
  for (int shot = 0; shot < shots; ++shot) {
    // The camera needs a moment to find her at the start, and the last shot comes before the door closes.
    const double share = std::lerp(0.02, 0.99, shots > 1 ? shot / (shots - 1.0) : 0.5);
    // The first frame by which she has covered that much. Going by distance and not by time keeps
    // a long wait from taking up several shots.
    const auto frame = std::ranges::lower_bound(covered, covered.back() * share) - covered.begin();
    while (world.frame_count() <= frame) world.frame(route.events_at(world.frame_count() + 1));

    DrawList picture = world.picture();
    Canvas(world.catalogue(), &picture, kScreen)
        .text(core_names(world).counter_font, in_words(line[static_cast<size_t>(frame)]), kLabelPlace,
              Align::kCentre);
    const int row = shot / kAcross;
    // Each shot is drawn one pixel smaller on every side, which leaves a thin line between
    // neighbours.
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
      // Starts a new row when the next frame would cross the right edge. The first frame is
      // exempt, so a sprite wider than the sheet does not leave an empty row.
      if (frame > 0 && corner.x + sprite.width() > kWidth) corner = {kGap, corner.y + sprite.height() + kGap};
      // Puts the origin where the top left of the sprite's frame meets the corner. The red dot
      // below marks that origin and the cyan line the shape.
      const Vec2 origin = corner - sprite.frame.top_left();
      canvas.sprite(catalogue.find_sprite(sprite.name), frame, origin);
      outline(canvas, sprite.shape.at({origin}), kCyan, 1);
      canvas.disc(origin, 2.5, {kRed});
      corner.x += sprite.width() + kGap;
    }
    bottom = corner.y + sprite.height() + kGap;
  }
  // Each match moves `bottom` down by at least its label and gaps, so 0 means that there was none.
  if (bottom == 0) throw std::runtime_error("no sprite matches " + pattern);

  // What lies below the tallest allowed height is cut off.
  const Vec2 size = {kWidth, std::min(bottom, kTallest)};
  Photo photo(catalogue, find_assets(), size);
  photo.paste(list, size, Box::between({}, size));
  photo.save(png);
}

namespace {

struct Band {
  Colour colour;
  std::string title;
  std::vector<KindId> kinds;
};

// Reads a list in which a line like "band c0e2c0 Some title" opens a band and the lines after it
// name its kinds, several to a line if need be. What follows a # is dropped, and lines left empty
// are skipped but still counted for the error messages.
std::vector<Band> read_bands(const Catalogue& catalogue, const std::filesystem::path& list) {
  const std::string file = list.string();
  std::istringstream text(read_whole_file(list));
  std::vector<Band> bands;
  int number = 0;
  for (std::string line; std::getline(text, line);) {
    ++number;
    std::istringstream words(line.substr(0, line.find('#')));
    std::string word;
    if (!(words >> word)) continue;
    if (word == "band") {
      unsigned int rgb = 0;
      std::string title;
      // The title is the rest of the line, spaces included; only those in front of it are skipped.
      if (!(words >> std::hex >> rgb) || !std::getline(words >> std::ws, title)) {
        throw FileError(file, number, "a band is \"band\" with a colour like c0e2c0 and a title");
      }
      // Two hex digits for each of red, green and blue: c0e2c0 becomes 192, 226 and 192.
      bands.push_back({Colour::rgb(rgb >> 16U, (rgb >> 8U) & 0xffU, rgb & 0xffU), title});
      continue;
    }
    if (bands.empty()) throw FileError(file, number, "a band must come before its kinds");
    do {
      const KindId kind = catalogue.find_kind(word);
      // A kind without a sprite is refused here because `save_cast` looks up the sprite of every
      // kind listed.
      if (!kind || !catalogue.kind(kind).sprite)
        throw FileError(file, number, "there is no kind " + word + " with a sprite");
      bands.back().kinds.push_back(kind);
    } while (words >> word);
  }
  if (bands.empty()) throw FileError(file, "lists no band");
  return bands;
}

}  // namespace

void save_cast(const Catalogue& catalogue, const std::filesystem::path& list,
               const std::filesystem::path& png) {
  // Drawn twice as large and then halved, so that the names come out at half the size of the font.
  constexpr double kZoom = 2;
  constexpr double kWidth = 1640;
  constexpr double kTallest = 15000;
  constexpr double kTitle = 26;
  constexpr double kLabel = 22;
  const SpriteId font = catalogue.names<CoreNames>().small_font;
  const Box paper = {0, 0, kWidth * kZoom, kTallest * kZoom};
  DrawList picture;
  Canvas canvas(catalogue, &picture, paper);

  double top = 0;
  for (const Band& band : read_bands(catalogue, list)) {
    // Stays 0 for a band without kinds, which then has only its title and an empty row for names.
    double tallest = 0;
    for (const KindId kind : band.kinds) {
      tallest = std::max(tallest, catalogue.sprite(catalogue.kind(kind).sprite).height());
    }
    const double bottom = top + kTitle + tallest + kLabel;
    canvas.rectangle(Box::between(Vec2{0, top} * kZoom, Vec2{kWidth, bottom} * kZoom), {band.colour});
    canvas.text(font, band.title, Vec2{8, top + 4} * kZoom);
    // Each stands on one line, in the middle of its share of the width.
    const double share = kWidth / static_cast<double>(band.kinds.size());
    const double feet = top + kTitle + tallest;
    for (size_t index = 0; index < band.kinds.size(); ++index) {
      const Kind& kind = catalogue.kind(band.kinds[index]);
      const Sprite& sprite = catalogue.sprite(kind.sprite);
      // Four kinds share the 1640 px as 410 each and stand at 205, 615, 1025 and 1435.
      const double middle = share * (static_cast<double>(index) + 0.5);
      // The bottom of the frame rests on the line, so tall and short ones stand on the same
      // ground.
      const Vec2 origin = {middle - sprite.frame.centre().x, feet - sprite.frame.bottom};
      canvas.sprite(kind.sprite, 0, origin * kZoom, {.scale = {kZoom, kZoom}});
      canvas.text(font, kind.name, Vec2{middle, feet + 2} * kZoom, Align::kCentre);
    }
    top = bottom;
  }

  const Vec2 size = {kWidth, std::min(top, kTallest)};
  Photo photo(catalogue, find_assets(), size);
  // The source is twice the size of the box it goes into, and this is where the halving happens.
  photo.paste(picture, size * kZoom, Box::between({}, size));
  photo.save(png);
}

}  // namespace thistlewick::playtest
