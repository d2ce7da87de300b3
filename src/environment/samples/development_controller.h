#pragma once

#include "engine/geometry.h"

namespace thistlewick {

// The fields of oGame. To shake the view, set one of the two flags and the alarm that ends it.
struct ScreenShake {
  static constexpr int kEndAlarm = 0;

  bool shake = false;
  bool babyshake = false;  // half as strong
  double shakeDist = 2;
  Vec2 next_side;  // -1 or 1 on each axis
  Vec2 offset;
};

}  // namespace thistlewick
