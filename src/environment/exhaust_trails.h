#pragma once

#include "core/trail.h"

namespace thistlewick {

// For the texture trail_ship_blue_s.
inline constexpr TrailStyle kBlueFlameTrail = {
    .num_steps = 20, .scroll = 0.03, .y_scale = 0.5, .fade = true, .pinch_end = true, .no_show_distance = 10};

// For the texture trail_ship_gray_s.
inline constexpr TrailStyle kSmokeTrail = {.num_steps = 15,
                                           .scroll = 0.05,
                                           .x_scale = 0.5,
                                           .y_scale = 0.5,
                                           .fade = true,
                                           .pinch_end = true,
                                           .no_show_distance = 10};

}  // namespace thistlewick
