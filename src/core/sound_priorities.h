#pragma once

namespace thistlewick {

// Most sounds are played at the first; tracks and most hits at the second.
inline constexpr int kHighPriority = 10;
inline constexpr int kLowPriority = 1;

}  // namespace thistlewick
