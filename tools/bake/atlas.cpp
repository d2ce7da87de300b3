/*
 * Renders every frame of a drawing's sprites, packs the distinct pictures onto PNG pages and
 * builds the text that says where each cel went. All cels are rendered first, because the spots
 * that stand for them hold plain pointers into those vectors. Packing then gives each spot its
 * page and position, the pages are written, and each cel is looked up again by its pixels for its
 * line of the list. Equal pictures share a spot, while the offsets from the origin stay with the
 * cels.
 */
#include "bake/atlas.h"

#include <cairo.h>

#include <algorithm>
#include <sstream>

#include "bake/cel.h"
#include "engine/file_error.h"

namespace thistlewick::bake {
namespace {

// Small pages waste little, and need little memory while they are being loaded. A larger cel gets its own.
constexpr int kPageSide = 1024;
// Empty pixels between neighbours on a shelf and between shelves. The rim of a page gets none.
constexpr int kGap = 2;
constexpr int kShelfWidthStep = 8;

struct Spot {
  const Cel* cel;
  size_t page = 0;
  int x = 0;
  int y = 0;
};

struct Page {
  int width = 0;
  int height = 0;
};

// Height needs no test: with equal widths, equal pixel counts mean equal heights. Cels without
// pixels all count as one picture.
bool same_pixels(const Cel& a, const Cel& b) { return a.width == b.width && a.pixels == b.pixels; }

// Fills pages in the order given and overwrites the place in each spot. At a shelf width of 100,
// cels 60, 30 and 20 px wide go to x 0 and 62, and the third, which would end at 114, starts a new
// shelf 2 px below the page's content so far.
std::vector<Page> shelve(std::vector<Spot>& spots, int shelf_width) {
  std::vector<Page> pages;
  int x = 0;
  int y = 0;
  for (Spot& spot : spots) {
    if (x > 0 && x + spot.cel->width > std::max(shelf_width, pages.back().width)) {
      x = 0;
      y = pages.back().height + kGap;
    }
    const bool fits = y + spot.cel->height <= kPageSide && spot.cel->width <= shelf_width;
    // On the first shelf of a page nothing is turned away, so a cel larger than a page still finds
    // a place instead of opening page after page.
    if (pages.empty() || (y > 0 && (!fits || pages.back().width > shelf_width))) {
      pages.emplace_back();
      x = y = 0;
    }
    spot = {spot.cel, pages.size() - 1, x, y};
    pages.back().width = std::max({pages.back().width, x + spot.cel->width, 1});
    pages.back().height = std::max({pages.back().height, y + spot.cel->height, 1});
    x += spot.cel->width + kGap;
  }
  return pages;
}

// Shelves of cels, the tallest first, at whichever width needs the fewest pages and wastes the least of them.
std::vector<Page> pack(std::vector<Spot>& spots) {
  std::ranges::stable_sort(spots, std::greater(), [](const Spot& spot) { return spot.cel->height; });
  const auto cost_at = [&](int shelf_width) {
    const std::vector<Page> pages = shelve(spots, shelf_width);
    int pixels = 0;
    for (const Page& page : pages) pixels += page.width * page.height;
    // Pairs compare the page count first, so the pixels only settle ties.
    return std::pair(pages.size(), pixels);
  };
  std::vector<int> widths;
  for (int width = kPageSide; width > 0; width -= kShelfWidthStep) widths.push_back(width);
  // The first of equal costs wins, which is the widest shelf, as the widths run from 1024 down to
  // 8.
  return shelve(spots, std::ranges::min(widths, {}, cost_at));
}

void write_page(const std::filesystem::path& file, size_t index, Page page, const std::vector<Spot>& spots) {
  std::vector<uint32_t> pixels(static_cast<size_t>(page.width) * static_cast<size_t>(page.height));
  for (const Spot& spot : spots) {
    if (spot.page != index) continue;
    for (std::ptrdiff_t y = 0; y < spot.cel->height; ++y) {
      std::copy_n(spot.cel->pixels.begin() + y * spot.cel->width, spot.cel->width,
                  pixels.begin() + (spot.y + y) * page.width + spot.x);
    }
  }
  // The surface borrows the buffer, so `pixels` must outlive it and keep its size. What no cel
  // covers stays zero, which is transparent.
  cairo_surface_t* surface =
      cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels.data()),
                                          CAIRO_FORMAT_ARGB32, page.width, page.height, page.width * 4);
  const cairo_status_t status = cairo_surface_write_to_png(surface, file.c_str());
  cairo_surface_destroy(surface);
  if (status != CAIRO_STATUS_SUCCESS) throw FileError(file.string(), "cannot be written");
}

std::array<int, 4> frame_around(const std::vector<Cel>& cels) {
  std::optional<std::array<int, 4>> frame;
  for (const Cel& cel : cels) {
    // An empty cel sits at 0, 0 without a size and would stretch the frame to the origin.
    if (cel.pixels.empty()) continue;
    const std::array own = {cel.left, cel.top, cel.left + cel.width, cel.top + cel.height};
    const auto [left, top, right, bottom] = frame.value_or(own);
    frame = {std::min(left, own[0]), std::min(top, own[1]), std::max(right, own[2]),
             std::max(bottom, own[3])};
  }
  return frame.value_or(std::array{0, 0, 1, 1});
}

}  // namespace

std::string bake_atlas(const Drawing& drawing, const std::filesystem::path& folder,
                       const std::string& listed_as) {
  const std::vector<SpriteRecipe> sprites = drawing.sprites();
  std::vector<std::vector<Cel>> cels(sprites.size());
  for (size_t i = 0; i < sprites.size(); ++i) {
    for (int frame = 0; frame < sprites[i].frames; ++frame) {
      cels[i].push_back(render_cel(drawing, sprites[i], frame));
    }
  }

  std::vector<Spot> spots;
  const auto spot_of = [&](const Cel& cel) {
    return std::ranges::find_if(spots, [&](const Spot& spot) { return same_pixels(*spot.cel, cel); });
  };
  for (const std::vector<Cel>& frames : cels) {
    for (const Cel& cel : frames) {
      if (spot_of(cel) == spots.end()) spots.push_back({&cel});
    }
  }

  std::ostringstream list;
  list << "atlas " << listed_as << '\n';
  const std::vector<Page> pages = pack(spots);
  for (size_t i = 0; i < pages.size(); ++i) {
    const std::string file = std::to_string(i) + ".png";
    write_page(folder / file, i, pages[i], spots);
    list << "page " << file << ' ' << pages[i].width << ' ' << pages[i].height << '\n';
  }
  for (size_t i = 0; i < sprites.size(); ++i) {
    list << "sprite " << sprites[i].name;
    for (const int edge : sprites[i].frame.value_or(frame_around(cels[i]))) list << ' ' << edge;
    list << ' ' << sprites[i].speed;
    for (const double coordinate : sprites[i].shape) list << ' ' << coordinate;
    list << '\n';
    for (const Cel& cel : cels[i]) {
      const Spot& spot = *spot_of(cel);
      list << "cel " << spot.page << ' ' << spot.x << ' ' << spot.y << ' ' << cel.width << ' ' << cel.height
           << ' ' << cel.left << ' ' << cel.top << ' ' << cel.first_opaque_row() << '\n';
    }
  }
  return list.str();
}

}  // namespace thistlewick::bake
