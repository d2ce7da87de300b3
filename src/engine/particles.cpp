/*
 * Keeps a list of short-lived discs that is drawn and moved on in one pass each frame; a burst
 * adds one swelling flash and ten sparks to it.
 */
#include "engine/particles.h"

namespace thistlewick {

void Particles::add_burst(Vec2 at, Colour colour, Random& random) {
  constexpr int kSparks = 10;
  const Colour pale = mix(colour, kWhite, 0.7);
  add({.at = at, .radius = 12, .growth = 3, .first_colour = pale, .last_colour = colour, .life = 8});
  for (int spark = 0; spark < kSparks; ++spark) {
    // Each spark draws its direction within its own tenth of the circle: spark 3 with a draw of
    // 0.5 flies at 126 degrees.
    const double direction = (spark + random.real(0, 1)) * 360 / kSparks;
    add({.at = at,
         .velocity = heading(direction) * random.real(4, 8),
         .drag = 0.12,
         .radius = random.real(4, 7),
         .growth = -0.2,
         .first_colour = pale,
         .last_colour = colour,
         .life = random.whole(14, 20)});
  }
}

void Particles::advance_and_draw(Canvas& canvas) {
  for (Particle& particle : particles_) {
    // The age goes up after it is read, so a disc of life 8 is drawn at 0/8 to 7/8 of its life and
    // then erased.
    const double spent = static_cast<double>(particle.age++) / particle.life;
    canvas.disc(particle.at, particle.radius,
                {mix(particle.first_colour, particle.last_colour, spent), 1 - spent * spent});
    particle.velocity = particle.velocity * (1 - particle.drag) + Vec2{0, particle.gravity};
    particle.at += particle.velocity;
    particle.radius += particle.growth;
  }
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
}

}  // namespace thistlewick
