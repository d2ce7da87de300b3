#pragma once

namespace thistlewick {

// The fields of oGame. To shake the view, set one of the two flags and the alarm that ends it.
struct ScreenShake {
  static constexpr int kEndAlarm = 0;

  bool shake = false;
  bool babyshake = false;  // half as strong
  double shakeDist = 2;
  double xshake = 0;  // -1 or 1: the side of the next shake across
  double yshake = 0;  // and of the next one up or down
  double xcamo = 0;   // what the end of the next frame adds to the view's place
  double ycamo = 0;
};

}  // namespace thistlewick
