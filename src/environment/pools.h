#pragma once

#include "environment/liquid.h"

namespace thistlewick {

struct PoolFields {
  std::vector<Handle> liquid;  // its bodies
};

// Whether a pool of this kind made the body.
bool pool_owns(World& world, KindId pool, const Instance& body);

}  // namespace thistlewick
