#pragma once

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/catalogue.h"
#include "engine/draw_list.h"

namespace thistlewick {

SDL_Rect rect_of(const Box& box);

// Draws draw lists with an SDL renderer. A page of an atlas is loaded when something on it is first drawn.
class Renderer {
 public:
  Renderer(SDL_Renderer* target, const Catalogue& catalogue, const std::filesystem::path& assets);

  void draw(const DrawList& list);
  void set_smooth(bool smooth);
  void drop_textures();
  // Loads the pages that are marked and drops the others.
  void keep_only(const std::vector<bool>& pages);

 private:
  struct DestroyTexture {
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
  };

  SDL_Texture* texture(uint16_t page);
  void draw_nothing_untextured();
  void draw(const SpriteDraw& sprite);
  void draw(const TrianglesDraw& triangles, const std::vector<Vertex>& vertices);

  SDL_Renderer* target_;
  const Catalogue& catalogue_;
  std::filesystem::path art_;
  std::vector<std::unique_ptr<SDL_Texture, DestroyTexture>> textures_;
  std::vector<SDL_Vertex> batch_;
  SDL_ScaleMode scale_mode_ = SDL_ScaleModeNearest;
};

}  // namespace thistlewick
