#pragma once

#include <functional>
#include <optional>

namespace thistlewick {

// Plays one frame, and says the frame rate to keep until the next, or nothing once the game is over.
using PlayFrame = std::function<std::optional<int>()>;

// Plays frames at the game's own rate, whatever the display's. On the desktop it returns once the game is
// over. In a browser the page calls back on each refresh of the display, so it never returns; once the game
// is over the page is told, and shows its card.
void run_frames(PlayFrame play);

}  // namespace thistlewick
