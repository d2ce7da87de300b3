#pragma once

#include <span>
#include <string_view>

#include "engine/draw_list.h"
#include "engine/sprite.h"

namespace thistlewick {

class Catalogue;
class Instance;

struct Paint {
  Colour colour = kWhite;
  double alpha = 1;
  Blend blend = Blend::kNormal;
};

enum class Align { kLeft, kCentre };

// Turns what handlers draw into a draw list, leaving out what would not be seen.
class Canvas {
 public:
  // `window` is the part of the room, or of the GUI layer, that the picture shows.
  // Without a list nothing is seen, and drawing costs next to nothing.
  Canvas(const Catalogue& catalogue, DrawList* list, const Box& window);

  const Box& window() const { return window_; }
  bool shows(const Box& area) const { return list_ != nullptr && window_.overlaps(area); }

  // As it is drawn when its kind has no drawing of its own.
  void instance(const Instance& instance);
  void sprite(SpriteId sprite, int frame, Vec2 at, const Look& look = {});
  // `part` is measured from the top-left corner of the sprite's frame, and its own top-left corner goes to
  // `at`.
  void sprite_part(SpriteId sprite, int frame, const Box& part, Vec2 at, const Look& look = {});
  void sprite_stretched(SpriteId sprite, int frame, const Box& area);
  // Fills the area with copies of frame 0, one of which has its origin at `anchor`. May be mirrored, not
  // scaled.
  void sprite_tiled(SpriteId sprite, const Box& area, Vec2 anchor, const Look& look = {});

  // A font is a sprite with a frame for each character from space to "~".
  void text(SpriteId font, std::string_view text, Vec2 at, Align align = Align::kLeft,
            Colour colour = kWhite);
  double text_width(SpriteId font, std::string_view text) const;

  void rectangle(const Box& area, const Paint& paint);
  void disc(Vec2 centre, double radius, const Paint& paint);
  void ring(Vec2 centre, double radius, const Paint& paint, double thickness = 1);
  void line(Vec2 from, Vec2 to, const Paint& paint, double thickness = 1);

  // Every two vertices are a rung, and every two rungs a quad.
  void strip(std::span<const Vertex> vertices, Blend blend = Blend::kNormal);
  // The sprite must be untrimmed. Both ends of a rung have the same u, and beyond 0 to 1 the texture repeats.
  void textured_strip(SpriteId sprite, int frame, std::span<const Vertex> vertices,
                      Blend blend = Blend::kNormal);

  // Lays an earlier picture over the whole window.
  void picture(const DrawList& picture);

 private:
  using Rung = std::span<const Vertex, 2>;

  double advance(SpriteId font, char character) const;
  void cel_part(SpriteId sprite, int frame, const Box& part, Vec2 origin, Vec2 at, const Look& look);
  void triangles(uint16_t page, Blend blend, std::initializer_list<Vertex> vertices);
  void quad(uint16_t page, Blend blend, Rung from, Rung to);
  void repeating_quad(const Cel& cel, Blend blend, Rung from, Rung to);

  const Catalogue& catalogue_;
  DrawList* list_;
  Box window_;
};

}  // namespace thistlewick
