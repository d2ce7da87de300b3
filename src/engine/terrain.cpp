#include "engine/terrain.h"

namespace thistlewick {
namespace {

constexpr double kHair = 0.5;
constexpr Colour kBackdropShade = Colour::rgb(118, 108, 136);

bool is_upright(Side side) { return side == Side::kLeft || side == Side::kRight; }

Box edge_of(const Box& box, Side side) {
  return {side == Side::kRight ? box.right : box.left, side == Side::kBottom ? box.bottom : box.top,
          side == Side::kLeft ? box.left : box.right, side == Side::kTop ? box.top : box.bottom};
}

Vec2 outward(Side side) {
  const double away = side == Side::kLeft || side == Side::kTop ? -kHair : kHair;
  return is_upright(side) ? Vec2{away, 0} : Vec2{0, away};
}

Look facing(Side side) { return {.scale = {side == Side::kRight ? -1.0 : 1.0, 1}}; }

// Tiles are anchored to the room and not to the piece, so neighbours join without a seam.
Scenery filling(SpriteId sprite, const Box& area, int depth, const Look& look) {
  return {.sprite = sprite, .depth = depth, .look = look, .bounds = area, .fills_bounds = true};
}

const Theme::Skin& skin_of(const TerrainPiece& piece) {
  return piece.sort == TerrainPiece::Sort::kWall ? piece.theme->wall : piece.theme->ground;
}

}  // namespace

std::vector<Box> Terrain::open_edges(const TerrainPiece& piece, Side side) const {
  const Box edge = edge_of(piece.area, side);
  const Box outside = edge.moved(outward(side));
  if (!room_.overlaps(outside)) return {};

  const auto start = is_upright(side) ? &Box::top : &Box::left;
  const auto end = is_upright(side) ? &Box::bottom : &Box::right;
  std::vector<Box> covers;
  for (const TerrainPiece& other : pieces_) {
    if (other.is_solid() && other.area.overlaps(outside)) covers.push_back(other.area);
  }
  std::ranges::sort(covers, {}, start);

  std::vector<Box> open;
  Box rest = edge;
  for (const Box& cover : covers) {
    if (cover.*start > rest.*start) open.emplace_back(rest).*end = cover.*start;
    rest.*start = std::max(rest.*start, cover.*end);
  }
  if (rest.*start < rest.*end) open.push_back(rest);
  return open;
}

bool Terrain::is_solid_at(Vec2 point) const {
  return !room_.contains(point) || std::ranges::any_of(pieces_, [&](const TerrainPiece& piece) {
    return piece.is_solid() && piece.area.contains(point);
  });
}

Scenery Terrain::strip(SpriteId sprite, const Box& edge, Side side) const {
  const Vec2 anchor = is_upright(side) ? Vec2{edge.left, 0} : Vec2{0, edge.top};
  const Box tile = reach_of(catalogue_.sprite(sprite).frame, {anchor, facing(side).scale});
  const Box area = is_upright(side) ? Box{tile.left, edge.top, tile.right, edge.bottom}
                                    : Box{edge.left, tile.top, edge.right, tile.bottom};
  Scenery scenery = filling(sprite, area, kTerrainDepth, facing(side));
  scenery.at = anchor;
  return scenery;
}

Scenery Terrain::cap(SpriteId sprite, Vec2 at, Side side) const {
  return {.sprite = sprite,
          .depth = kTerrainDepth,
          .at = at,
          .look = facing(side),
          .bounds = reach_of(catalogue_.sprite(sprite).frame, {at, facing(side).scale})};
}

void Terrain::add_ledge(const TerrainPiece& piece, std::vector<Scenery>& scenery) const {
  const Box top = edge_of(piece.area, Side::kTop);
  scenery.push_back(strip(piece.theme->ledge, top, Side::kTop));
  for (const Side side : {Side::kLeft, Side::kRight}) {
    const Vec2 end = edge_of(top, side).top_left();
    if (is_solid_at(end + outward(side) + outward(Side::kBottom))) continue;
    scenery.push_back(cap(piece.theme->ledge_end, end, side));
  }
}

void Terrain::add_tops(const TerrainPiece& piece, std::vector<Scenery>& scenery) const {
  for (const Box& top : open_edges(piece, Side::kTop)) {
    scenery.push_back(strip(piece.theme->top, top, Side::kTop));
    for (const Side side : {Side::kLeft, Side::kRight}) {
      const Vec2 end = edge_of(top, side).top_left();
      const Vec2 beyond = end + outward(side);
      const bool runs_on =
          is_solid_at(beyond + outward(Side::kBottom)) && !is_solid_at(beyond + outward(Side::kTop));
      if (runs_on || !room_.contains(beyond)) continue;
      scenery.push_back(cap(piece.theme->corner, end, side));
    }
  }
}

// Sort by sort, since each lies over the ones before it whichever piece they belong to.
void Terrain::add_scenery(std::vector<Scenery>& scenery) const {
  std::vector<const TerrainPiece*> solids;
  for (const TerrainPiece& piece : pieces_) {
    if (piece.is_solid()) {
      solids.push_back(&piece);
    } else if (piece.sort == TerrainPiece::Sort::kLedge) {
      add_ledge(piece, scenery);
    } else {
      scenery.push_back(filling(piece.theme->ground.fill, piece.area, kBackdropDepth,
                                {.tint = kBackdropShade, .blend = Blend::kOpaque}));
    }
  }
  for (const TerrainPiece* piece : solids) {
    scenery.push_back(filling(skin_of(*piece).fill, piece->area, kTerrainDepth, {.blend = Blend::kOpaque}));
  }
  for (const Side side : {Side::kLeft, Side::kRight, Side::kBottom}) {
    for (const TerrainPiece* piece : solids) {
      const SpriteId sprite = side == Side::kBottom ? piece->theme->bottom : skin_of(*piece).side;
      for (const Box& edge : open_edges(*piece, side)) scenery.push_back(strip(sprite, edge, side));
    }
  }
  for (const TerrainPiece* piece : solids) add_tops(*piece, scenery);
}

}  // namespace thistlewick
