#pragma once

#include <initializer_list>

#include "engine/catalogue_builder.h"
#include "engine/instance.h"

namespace thistlewick {

// Of everything unseen that a room stretches over an area.
inline constexpr Box kMarkerShape = {-32, -32, 32, 32};

// Some of ground1_o to ground10_o, by their numbers.
class Grounds {
 public:
  constexpr Grounds(std::initializer_list<unsigned> numbers = {}) {
    for (const unsigned number : numbers) bits_ |= 1U << number;
  }

  std::vector<KindId> kinds(CatalogueBuilder& builder) const;

 private:
  unsigned bits_ = 0;
};

// Puts a body that has just run into the ground back on top of it, and ends its fall. One that came from the
// side or from below only stays at the height that it had.
void land_on(Instance& body, const Instance& ground);

// The landing rule: on touching one of these grounds it comes to rest on top of it.
void lands_on(CatalogueBuilder& builder, KindBuilder kind, Grounds grounds);

// Touching that marker destroys it.
void vanishes_on(KindBuilder kind, const Name& marker);

}  // namespace thistlewick
