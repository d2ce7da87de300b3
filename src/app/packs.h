#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/world.h"

namespace thistlewick {

// On the web the game's files come in packs: the splash's before the game starts, then the menus', then one
// for each world while she plays. A room starts only once the packs that it needs are here, and some rooms
// ask for the packs that she is likely to want next. On the desktop there is no such list and every file is
// always here.
struct PackList {
  struct Pack {
    std::string name;
    std::vector<std::string> files;  // under the assets folder
  };

  // In the order in which they come when no room asks for one first.
  std::vector<Pack> packs;
  // By room: the packs without which it cannot start.
  std::map<int, std::vector<std::string>> needs;
  // By room: the packs to fetch before all others as it starts, the most urgent first.
  std::map<int, std::vector<std::string>> asks;

  static PackList parse(const std::string& text, const std::string& file);
  std::string write() const;
  const Pack* find(const std::string& name) const;
};

// The files under the assets folder that a room reads as it starts: every page of the atlases that it draws
// from, and the tracks that it plays.
std::set<std::string> files_at_start(World& world);

// Derives the packs from what every room reads as it starts. A file that the splash or the menus read goes
// with them; one that a single world reads, the tutorial being one, with that world's; one that several read
// with the pack that they share. What no room reads at its start goes with the menus, which every room after
// the splash waits for.
PackList plan_packs(const std::shared_ptr<const Catalogue>& catalogue, const std::filesystem::path& assets);

}  // namespace thistlewick
