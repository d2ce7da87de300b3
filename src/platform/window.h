#pragma once

#include <SDL.h>

#include <initializer_list>

#include "engine/world.h"
#include "platform/renderer.h"

namespace thistlewick {

// Where the picture lies in a window of this size: centred, and as large as fits without being distorted.
Box letterbox(Vec2 window_size);

class Window {
 public:
  // Throws, with one line, if there is no display. It stays hidden until it has something to show.
  Window();

  // One that draws in this window, and must not outlive it.
  Renderer make_renderer(const Catalogue& catalogue, const std::filesystem::path& assets);
  // Draws the lists one over the other.
  void show(Renderer& renderer, const Display& display, std::initializer_list<const DrawList*> lists);
  // In the units of touches and of the mouse.
  Vec2 size() const;
  // In the display's pixels, which are more on a phone's page.
  Vec2 pixels() const;
  // For when the graphics driver has thrown its textures away.
  void drop_stage() { stage_.reset(); }

 private:
  struct Video {
    Video();
    ~Video();
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
  };
  struct Destroy {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
  };

  void resize_if_asked(const Display& display);
  void clear(Colour colour);
  SDL_Texture* stage();

  Video video_;
  std::unique_ptr<SDL_Window, Destroy> window_;
  std::unique_ptr<SDL_Renderer, Destroy> target_;
  std::unique_ptr<SDL_Texture, Destroy> stage_;
  bool has_appeared_ = false;
  std::optional<Vec2> size_asked_;
};

}  // namespace thistlewick
