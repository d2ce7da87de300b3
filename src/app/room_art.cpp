#include "app/room_art.h"

#include <set>

namespace thistlewick {
namespace {

std::string_view atlas_of(const Page& page) {
  return std::string_view(page.file).substr(0, page.file.rfind('/'));
}

}  // namespace

// The witch, her spells and the overlays turn up in any level.
bool serves_every_level(const Page& page) { return page.file.starts_with("core."); }

// A creature's other states and its shots share an atlas with the sprite that it is placed with.
std::vector<bool> pages_for(World& world) {
  const Catalogue& catalogue = world.catalogue();
  const Room& room = world.room();
  std::set<std::string_view> atlases;
  const auto add = [&](SpriteId sprite) {
    if (sprite) atlases.insert(atlas_of(catalogue.pages()[catalogue.sprite(sprite).cel(0).page]));
  };
  add(room.sky);
  add(room.door);
  for (const Layer& layer : room.layers) add(layer.sprite);
  for (const Scenery& scenery : room.scenery) add(scenery.sprite);
  world.for_each([&](const Instance& instance) {
    add(instance.sprite());
    const Kind& kind = catalogue.kind(instance.kind());
    for (const SpriteId sprite : kind.later_art) add(sprite);
    for (const KindId offspring : kind.offspring) add(catalogue.kind(offspring).sprite);
  });

  std::vector<bool> wanted;
  for (const Page& page : catalogue.pages()) {
    wanted.push_back(atlases.contains(atlas_of(page)) || (room.is_level && serves_every_level(page)));
  }
  return wanted;
}

}  // namespace thistlewick
