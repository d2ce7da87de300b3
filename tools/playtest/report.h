#pragma once

#include <string>

#include "engine/world.h"

namespace thistlewick::playtest {

// The world after its last frame, as one line of JSON.
std::string report(World& world);

}  // namespace thistlewick::playtest
