#pragma once

#include "engine/catalogue_builder.h"
#include "engine/world.h"

// A body of liquid (objLiquid) is a rectangle whose top edge is a chain of springs. It moves its own surface;
// its owner draws it. Heights are room coordinates, and a positive force pushes the surface down.
namespace thistlewick {

struct LiquidSettings {
  double nodes = 2;
  double spring = 1;  // the larger, the softer
  double friction = 1;
  double factor = 1;  // divides both the pull of the springs and the friction
  bool wave = false;  // only remembered: the amount decides whether it waves
  double wave_amount = 0;
  double wave_speed = 1;  // degrees per frame
  bool sides = true;      // whether the two end nodes move
  int bubbles = 0;
  double bubble_speed = 0;
  double bubble_size = 0;
  double bubble_life = 0;  // the fewest frames that one lasts; 0 is for ever
};

struct LiquidNode {
  double height = 0;
  double velocity = 0;
  double loss = 0;         // to friction, in the last frame
  double wave_offset = 0;  // only for show
  double phase = 0;

  double shown_height() const { return height + wave_offset; }
};

struct Bubble {
  Vec2 at;  // from the body's top-left corner
  Vec2 velocity;
  double radius = 0;
  double life = 1;
  double decay = 0;
  bool outline = false;
};

struct LiquidFields {
  double liquidwidth = 0;
  double liquidheight = 0;
  int liquidnodes = 2;
  double liquidspring = 1;
  double liquidfriction = 1;
  double liquidfactor = 1;
  bool liquidwave = false;
  double liquidwaveamount = 0;
  double liquidwavespeed = 1;
  double liquidwaveangle = 0;
  bool liquidsides = true;
  int liquidbubbles = 0;
  double liquidbubblespeed = 0;
  double liquidbubblesize = 0;
  double liquidbubblelife = 0;
  std::vector<LiquidNode> liquidarray;  // ends in a spare node that never moves, the last one's neighbour
  std::vector<Bubble> liquidbubblearray;

  double liquidnodewidth() const { return liquidwidth / (liquidnodes - 1); }
  const LiquidNode& node(int index) const { return liquidarray[static_cast<size_t>(index)]; }
  LiquidNode& node(int index) { return liquidarray[static_cast<size_t>(index)]; }
};

inline LiquidFields& liquid(Instance& body) { return body.fields<LiquidFields>(); }

constexpr double divide(double a, double b) { return b == 0 ? 0 : a / b; }
constexpr int is_even(int n) { return n % 2 == 0 ? 1 : -1; }

Instance& liquid_create(World& world, const Box& area, const LiquidSettings& settings);
void liquid_update(World& world, Instance& body);
void liquid_buildnodes(World& world, Instance& body);
void liquid_buildbubbles(World& world, Instance& body);

// The height of the node at or left of x, without the wave.
double liquid_point_y(Instance& body, double x);
// The height of the surface as it is drawn.
double liquid_point_y_precise(Instance& body, double x);

// These replace the speed that the nodes had.
void liquid_apply_force_x(Instance& body, double x, double force);
void liquid_apply_force_node(Instance& body, int node, double force);

// The member of the family whose box is nearest to that of `self`, if there is any.
Instance* instance_nearest_bbox(World& world, const Instance& self, KindId family);
Instance* nearest_liquid(World& world, const Instance& self);

// What a swimmer remembers: the nearest body, whether it is in it, and whether it was.
struct LiquidContact {
  Handle obj;
  bool lqd = false;
  bool prvlqd = false;
};

// The contact test, for every step of a swimmer. Gives the body that it has just entered or left, or else
// null. `contact` is a LiquidContact or the witch's PlayerInterface.
template <class Contact>
Instance* liquid_just_crossed(World& world, const Instance& self, Contact& contact) {
  Instance* body = nearest_liquid(world, self);
  contact.obj = body != nullptr ? body->handle() : Handle{};
  contact.lqd = body != nullptr && self.overlaps(*body);
  if (contact.lqd == contact.prvlqd) return nullptr;
  contact.prvlqd = contact.lqd;
  return body;
}

void liquid_set_y(World& world, Instance& body, double y);
void liquid_set_width(Instance& body, double width);
void liquid_set_height(Instance& body, double height);
void liquid_set_nodes(World& world, Instance& body, double nodes);
void liquid_set_wave(Instance& body, bool wave, double amount, double speed);
void liquid_set_bubbles(World& world, Instance& body, int count);
inline void liquid_set_x(Instance& body, double x) { body.set_x(x); }
inline void liquid_set_friction(Instance& body, double friction) { liquid(body).liquidfriction = friction; }
inline void liquid_set_spring(Instance& body, double spring) { liquid(body).liquidspring = spring; }
inline void liquid_set_sides(Instance& body, bool sides) { liquid(body).liquidsides = sides; }
// Stored as it is, whereas liquid_create multiplies its factor by 60.
inline void liquid_set_factor(Instance& body, double factor) { liquid(body).liquidfactor = factor; }

inline double liquid_get_x(Instance& body) { return body.x(); }
inline double liquid_get_y(Instance& body) { return body.y(); }
inline double liquid_get_width(Instance& body) { return liquid(body).liquidwidth; }
inline double liquid_get_height(Instance& body) { return liquid(body).liquidheight; }
inline double liquid_get_friction(Instance& body) { return liquid(body).liquidfriction; }
inline int liquid_get_nodes(Instance& body) { return liquid(body).liquidnodes; }
inline double liquid_get_spring(Instance& body) { return liquid(body).liquidspring; }
inline bool liquid_get_wave(Instance& body) { return liquid(body).liquidwave; }
inline double liquid_get_factor(Instance& body) { return liquid(body).liquidfactor; }
inline bool liquid_get_sides(Instance& body) { return liquid(body).liquidsides; }
inline int liquid_get_bubbles(Instance& body) { return liquid(body).liquidbubbles; }

}  // namespace thistlewick
