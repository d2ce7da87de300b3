/*
 * Simulates a liquid surface as a row of nodes joined by springs, with bubbles drifting below it.
 * liquid_create fills the fields and then builds the nodes and bubbles; after that the step
 * handler runs liquid_update, which turns the wave, moves the nodes and ages the bubbles. Their
 * shared state is the LiquidFields of the body. A push from outside replaces a node's velocity,
 * and later updates pass it on to the neighbours. Setters that change the level or a count rebuild
 * the array concerned, which discards the motion it held.
 */
#include "environment/liquid.h"

#include "environment/environment.h"

namespace thistlewick {
namespace {

constexpr double kFactorScale = 60;
// The node spacing is the width divided by one less than the node count, so a single node would
// divide by zero.
constexpr int kFewestNodes = 2;
constexpr double kSlowestWave = 1;
constexpr double kFastestWave = 180;
constexpr double kBubbleSpeedSpread = 0.025;

struct Names : NameList {
  KindId body = kind("objLiquid");
};

// The two nodes around a place on the surface. They are the same one if it lies on a node or beyond an end.
struct Span {
  int left;
  int right;
  double share;  // of the way from the left one to the right one
};

// With a width of 100 and 5 nodes the spacing is 25, so a place 60 from the left edge is 2.4 nodes
// along: left 2, right 3, share 0.4. Places beyond an end are clamped to the end node with share
// 0, and a body of no width gives node 0.
Span span_at(Instance& body, double x) {
  const LiquidFields& fields = liquid(body);
  const double along =
      std::clamp(divide(x - body.x(), fields.liquidnodewidth()), 0.0, fields.liquidnodes - 1.0);
  const int left = floor_int(along);
  return {left, static_cast<int>(std::ceil(along)), along - left};
}

// Life starts at 1 and loses decay each frame. For a bubble_life setting of 40 the stored value is
// 1/40, so decay lies between 1/80 and 1/40 and the bubble lasts 40 to 80 frames. A setting of 0
// gives decay 0.
Bubble new_bubble(const LiquidFields& fields, Random& random) {
  const double speed = fields.liquidbubblespeed + random.real(-kBubbleSpeedSpread, kBubbleSpeedSpread);
  return {.at = {random.real(0, fields.liquidwidth), random.real(0, fields.liquidheight)},
          .velocity = heading(random.real(0, 360)) * speed,
          .radius = random.real(0, fields.liquidbubblesize / 2),
          .decay = random.real(fields.liquidbubblelife / 2, fields.liquidbubblelife),
          .outline = random.one_in(2)};
}

// In place from left to right, so each node sees its left neighbour already moved.
void move_nodes(LiquidFields& fields, double rest_height) {
  // Stands in for the missing left neighbour of node 0: at rest height and without velocity.
  const LiquidNode shore = {.height = rest_height};
  const double softness = fields.liquidfactor * fields.liquidspring;
  const int held = fields.liquidsides ? 0 : 1;
  for (int i = held; i < fields.liquidnodes - held; ++i) {
    LiquidNode& node = fields.node(i);
    const LiquidNode& left = i > 0 ? fields.node(i - 1) : shore;
    // For the last node this is the spare one at the end of the array, which the loop leaves out.
    const LiquidNode& right = fields.node(i + 1);
    const double pull =
        (left.height - node.height) + (right.height - node.height) + left.velocity + right.velocity;
    // With softness 60, rest height 100, still neighbours at 100 and this node at 112, pull is -24
    // and the return to rest adds -12, so velocity changes by -36 / 60 = -0.6, upward.
    node.velocity += (pull + rest_height - node.height) / softness;
    node.loss = node.velocity * fields.liquidfriction / fields.liquidfactor;
    node.velocity -= node.loss;
    // is_even gives 1 or -1, so neighbouring nodes lean opposite ways. The offset is kept apart
    // from height and does not feed back into the springs.
    node.wave_offset =
        std::sin(radians(fields.liquidwaveangle + node.phase)) * fields.liquidwaveamount * is_even(i);
    node.height += node.velocity;
  }
}

}  // namespace

Instance& liquid_create(World& world, const Box& area, const LiquidSettings& settings) {
  Instance& body = world.create(world.names<Names>().body, area.top_left());
  // This replaces the fields whole, node and bubble arrays included, so both must be built
  // afterwards. Bubbles also need the width and height set first, since each picks its place
  // within them.
  liquid(body) = {.liquidspring = settings.spring,
                  .liquidfriction = settings.friction,
                  .liquidfactor = settings.factor * kFactorScale,
                  .liquidsides = settings.sides,
                  .liquidbubblespeed = settings.bubble_speed,
                  .liquidbubblesize = settings.bubble_size,
                  .liquidbubblelife = divide(1, settings.bubble_life)};
  liquid_set_width(body, area.width());
  liquid_set_height(body, area.height());
  liquid_set_wave(body, settings.wave, settings.wave_amount, settings.wave_speed);
  liquid_set_nodes(world, body, settings.nodes);
  liquid_set_bubbles(world, body, settings.bubbles);
  return body;
}

void liquid_update(World& world, Instance& body) {
  LiquidFields& fields = liquid(body);
  fields.liquidwaveangle += fields.liquidwavespeed;
  move_nodes(fields, body.y());
  for (Bubble& bubble : fields.liquidbubblearray) {
    bubble.at += bubble.velocity;
    bubble.life -= bubble.decay;
    // A spent bubble is replaced in its own slot, so the count stays as it was set.
    if (approx::at_most(bubble.life, 0)) bubble = new_bubble(fields, world.looks_random);
  }
}

void liquid_buildnodes(World& world, Instance& body) {
  LiquidFields& fields = liquid(body);
  // One more than the count, for the spare node. It too starts at the body's y, which the last
  // node takes as its right neighbour's height.
  fields.liquidarray.resize(static_cast<size_t>(fields.liquidnodes) + 1);
  for (LiquidNode& node : fields.liquidarray)
    node = {.height = body.y(), .phase = world.looks_random.real(0, 360)};
}

void liquid_buildbubbles(World& world, Instance& body) {
  LiquidFields& fields = liquid(body);
  fields.liquidbubblearray.resize(static_cast<size_t>(fields.liquidbubbles));
  for (Bubble& bubble : fields.liquidbubblearray) bubble = new_bubble(fields, world.looks_random);
}

double liquid_point_y(Instance& body, double x) { return liquid(body).node(span_at(body, x).left).height; }

double liquid_point_y_precise(Instance& body, double x) {
  const LiquidFields& fields = liquid(body);
  const Span span = span_at(body, x);
  return std::lerp(fields.node(span.left).shown_height(), fields.node(span.right).shown_height(), span.share);
}

// The force is shared by nearness: 10 applied at share 0.4 gives 4 to the right node and 6 to the
// left.
void liquid_apply_force_x(Instance& body, double x, double force) {
  const Span span = span_at(body, x);
  // The left one last: where the two are one node, it takes the whole force.
  liquid_apply_force_node(body, span.right, force * span.share);
  liquid_apply_force_node(body, span.left, force * (1 - span.share));
}

void liquid_apply_force_node(Instance& body, int node, double force) {
  // Other indices are ignored. That includes the spare node's, which equals the count and must
  // stay still.
  if (node >= 0 && node < liquid(body).liquidnodes) liquid(body).node(node).velocity = force;
}

Instance* instance_nearest_bbox(World& world, const Instance& self, KindId family) {
  Instance* nearest = nullptr;
  double smallest_gap = std::numeric_limits<double>::infinity();
  world.for_each(family, [&](Instance& other) {
    const double gap = gap_between(self.bbox(), other.bbox());
    // On a tie the first one visited is kept.
    if (gap >= smallest_gap) return;
    smallest_gap = gap;
    nearest = &other;
  });
  return nearest;
}

Instance* nearest_liquid(World& world, const Instance& self) {
  return instance_nearest_bbox(world, self, world.names<Names>().body);
}

void liquid_set_y(World& world, Instance& body, double y) {
  // The nodes hold room heights, so without a rebuild they would start at the old level and spring
  // towards the new one.
  body.set_y(y);
  liquid_buildnodes(world, body);
}

void liquid_set_width(Instance& body, double width) {
  liquid(body).liquidwidth = width;
  body.set_xscale(width);
}

void liquid_set_height(Instance& body, double height) {
  liquid(body).liquidheight = height;
  body.set_scale({body.xscale(), height});
}

void liquid_set_nodes(World& world, Instance& body, double nodes) {
  // Fractions are dropped, so 5.9 gives 5 nodes, and anything below 2 gives 2.
  liquid(body).liquidnodes = std::max(floor_int(nodes), kFewestNodes);
  liquid_buildnodes(world, body);
}

void liquid_set_wave(Instance& body, bool wave, double amount, double speed) {
  LiquidFields& fields = liquid(body);
  fields.liquidwave = wave;
  fields.liquidwaveamount = amount;
  // The angle keeps turning by at least one degree a frame; a still surface comes from an amount
  // of 0, not a speed of 0.
  fields.liquidwavespeed = std::clamp(speed, kSlowestWave, kFastestWave);
}

void liquid_set_bubbles(World& world, Instance& body, int count) {
  liquid(body).liquidbubbles = std::max(count, 0);
  liquid_buildbubbles(world, body);
}

void define_liquid(CatalogueBuilder& builder) {
  builder.resolve<Names>();
  // One pixel square, so that its scale is its size.
  builder.define("objLiquid").shape({0, 0, 1, 1}).on_create(liquid_buildnodes).on_step(liquid_update);
}

}  // namespace thistlewick
