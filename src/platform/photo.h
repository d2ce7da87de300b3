#pragma once

#include <filesystem>
#include <memory>

#include "engine/catalogue.h"
#include "engine/draw_list.h"

namespace thistlewick {

// A picture that is drawn in memory, with no window or display.
class Photo {
 public:
  Photo(const Catalogue& catalogue, const std::filesystem::path& assets, Vec2 size);
  Photo(const Photo&) = delete;
  Photo& operator=(const Photo&) = delete;
  ~Photo();

  // Draws the part of the list from (0, 0) to `extent` on black, and fits it into `place`. A smaller extent
  // than the last one draws on the same easel, with the textures that it has already loaded.
  void paste(const DrawList& list, Vec2 extent, const Box& place);
  void save(const std::filesystem::path& png) const;

 private:
  struct Surfaces;
  std::unique_ptr<Surfaces> surfaces_;
};

}  // namespace thistlewick
