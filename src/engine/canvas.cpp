/*
 * Turns drawing calls made in room coordinates into a list of commands, shifted so that the
 * window's corner is the origin. Sprites, whole, cut, stretched or tiled, all end in cel_part,
 * which drops what cannot be seen. Shapes and textured strips are broken into quads or triangles,
 * which join the run before them where page and blend allow. Commands are kept in the order of the
 * calls, so later drawing goes on top.
 */
#include "engine/canvas.h"

#include "engine/catalogue.h"
#include "engine/instance.h"

namespace thistlewick {
namespace {

// Whole pixels keep tiles from showing seams and outlines from shimmering.
Vec2 snapped(Vec2 point) { return {std::floor(point.x + 0.5), std::floor(point.y + 0.5)}; }

Vertex painted(Vec2 at, const Paint& paint) {
  return {.at = at, .colour = paint.colour, .alpha = paint.alpha};
}

Vertex between(const Vertex& from, const Vertex& to, double share) {
  return {lerp(from.at, to.at, share), mix(from.colour, to.colour, share),
          std::lerp(from.alpha, to.alpha, share), lerp(from.uv, to.uv, share)};
}

// Calls back with the two directions that bound each slice of a circle, the finer the larger the circle is.
template <class Visit>
void for_each_slice(double radius, const Visit& visit) {
  // A radius of 100 gives 40 slices. Below about 2 the count stays at 6, and from 576 on at 96.
  const int slices = std::clamp(nearest_int(4 * std::sqrt(radius)), 6, 96);
  const Vec2 turn = heading(360.0 / slices);
  Vec2 from = {1, 0};
  for (int slice = 1; slice <= slices; ++slice) {
    // Each direction is turned from the last, so rounding errors add up. Ending on the exact first
    // direction closes the circle without a gap.
    const Vec2 to = slice == slices ? Vec2{1, 0} : turned(from, turn);
    visit(from, to);
    from = to;
  }
}

}  // namespace

// Only the corner is rounded and the size stays: a window from 10.6 starts at 11. Sprite positions
// are rounded too, so their difference is a whole number of pixels.
Canvas::Canvas(const Catalogue& catalogue, DrawList* list, const Box& window)
    : catalogue_(catalogue),
      list_(list),
      window_(window.moved(snapped(window.top_left()) - window.top_left())) {}

// Both part and origin are in the sprite's frame coordinates, and origin is the point that lands
// on at.
void Canvas::cel_part(SpriteId sprite, int frame, const Box& part, Vec2 origin, Vec2 at, const Look& look) {
  const Cel& cel = catalogue_.sprite(sprite).cel(frame);
  const Box shown = part.clipped_to(cel.area);
  if (shown.is_empty() || look.alpha <= 0 ||
      !shows(reach_of(shown.moved(-origin), {at, look.scale, look.angle}))) {
    return;
  }
  // The texel moves with the clipping: if the cel's area starts at 4 and the shown part at 10,
  // reading starts 6 texels further in.
  list_->commands.emplace_back(SpriteDraw{.sprite = sprite,
                                          .frame = frame,
                                          .page = cel.page,
                                          .texel = cel.texel + shown.top_left() - cel.area.top_left(),
                                          .area = shown.moved(-origin),
                                          .at = snapped(at) - window_.top_left(),
                                          .look = look});
}

void Canvas::instance(const Instance& instance) {
  if (!instance.sprite()) return;
  sprite(instance.sprite(), instance.whole_frame(), instance.position(),
         {.scale = instance.pose().scale,
          .angle = instance.angle(),
          .tint = instance.tint,
          .alpha = instance.alpha});
}

void Canvas::sprite(SpriteId sprite, int frame, Vec2 at, const Look& look) {
  if (list_ != nullptr) cel_part(sprite, frame, catalogue_.sprite(sprite).frame, {}, at, look);
}

void Canvas::sprite_part(SpriteId sprite, int frame, const Box& part, Vec2 at, const Look& look) {
  // The part is counted from the frame's corner, so it is moved into frame coordinates. Its own
  // corner then serves as the origin and lands on at.
  const Box area = Box::between(snapped(part.top_left()), snapped(part.bottom_right()))
                       .moved(catalogue_.sprite(sprite).frame.top_left());
  cel_part(sprite, frame, area, area.top_left(), at, look);
}

// Only the whole texels that the window shows: a sky stretched over a long room would otherwise be drawn at
// the room's size, and clipped only after that.
void Canvas::sprite_stretched(SpriteId sprite, int frame, const Box& area) {
  const Vec2 size = catalogue_.sprite(sprite).frame.size();
  const Vec2 scale = {area.width() / size.x, area.height() / size.y};
  const Box seen = area.clipped_to(window_);
  // An empty area leaves here as well, before its zero scale is divided by.
  if (seen.is_empty()) return;
  // Rounded outwards so that no edge is left bare. With a scale of 5, an area from 0 and a window
  // from 1000 to 1960, texels 200 to 392 are drawn, starting at 1000.
  const Box part = Box::between(
      {std::floor((seen.left - area.left) / scale.x), std::floor((seen.top - area.top) / scale.y)},
      {std::ceil((seen.right - area.left) / scale.x), std::ceil((seen.bottom - area.top) / scale.y)});
  sprite_part(sprite, frame, part, area.top_left() + Vec2{part.left * scale.x, part.top * scale.y},
              {.scale = scale});
}

// The scale may only be 1 or -1 on each axis, as multiplying by it below stands in for dividing.
void Canvas::sprite_tiled(SpriteId sprite, const Box& area, Vec2 anchor, const Look& look) {
  if (!shows(area)) return;
  const Box& tile = catalogue_.sprite(sprite).frame;
  const Vec2 origin = snapped(anchor);
  const Box seen = area.clipped_to(window_);
  // The area as the unmirrored tiles see it, around the origin of the one at the anchor.
  const Box wanted = Box::between((snapped(seen.top_left()) - origin) * look.scale,
                                  (snapped(seen.bottom_right()) - origin) * look.scale);
  // Rounding down finds the tile that holds the first edge, also left of or above the anchor. With
  // tiles 256 high from 0 and -100 to 500 wanted, the rows are -1, 0 and 1.
  for (int row = floor_int((wanted.top - tile.top) / tile.height());
       row * tile.height() + tile.top < wanted.bottom; ++row) {
    for (int column = floor_int((wanted.left - tile.left) / tile.width());
         column * tile.width() + tile.left < wanted.right; ++column) {
      const Vec2 shift = {column * tile.width(), row * tile.height()};
      // The wanted area is moved back into this tile, and cel_part clips it, so edge tiles are
      // drawn only in part.
      cel_part(sprite, 0, wanted.moved(-shift), {}, origin + shift * look.scale, look);
    }
  }
}

// Cels are counted from the space character, so anything before it has no glyph. Neighbours
// overlap by 0.18 of a digit: with digits 20 wide, a digit advances by 16.4 and a space by 8.4.
double Canvas::advance(SpriteId font, char character) const {
  constexpr double kSharedOutline = 0.18;
  const Sprite& glyphs = catalogue_.sprite(font);
  const double digit_width = glyphs.cel('0' - ' ').area.width();
  const double width = character == ' ' ? digit_width * 0.6 : glyphs.cel(character - ' ').area.width();
  return width - digit_width * kSharedOutline;
}

double Canvas::text_width(SpriteId font, std::string_view text) const {
  double width = 0;
  for (const char character : text) width += advance(font, character);
  return width;
}

void Canvas::text(SpriteId font, std::string_view text, Vec2 at, Align align, Colour colour) {
  if (list_ == nullptr) return;
  const Sprite& glyphs = catalogue_.sprite(font);
  if (align == Align::kCentre) {
    // Half of every advance adds up to half of text_width, so the text is centred by the same
    // measure.
    for (const char character : text) at.x -= advance(font, character) / 2;
  }
  for (const char character : text) {
    // Taking off the area's left edge makes the glyph itself, not its frame, begin at the pen.
    sprite(font, character - ' ', {at.x - glyphs.cel(character - ' ').area.left, at.y}, {.tint = colour});
    at.x += advance(font, character);
  }
}

void Canvas::triangles(uint16_t page, Blend blend, std::initializer_list<Vertex> vertices) {
  // Only the last command may be extended. Joining an earlier run would put these triangles
  // beneath whatever was drawn since.
  TrianglesDraw* run =
      list_->commands.empty() ? nullptr : std::get_if<TrianglesDraw>(&list_->commands.back());
  if (run == nullptr || run->page != page || run->blend != blend) {
    run = &std::get<TrianglesDraw>(list_->commands.emplace_back(
        TrianglesDraw{.page = page, .blend = blend, .first = list_->vertices.size()}));
  }
  // The run points into the command list, which must not grow until this is done. The loop below
  // adds only vertices.
  run->count += vertices.size();
  for (const Vertex& vertex : vertices) list_->vertices.emplace_back(vertex).at += -window_.top_left();
}

void Canvas::quad(uint16_t page, Blend blend, Rung from, Rung to) {
  if (!shows(Box::between(from[0].at, from[1].at).including(to[0].at).including(to[1].at))) return;
  // The two triangles share the edge from from[1] to to[0], so both rungs must list their sides in
  // the same order or the quad would cross itself.
  triangles(page, blend, {from[0], from[1], to[0], to[0], from[1], to[1]});
}

// Only the part that the window shows, for the same reason as a stretched sprite.
void Canvas::rectangle(const Box& area, const Paint& paint) {
  const Box seen = area.clipped_to(window_);
  if (seen.is_empty()) return;
  strip(std::array{painted(seen.top_left(), paint), painted({seen.left, seen.bottom}, paint),
                   painted({seen.right, seen.top}, paint), painted(seen.bottom_right(), paint)},
        paint.blend);
}

void Canvas::disc(Vec2 centre, double radius, const Paint& paint) {
  if (radius <= 0 || !shows(Box::between(centre, centre).grown(radius))) return;
  for_each_slice(radius, [&](Vec2 from, Vec2 to) {
    triangles(TrianglesDraw::kUntextured, paint.blend,
              {painted(centre, paint), painted(centre + from * radius, paint),
               painted(centre + to * radius, paint)});
  });
}

void Canvas::ring(Vec2 centre, double radius, const Paint& paint, double thickness) {
  // A thick ring on a small radius fills up instead of turning inside out: radius 3 with thickness
  // 10 runs from 0 to 8.
  const double inner = std::max(radius - thickness / 2, 0.0);
  const double outer = radius + thickness / 2;
  if (radius <= 0 || !shows(Box::between(centre, centre).grown(outer))) return;
  for_each_slice(radius, [&](Vec2 from, Vec2 to) {
    strip(std::array{painted(centre + from * inner, paint), painted(centre + from * outer, paint),
                     painted(centre + to * inner, paint), painted(centre + to * outer, paint)},
          paint.blend);
  });
}

void Canvas::line(Vec2 from, Vec2 to, const Paint& paint, double thickness) {
  // Without a length there is no direction, and the division below would be by zero.
  if (from == to) return;
  // At right angles to the line and half its thickness long: from (0, 0) to (10, 0) with thickness
  // 4 it is (0, 2).
  const Vec2 across = Vec2{from.y - to.y, to.x - from.x} * (thickness / 2 / distance(from, to));
  strip(std::array{painted(from - across, paint), painted(from + across, paint), painted(to - across, paint),
                   painted(to + across, paint)},
        paint.blend);
}

void Canvas::strip(std::span<const Vertex> vertices, Blend blend) {
  // Neighbouring quads share a rung, hence steps of 2: four vertices make one quad, six make two,
  // and fewer than four make none.
  for (size_t i = 0; i + 4 <= vertices.size(); i += 2) {
    quad(TrianglesDraw::kUntextured, blend, vertices.subspan(i).first<2>(),
         vertices.subspan(i + 2).first<2>());
  }
}

void Canvas::textured_strip(SpriteId sprite, int frame, std::span<const Vertex> vertices, Blend blend) {
  if (list_ == nullptr) return;
  const Cel& cel = catalogue_.sprite(sprite).cel(frame);
  for (size_t i = 0; i + 4 <= vertices.size(); i += 2) {
    repeating_quad(cel, blend, vertices.subspan(i).first<2>(), vertices.subspan(i + 2).first<2>());
  }
}

// A cel in an atlas cannot wrap, so the quad is cut wherever the texture begins again.
void Canvas::repeating_quad(const Cel& cel, Blend blend, Rung from, Rung to) {
  // Swapping whole rungs keeps the same quad but lets u grow from first_u to last_u, as the
  // cutting below expects.
  if (from[0].uv.x > to[0].uv.x) std::swap(from, to);
  const double first_u = from[0].uv.x;
  const double last_u = to[0].uv.x;
  const Page& page = catalogue_.pages()[cel.page];
  // Drawn in by half a texel, so that smoothing does not pick up the neighbours in the atlas.
  const Box texels = Box::between(cel.texel, cel.texel + cel.area.size()).grown(-0.5);

  // From 0.5 to 2.25 this cuts 0.5 to 1, 1 to 2 and 2 to 2.25. The first condition lets a quad
  // with no change in u be drawn once, even on a whole number.
  for (int repeat = floor_int(first_u); repeat == floor_int(first_u) || repeat < last_u; ++repeat) {
    const auto cut = [&](Rung end, double u) {
      std::array rung = {end[0], end[1]};
      for (size_t side = 0; side < rung.size(); ++side) {
        // A rung's own end is used as it is, which also avoids dividing by zero when first_u
        // equals last_u.
        if (u != end[0].uv.x) rung[side] = between(from[side], to[side], (u - first_u) / (last_u - first_u));
        const Vec2 texel = texels.top_left() + Vec2{u - repeat, rung[side].uv.y} * texels.size();
        rung[side].uv = {texel.x / page.width, texel.y / page.height};
      }
      return rung;
    };
    quad(cel.page, blend, cut(from, std::max<double>(first_u, repeat)),
         cut(to, std::min(last_u, repeat + 1.0)));
  }
}

// Positions are copied unchanged, so the picture must already be relative to the window. It must
// not be this canvas's own list, which grows during the loop.
void Canvas::picture(const DrawList& picture) {
  if (list_ == nullptr) return;
  for (const auto& command : picture.commands) {
    auto* run = std::get_if<TrianglesDraw>(&list_->commands.emplace_back(command));
    // With 30 vertices already in the list, a run starting at 6 now starts at 36. The vertices are
    // appended only after the loop, so every run is moved by the same count.
    if (run != nullptr) run->first += list_->vertices.size();
  }
  list_->vertices.insert(list_->vertices.end(), picture.vertices.begin(), picture.vertices.end());
}

}  // namespace thistlewick
