/*
 * Packs a colour into one integer, makes one from hue, saturation and value, and mixes two channel
 * by channel.
 */
#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/reals.h"

namespace thistlewick {

// 24 bits, with red in the low byte.
struct Colour {
  uint32_t bits = 0;

  // Nothing is masked, so each part must be at most 255: a green of 256 would come out as a blue
  // of 1.
  static constexpr Colour rgb(uint32_t red, uint32_t green, uint32_t blue) {
    return {red | green << 8U | blue << 16U};
  }

  // All three from 0 to 255.
  static Colour hsv(double hue, double saturation, double value) {
    // A hue of 256 would be a full turn of six sectors. At hue 0 with saturation and value 255,
    // red has around at 5, so dimmed clamps to 0 and red stays 255; green and blue get a dimmed of
    // 1 and fall to 0.
    const auto channel = [&](double sector) {
      const double around = std::fmod(sector + hue / 256 * 6, 6);
      const double dimmed = std::clamp(std::min(around, 4 - around), 0.0, 1.0);
      return static_cast<uint32_t>(nearest_int(value * (1 - saturation / 255 * dimmed)));
    };
    return rgb(channel(5), channel(3), channel(1));
  }

  friend constexpr bool operator==(Colour, Colour) = default;
  constexpr uint8_t red() const { return static_cast<uint8_t>(bits); }
  constexpr uint8_t green() const { return static_cast<uint8_t>(bits >> 8U); }
  constexpr uint8_t blue() const { return static_cast<uint8_t>(bits >> 16U); }
};

inline Colour mix(Colour from, Colour to, double share) {
  // The parts are int because b - a can be negative. From kWhite to kBlack, a share of 0.2 gives
  // 204; the share must stay within 0 to 1.
  const auto channel = [&](int a, int b) { return static_cast<uint32_t>(nearest_int(a + (b - a) * share)); };
  return Colour::rgb(channel(from.red(), to.red()), channel(from.green(), to.green()),
                     channel(from.blue(), to.blue()));
}

inline constexpr Colour kBlack = Colour::rgb(0, 0, 0);
inline constexpr Colour kWhite = Colour::rgb(255, 255, 255);
inline constexpr Colour kRed = Colour::rgb(255, 0, 0);
inline constexpr Colour kOrange = Colour::rgb(255, 160, 64);
inline constexpr Colour kYellow = Colour::rgb(255, 255, 0);
inline constexpr Colour kGreen = Colour::rgb(0, 255, 0);
inline constexpr Colour kDarkGreen = Colour::rgb(0, 128, 0);
inline constexpr Colour kBlue = Colour::rgb(0, 0, 255);
inline constexpr Colour kPurple = Colour::rgb(128, 0, 128);

}  // namespace thistlewick
