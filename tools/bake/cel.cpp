/*
 * Turns one frame of a sprite into premultiplied pixels with librsvg and cairo. The drawing
 * supplies the posed SVG content once, and the area to render is either the recipe's own frame or
 * measured from the ink. The content is then wrapped in a document whose viewBox is that area, at
 * one unit per pixel, drawn into the cel's buffer and usually trimmed. Positions count from the
 * sprite's origin throughout, so trimming moves the cel's corner and not the picture.
 */
#include "bake/cel.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <memory>
#include <span>
#include <sstream>

namespace thistlewick::bake {
namespace {

using Svg = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

// A sprite without a frame of its own may reach this far from its origin.
constexpr int kReach = 1024;

// Cairo's ARGB32 keeps alpha in the top byte of a native 32-bit word, whatever the byte order.
uint32_t alpha_of(uint32_t pixel) { return pixel >> 24U; }

// Edges that are the wrong way round give a size of 0. The pixels are left for the caller to fill.
Cel blank_cel(int left, int top, int right, int bottom) {
  return {left, top, std::max(right - left, 0), std::max(bottom - top, 0), {}};
}

// A tile is drawn together with its neighbours, so that whatever crosses one edge comes in at the other.
Svg parse_svg(const Drawing& drawing, const SpriteRecipe& sprite, const std::string& pose, const Cel& area) {
  std::ostringstream svg;
  svg << R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink")"
      << R"( xmlns:art="urn:thistlewick:art" viewBox=")" << area.left << ' ' << area.top << ' ' << area.width
      << ' ' << area.height << R"(">)" << pose << R"(<g id="picture">)";
  // The flags count as 0 or 1: a tile 64 px wide that repeats across is drawn at x -64, 0 and 64,
  // and one that repeats both ways nine times.
  for (int row = -int{sprite.tiles_down}; row <= int{sprite.tiles_down}; ++row) {
    for (int column = -int{sprite.tiles_across}; column <= int{sprite.tiles_across}; ++column) {
      svg << R"(<use href="#posed" x=")" << column * area.width << R"(" y=")" << row * area.height
          << R"("/>)";
    }
  }
  svg << "</g></svg>";

  const std::string text = svg.str();
  GError* error = nullptr;
  Svg handle(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error),
             g_object_unref);
  if (!handle) {
    // The message is copied before its error is freed, and kept to one line.
    std::string problem = error->message;
    g_error_free(error);
    std::erase(problem, '\n');
    drawing.fail(sprite.element, problem);
  }
  return handle;
}

RsvgRectangle viewport_of(const Cel& cel) {
  return {0, 0, static_cast<double>(cel.width), static_cast<double>(cel.height)};
}

Cel inked_area(const Drawing& drawing, const SpriteRecipe& sprite, const std::string& pose) {
  constexpr int kMargin = 12;  // for blurs, which the measurement leaves out
  const Cel all = blank_cel(-kReach, -kReach, kReach, kReach);
  const RsvgRectangle viewport = viewport_of(all);
  RsvgRectangle ink{};
  // The parsed document is a temporary that lives until this call has returned.
  rsvg_handle_get_geometry_for_layer(parse_svg(drawing, sprite, pose, all).get(), "#picture", &viewport, &ink,
                                     nullptr, nullptr);
  if (ink.width <= 0 || ink.height <= 0) return {};
  // Ink is measured from the corner of the viewport, 1024 px left of and above the origin. Ink
  // from 1000.7 to 1050.3 becomes -24 to 26, and -36 to 38 with the margin, which also makes up
  // for the fractions cut off here.
  const auto edge = [](double at) { return static_cast<int>(std::clamp(at, 0.0, 2.0 * kReach)) - kReach; };
  return blank_cel(edge(ink.x) - kMargin, edge(ink.y) - kMargin, edge(ink.x + ink.width) + kMargin,
                   edge(ink.y + ink.height) + kMargin);
}

std::span<const uint32_t> row_of(const Cel& cel, int y) {
  const auto width = static_cast<size_t>(cel.width);
  return std::span(cel.pixels).subspan(static_cast<size_t>(y) * width, width);
}

Cel trim(const Cel& cel) {
  int left = cel.width;
  int top = cel.height;
  int right = 0;
  int bottom = 0;
  for (int y = 0; y < cel.height; ++y) {
    for (int x = 0; x < cel.width; ++x) {
      if (alpha_of(row_of(cel, y)[static_cast<size_t>(x)]) == 0) continue;
      left = std::min(left, x);
      top = std::min(top, y);
      right = std::max(right, x + 1);
      bottom = y + 1;
    }
  }
  // No pixel shows, so the bounds were never set and must not be used.
  if (right == 0) return {};
  // Right and bottom are exclusive. With the cel's left at -36 and ink in columns 12 to 61, the
  // result runs from -24 to 26.
  Cel trimmed = blank_cel(cel.left + left, cel.top + top, cel.left + right, cel.top + bottom);
  for (int y = top; y < bottom; ++y) {
    trimmed.pixels.insert(trimmed.pixels.end(), row_of(cel, y).begin() + left,
                          row_of(cel, y).begin() + right);
  }
  return trimmed;
}

}  // namespace

// Climbs from the bottom: of 10 rows with the last three opaque it returns 7, and for an empty cel
// 0 without reading a pixel.
int Cel::first_opaque_row() const {
  const auto opaque = [](uint32_t pixel) { return alpha_of(pixel) == 0xff; };
  int row = height;
  while (row > 0 && std::ranges::all_of(row_of(*this, row - 1), opaque)) --row;
  return row;
}

Cel render_cel(const Drawing& drawing, const SpriteRecipe& sprite, int frame) {
  const std::string pose = drawing.pose(sprite, frame);
  Cel cel = sprite.frame ? std::apply(blank_cel, *sprite.frame) : inked_area(drawing, sprite, pose);
  // An area without a size cannot be a viewBox or a surface.
  if (cel.width == 0 || cel.height == 0) return {};
  const Svg svg = parse_svg(drawing, sprite, pose, cel);

  cel.pixels.resize(static_cast<size_t>(cel.width) * static_cast<size_t>(cel.height));
  cairo_surface_t* surface =
      cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(cel.pixels.data()),
                                          CAIRO_FORMAT_ARGB32, cel.width, cel.height, cel.width * 4);
  cairo_t* cairo = cairo_create(surface);
  const RsvgRectangle viewport = viewport_of(cel);
  const bool drawn = rsvg_handle_render_document(svg.get(), cairo, &viewport, nullptr) != 0;
  // Both are released before the failure is thrown and before `trim` reads the pixels that the
  // surface borrowed.
  cairo_destroy(cairo);
  cairo_surface_destroy(surface);
  if (!drawn) drawing.fail(sprite.element, sprite.name + " cannot be drawn");
  return sprite.trimmed ? trim(cel) : cel;
}

}  // namespace thistlewick::bake
