/*
 * Turns the nodes of a liquid body into strips of vertices and hands them to the canvas. The
 * drawing functions share strip_in_view, which picks the nodes near the view and asks a small
 * function from its caller where the strip's top and bottom cross each one. Colours and alphas
 * come from the gradient. The body is read and not changed, so its owner may draw several layers
 * in one frame.
 */
#include "environment/liquid_drawing.h"

namespace thistlewick {
namespace {

constexpr int kNodesPastTheView = 2;
constexpr double kBubbleAlpha = 0.6;

// Where a strip crosses one node.
struct Rung {
  double top;
  double bottom;
  int texture_column = 0;  // of as many as there are nodes
};

// Empty while the body is out of sight.
template <class RungAt>
std::vector<Vertex> strip_in_view(const Canvas& canvas, Instance& body, const Gradient& gradient,
                                  const RungAt& rung_at) {
  const LiquidFields& fields = liquid(body);
  if (!canvas.shows(body.bbox())) return {};
  const double spacing = fields.liquidnodewidth();
  // Rounds down to the node at or left of x; a spacing of 0 gives node 0.
  const auto node_at = [&](double x) { return floor_int(divide(x - body.x(), spacing)); };
  const int first = std::max(node_at(canvas.window().left), 0);
  // With a spacing of 25, a body at 0 and a view ending at 210, the node at or before the edge is
  // 8. Adding 2 ends the strip at node 10, so it runs past the edge. The limit also keeps the
  // spare node out.
  const int last = std::min(node_at(canvas.window().right) + kNodesPastTheView, fields.liquidnodes - 1);

  std::vector<Vertex> strip;
  for (int i = first; i <= last; ++i) {
    const Rung rung = rung_at(fields.node(i), i);
    const double x = body.x() + i * spacing;
    const double u = static_cast<double>(rung.texture_column) / fields.liquidnodes;
    // Top and bottom alternate, so each new pair closes one more slice of the strip.
    strip.push_back({{x, rung.top}, gradient.top, gradient.top_alpha, {u, 0}});
    strip.push_back({{x, rung.bottom}, gradient.bottom, gradient.bottom_alpha, {u, 1}});
  }
  return strip;
}

std::vector<Vertex> whole_depth(const Canvas& canvas, Instance& body, const Gradient& gradient) {
  const double bed = body.bbox().bottom;
  return strip_in_view(canvas, body, gradient, [bed](const LiquidNode& node, int i) {
    return Rung{node.shown_height(), bed, i};
  });
}

// A bubble fades in as it shrinks.
void draw_bubble(Canvas& canvas, Instance& body, const Bubble& bubble) {
  const Vec2 at = body.position() + bubble.at;
  const Box area = body.bbox();
  if (at.x <= area.left || at.x >= area.right || at.y >= area.bottom) return;
  // Greater y is lower, so this drops a bubble above the drawn wave, although it lives on and may
  // reappear.
  if (at.y <= liquid_point_y_precise(body, at.x)) return;
  // At life 1 a bubble has its full radius and alpha 0; at life 0.25 it has a quarter of the
  // radius and alpha 0.45.
  const Paint paint = {.alpha = kBubbleAlpha * (1 - bubble.life)};
  if (bubble.outline) {
    canvas.ring(at, bubble.radius * bubble.life, paint);
  } else {
    canvas.disc(at, bubble.radius * bubble.life, paint);
  }
}

}  // namespace

void liquid_draw(Canvas& canvas, Instance& body, const Gradient& gradient) {
  const std::vector<Vertex> strip = whole_depth(canvas, body, gradient);
  // An empty strip means that the body is out of view, so its bubbles are skipped too.
  if (strip.empty()) return;
  canvas.strip(strip, gradient.blend);
  for (const Bubble& bubble : liquid(body).liquidbubblearray) draw_bubble(canvas, body, bubble);
}

void liquid_draw_texture(Canvas& canvas, Instance& body, SpriteId texture, int frame,
                         const Gradient& gradient, Vec2 copies) {
  std::vector<Vertex> strip = whole_depth(canvas, body, gradient);
  for (Vertex& vertex : strip) vertex.uv = vertex.uv * copies;
  canvas.textured_strip(texture, frame, strip, gradient.blend);
}

void liquid_draw_surface(Canvas& canvas, Instance& body, double y_offset, const Gradient& gradient) {
  const auto wave_and_mirror = [y_offset](const LiquidNode& node, int /*i*/) {
    // A node at height 100 with a wave offset of 4 gives edges at 104 and 96, before y_offset. The
    // ribbon has no thickness where the offset is 0.
    return Rung{node.shown_height() + y_offset, node.height - node.wave_offset + y_offset};
  };
  canvas.strip(strip_in_view(canvas, body, gradient, wave_and_mirror), gradient.blend);
}

void liquid_draw_surface_texture(Canvas& canvas, Instance& body, SpriteId texture, double y_offset,
                                 double thickness, const Gradient& gradient) {
  const auto band = [=](const LiquidNode& node, int i) {
    const double top = node.shown_height() + y_offset;
    return Rung{top, top + thickness, i - 1};
  };
  canvas.textured_strip(texture, 0, strip_in_view(canvas, body, gradient, band), gradient.blend);
}

}  // namespace thistlewick
