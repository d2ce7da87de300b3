#pragma once

#include <vector>

#include "engine/canvas.h"
#include "engine/random.h"

namespace thistlewick {

// A disc that flies, fades and changes colour over its life.
struct Particle {
  Vec2 at;
  Vec2 velocity;
  double gravity = 0;
  double drag = 0;  // the share of its speed that it loses each frame
  double radius = 1;
  double growth = 0;
  Colour first_colour = kWhite;
  Colour last_colour = kWhite;
  int life = 1;
  int age = 0;
};

// Effects that are drawn above all instances and touch nothing.
class Particles {
 public:
  void add(const Particle& particle) { particles_.push_back(particle); }
  void add_burst(Vec2 at, Colour colour, Random& random);
  void advance_and_draw(Canvas& canvas);
  const std::vector<Particle>& all() const { return particles_; }

 private:
  std::vector<Particle> particles_;
};

}  // namespace thistlewick
