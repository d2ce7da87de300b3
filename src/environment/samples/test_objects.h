#pragma once

#include "engine/geometry.h"

namespace thistlewick {

// A step toward the target angle, which is largest when the two are a right angle apart.
inline double smooth_direction(double current, double target, double rate) {
  return current + std::sin(radians(target - current)) * rate;
}

// The fields of objButton.
struct TestButton {
  bool bPressed = false;
};

}  // namespace thistlewick
