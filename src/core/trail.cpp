/*
 * Draws ribbons behind moving things. A trail instance adds its owner's position to the front of a
 * list on each draw, cuts the list to length and lays a textured strip along a smooth curve
 * through the points. Once the owner is gone, an alarm both shortens the list and ends the trail.
 * Because recording happens while drawing, the length counts drawn frames.
 */
#include "core/trail.h"
#include "core/definitions.h"

namespace thistlewick {
namespace {

constexpr int kVanishes = 0;

struct Names : NameList {
  KindId trail = kind("obj_trail");
  SpriteId spell_texture = sprite("spelltrail_s");
};

// A zero vector stays zero instead of being divided by its length of 0.
Vec2 unit(Vec2 v) { return v == Vec2{} ? v : v * (1 / length(v)); }

void scr_draw_trail(const World& world, const TrailFields& trail, Canvas& canvas) {
  if (trail.points.empty()) return;
  const Sprite& texture = world.catalogue().sprite(trail.sprite);
  const double width = texture.height() * trail.y_scale;
  Box reach = Box::between(trail.points[0], trail.points[0]);
  for (const Vec2 point : trail.points) reach = reach.including(point);
  // The ribbon reaches at most its width to either side of the points, so this margin is enough to
  // skip one that is out of view.
  if (!canvas.shows(reach.grown(std::abs(width)))) return;

  const Path curve(trail.points, Course::kSmooth);
  // An owner that stands still gives a curve without length, which has no direction to draw along.
  if (curve.length() == 0) return;
  // A young trail narrows less: with 5 points of 10 the tail keeps half its width, and with all 10
  // it ends in a tip.
  const double pinch = trail.pinch_end ? static_cast<double>(trail.points.size()) / trail.num_steps : 0;
  const double repeats = trail.x_scale == 0 ? 1 : curve.length() / (trail.x_scale * texture.width());
  // Rounded down, so that segments do not fall below the precision: 10 pixels at 4 give 2 segments
  // of 5. A shorter curve still gets one.
  const int segments = std::max(1, floor_int(curve.length() / trail.precision));

  std::vector<Vertex> strip;
  strip.reserve(2 * static_cast<size_t>(segments + 1));
  Vec2 here = curve.at(0);
  Vec2 came_from;
  for (int sample = 0; sample <= segments; ++sample) {
    const double along = static_cast<double>(sample) / segments;
    const Vec2 next = curve.at(along + 1.0 / segments);
    const Vec2 goes_to = sample < segments ? unit(next - here) : Vec2{};
    if (along * curve.length() >= trail.no_show_distance) {
      // The side follows the mean of the directions before and after the sample, which smooths the
      // bends. At either end one of them is zero, and the other decides alone.
      const Vec2 leftward = turned(unit(came_from + goes_to), {0, -1}) * (width * (1 - along * pinch));
      const double alpha = trail.fade ? (1 - along) * trail.alpha : trail.alpha;
      const double u = along * repeats + trail.x_offset;
      strip.push_back({here + leftward * trail.image_y_offset, trail.trail_colour, alpha, {u, 0}});
      strip.push_back({here - leftward * (1 - trail.image_y_offset), trail.trail_colour, alpha, {u, 1}});
    }
    came_from = goes_to;
    here = next;
  }
  canvas.textured_strip(trail.sprite, trail.index, strip);
}

void record_and_draw(World& world, Instance& self, Canvas& canvas) {
  auto& trail = self.fields<TrailFields>();
  int most_points = trail.num_steps;
  if (const Instance* owner = world.find(trail.follow)) {
    self.move_to(owner->position());
    trail.points.insert(trail.points.begin(), owner->position());
  } else {
    // A negative alarm is one not yet set. With 10 steps it starts at 9, and the count left is
    // also the number of points kept, so the tail shrinks by one a frame.
    if (self.alarm(kVanishes) < 0) self.set_alarm(kVanishes, trail.num_steps - 1);
    if (self.alarm(kVanishes) < 0) world.destroy(self);
    most_points = std::max(self.alarm(kVanishes), 0);
  }
  // The oldest points are at the back, so this cuts the tail; the minimum keeps it from adding
  // points.
  trail.points.resize(std::min(trail.points.size(), static_cast<size_t>(most_points)));
  scr_draw_trail(world, trail, canvas);
}

}  // namespace

Instance& scr_create_trail_full(World& world, const Instance& owner, const TrailStyle& style) {
  Instance& trail = world.create(world.names<Names>().trail, owner.position());
  // Filled by position: the style, then the fields of TrailFields in their declared order, which
  // must not change without this line.
  trail.fields<TrailFields>() = {style, owner.handle(), -style.scroll, 0, {owner.position()}};
  return trail;
}

void attach_trail_pair(World& world, const Instance& owner, const TrailPair& pair) {
  for (const int layer : {0, 1}) {
    const TrailStyle style = {.sprite = world.names<Names>().spell_texture,
                              .index = layer,
                              .num_steps = pair.points,
                              .x_scale = 0,
                              .y_scale = layer == 0 ? pair.core_width : pair.glow_width,
                              .fade = true,
                              .pinch_end = true,
                              .trail_colour = layer == 0 ? pair.core : pair.glow};
    // The core lies one step behind the owner and the glow two. The depth is read once, so a later
    // change of the owner's depth does not reach the trail.
    scr_create_trail_full(world, owner, style).depth = owner.depth + 1 + layer;
  }
}

void define_trails(CatalogueBuilder& builder) {
  builder.resolve<Names>();
  builder.define("obj_trail")
      .on_step([](World&, Instance& self) {
        auto& trail = self.fields<TrailFields>();
        trail.x_offset += trail.image_x_offset;
      })
      .on_draw(record_and_draw)
      .on_alarm(kVanishes, destroy_self);
}

}  // namespace thistlewick
