#pragma once

#include "engine/theme.h"

namespace thistlewick {

struct TerrainPiece {
  enum class Sort { kGround, kWall, kLedge, kBackdrop };

  Sort sort = Sort::kGround;
  Box area;
  const Theme* theme = nullptr;

  bool is_solid() const { return sort == Sort::kGround || sort == Sort::kWall; }
};

enum class Side { kLeft, kRight, kTop, kBottom };

// Rectangles of terrain that are drawn as one landscape: only what lies open to the air gets an edge.
class Terrain {
 public:
  Terrain(const Catalogue& catalogue, const Box& room) : catalogue_(catalogue), room_(room) {}

  void add(const TerrainPiece& piece) { pieces_.push_back(piece); }
  const std::vector<TerrainPiece>& pieces() const { return pieces_; }

  // The stretches of one side of a piece that no solid piece and no edge of the room covers, as boxes of no
  // thickness.
  std::vector<Box> open_edges(const TerrainPiece& piece, Side side) const;

  // Where one side of a piece lies against the solid terrain of another theme, and against none of its own:
  // the stretches, each with the piece across it.
  struct Seam {
    Box edge;
    const TerrainPiece* across;
  };
  std::vector<Seam> seams(const TerrainPiece& piece, Side side) const;

  void add_scenery(std::vector<Scenery>& scenery) const;

 private:
  bool is_solid_at(Vec2 point) const;
  const TerrainPiece* solid_at(Vec2 point) const;
  Scenery strip(SpriteId sprite, const Box& edge, Side side) const;
  Scenery cap(SpriteId sprite, Vec2 at, Side side) const;
  void add_ledge(const TerrainPiece& piece, std::vector<Scenery>& scenery) const;
  void add_tops(const TerrainPiece& piece, std::vector<Scenery>& scenery) const;
  void add_seams(const std::vector<const TerrainPiece*>& solids, std::vector<Scenery>& scenery) const;

  const Catalogue& catalogue_;
  Box room_;
  std::vector<TerrainPiece> pieces_;
};

}  // namespace thistlewick
