#pragma once

#include <memory>
#include <string>
#include <vector>

namespace thistlewick {

// How much of a pack has come, in bytes.
struct PackProgress {
  double received = 0;
  double total = 0;
};

// Fetches the packs of the game's files in the background, one after another, into the folder of assets.
class PackSource {
 public:
  virtual ~PackSource() = default;
  virtual PackProgress progress(const std::string& pack) = 0;
  // Fetches these before all others not yet here, in this order.
  virtual void hurry(const std::vector<std::string>& packs) = 0;
  // A room's first picture is on the screen: the page keeps the bytes that had come by then.
  virtual void room_shown(int room) = 0;
};

// The browser's on the web. Elsewhere there is none, and every file is already in place.
std::unique_ptr<PackSource> browser_packs();

}  // namespace thistlewick
