// Draws one frame of a sprite over a backdrop, as a square picture: the icons that a phone shows for the
// game.

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cmath>
#include <iostream>
#include <memory>
#include <sstream>

#include "bake/cel.h"
#include "engine/file_error.h"

namespace thistlewick::bake {
namespace {

namespace fs = std::filesystem;

// What the command line asks for. The designated initialisers in `main` must keep to the order of
// these fields.
struct Order {
  fs::path drawing;
  std::string sprite;
  int frame = 0;
  fs::path backdrop;
  double share = 1;  // of the icon's side that the sprite's larger side fills
  int size = 0;
  fs::path output;
};

// Every recipe of the drawing is read before the search, so a mistake in another sprite also stops
// the icon. The result refers to elements of `drawing`, which must stay alive while it is used.
SpriteRecipe find_sprite(const Order& order, const Drawing& drawing) {
  for (const SpriteRecipe& recipe : drawing.sprites()) {
    if (recipe.name == order.sprite) return recipe;
  }
  throw FileError(order.drawing.string(), "has no sprite " + order.sprite);
}

// The backdrop fills the square and the sprite stands on its middle, its inked area scaled to the share
// asked.
std::string compose(const Order& order) {
  const Drawing drawing(order.drawing);
  const SpriteRecipe sprite = find_sprite(order, drawing);
  // Rendered only to learn where the ink is. The icon draws the pose again as vectors, so
  // enlarging it costs no sharpness.
  const Cel ink = render_cel(drawing, sprite, order.frame);
  // A size of 0 would end up as a divisor in the scale below.
  if (ink.width == 0) throw FileError(order.drawing.string(), order.sprite + " shows nothing");

  pugi::xml_document backdrop;
  if (!backdrop.load_file(order.backdrop.c_str())) throw FileError(order.backdrop.string(), "is not XML");
  pugi::xml_node backdrop_root = backdrop.document_element();
  // Appending alone would leave two widths and two heights on an element that already has them.
  backdrop_root.remove_attribute("width");
  backdrop_root.remove_attribute("height");
  backdrop_root.append_attribute("width") = order.size;
  backdrop_root.append_attribute("height") = order.size;

  const double side = order.size * order.share;
  // For an icon of 512 px, a share of 0.75 and ink of 60 by 120 px, the side is 384 and the scale
  // 3.2. The sprite becomes 192 by 384 px and is placed at 160, 64.
  const double scale = side / std::max(ink.width, ink.height);
  const double width = ink.width * scale;
  const double height = ink.height * scale;
  std::ostringstream svg;
  svg << R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink")"
      << R"( xmlns:art="urn:thistlewick:art" viewBox="0 0 )" << order.size << ' ' << order.size << R"(">)";
  // Printed first, so that the sprite is painted over it. Printing the root element alone leaves
  // out any XML declaration, which could not stand inside another document.
  backdrop_root.print(svg, "", pugi::format_raw);
  // The inner viewBox is the inked area in the sprite's own coordinates, so the pose needs no
  // shift of its own. Both sides share one scale, so nothing is stretched.
  svg << R"(<svg x=")" << (order.size - width) / 2 << R"(" y=")" << (order.size - height) / 2
      << R"(" width=")" << width << R"(" height=")" << height << R"(" viewBox=")" << ink.left << ' '
      << ink.top << ' ' << ink.width << ' ' << ink.height << R"(">)" << drawing.pose(sprite, order.frame)
      << R"(<use href="#posed"/></svg></svg>)";
  return svg.str();
}

void draw(const Order& order) {
  const std::string text = compose(order);
  GError* error = nullptr;
  const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> svg(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error),
      g_object_unref);
  if (!svg) {
    const std::string problem = error->message;
    g_error_free(error);
    throw std::runtime_error("the icon cannot be read: " + problem);
  }
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, order.size, order.size);
  cairo_t* cairo = cairo_create(surface);
  const RsvgRectangle viewport = {0, 0, static_cast<double>(order.size), static_cast<double>(order.size)};
  const bool drawn = rsvg_handle_render_document(svg.get(), cairo, &viewport, nullptr) != 0;
  cairo_destroy(cairo);
  // A failed drawing is not written, so it does not overwrite an earlier icon.
  const bool written =
      drawn && cairo_surface_write_to_png(surface, order.output.c_str()) == CAIRO_STATUS_SUCCESS;
  // The surface is released before either error is thrown, as nothing else would free it.
  cairo_surface_destroy(surface);
  if (!drawn) throw std::runtime_error("the icon cannot be drawn");
  if (!written) throw FileError(order.output.string(), "cannot be written");
}

}  // namespace
}  // namespace thistlewick::bake

int main(int argc, char** argv) {
  try {
    // The program's name and seven arguments.
    if (argc != 8) {
      throw std::runtime_error("usage: icon DRAWING.svg SPRITE FRAME BACKDROP.svg SHARE SIZE OUTPUT.png");
    }
    // Text that is not a number makes the conversions throw, which ends in the handler below like
    // any other failure, with exit status 2.
    thistlewick::bake::draw({.drawing = argv[1],
                             .sprite = argv[2],
                             .frame = std::stoi(argv[3]),
                             .backdrop = argv[4],
                             .share = std::stod(argv[5]),
                             .size = std::stoi(argv[6]),
                             .output = argv[7]});
    return 0;
  } catch (const std::exception& error) {
    std::cerr << "icon: " << error.what() << '\n';
    return 2;
  }
}
