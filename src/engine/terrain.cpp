#include "engine/terrain.h"

#include "engine/ranges.h"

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

// What is left of an edge when the stretches that lie against any of `covers` are taken out.
std::vector<Box> uncovered(const Box& edge, Side side, std::vector<Box> covers) {
  const Box outside = edge.moved(outward(side));
  const auto start = is_upright(side) ? &Box::top : &Box::left;
  const auto end = is_upright(side) ? &Box::bottom : &Box::right;
  std::erase_if(covers, [&](const Box& cover) { return !cover.overlaps(outside); });
  ranges::sort(covers, {}, start);

  std::vector<Box> open;
  Box rest = edge;
  for (const Box& cover : covers) {
    if (cover.*start > rest.*start) open.emplace_back(rest).*end = cover.*start;
    rest.*start = std::max(rest.*start, cover.*end);
  }
  if (rest.*start < rest.*end) open.push_back(rest);
  return open;
}

// The part of `edge` that runs alongside `box`.
Box alongside(const Box& edge, Side side, const Box& box) {
  Box part = edge;
  if (is_upright(side)) {
    part.top = std::max(edge.top, box.top);
    part.bottom = std::min(edge.bottom, box.bottom);
  } else {
    part.left = std::max(edge.left, box.left);
    part.right = std::min(edge.right, box.right);
  }
  return part;
}

std::vector<Box> backdrops_among(const std::vector<TerrainPiece>& pieces) {
  std::vector<Box> areas;
  for (const TerrainPiece& piece : pieces) {
    if (piece.sort == TerrainPiece::Sort::kBackdrop) areas.push_back(piece.area);
  }
  return areas;
}

// A sprite that a theme may do without is named after the one that it goes with.
SpriteId companion(const Catalogue& catalogue, SpriteId sprite, const char* ending) {
  return catalogue.find_sprite(catalogue.sprite(sprite).name + ending);
}

Scenery as_backdrop(Scenery scenery) {
  scenery.depth = kBackdropDepth;
  scenery.look.tint = kBackdropShade;
  return scenery;
}

}  // namespace

std::vector<Box> Terrain::open_edges(const TerrainPiece& piece, Side side) const {
  const Box edge = edge_of(piece.area, side);
  const Box outside = edge.moved(outward(side));
  if (!room_.overlaps(outside)) return {};

  std::vector<Box> covers;
  for (const TerrainPiece& other : pieces_) {
    if (other.is_solid() && other.area.overlaps(outside)) covers.push_back(other.area);
  }
  return uncovered(edge, side, std::move(covers));
}

std::vector<Terrain::Seam> Terrain::seams(const TerrainPiece& piece, Side side) const {
  const Box edge = edge_of(piece.area, side);
  const Box outside = edge.moved(outward(side));
  // An edge is hidden under terrain of its own theme, and under any that overlaps the piece and is drawn
  // after it.
  std::vector<Box> hiding;
  std::vector<const TerrainPiece*> others;
  for (const TerrainPiece& other : pieces_) {
    if (!other.is_solid() || !other.area.overlaps(outside)) continue;
    if (other.theme == piece.theme || (&other > &piece && other.area.overlaps(piece.area))) {
      hiding.push_back(other.area);
    } else {
      others.push_back(&other);
    }
  }
  std::vector<Seam> found;
  for (const Box& bare : uncovered(edge, side, std::move(hiding))) {
    for (const TerrainPiece* other : others) {
      const Box part = alongside(bare, side, other->area);
      if (part.width() > 0 || part.height() > 0) found.push_back({part, other});
    }
  }
  return found;
}

// Of several, the one that is drawn over the others.
const TerrainPiece* Terrain::solid_at(Vec2 point) const {
  for (auto piece = pieces_.rbegin(); piece != pieces_.rend(); ++piece) {
    if (piece->is_solid() && piece->area.contains(point)) return &*piece;
  }
  return nullptr;
}

bool Terrain::is_solid_at(Vec2 point) const { return !room_.contains(point) || solid_at(point) != nullptr; }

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
  const SpriteId bare = companion(catalogue_, piece.theme->top, "_bare");
  const std::vector<Box> shade = bare ? backdrops_among(pieces_) : std::vector<Box>{};
  const auto is_shaded = [&](Vec2 point) {
    return ranges::any_of(shade, [&](const Box& area) { return area.contains(point); });
  };
  for (const Box& open : open_edges(piece, Side::kTop)) {
    const std::vector<Box> turf = uncovered(open, Side::kTop, shade);
    if (turf.size() != 1 || turf[0].width() < open.width()) scenery.push_back(strip(bare, open, Side::kTop));
    for (const Box& top : turf) {
      scenery.push_back(strip(piece.theme->top, top, Side::kTop));
      for (const Side side : {Side::kLeft, Side::kRight}) {
        const Vec2 end = edge_of(top, side).top_left();
        const Vec2 beyond = end + outward(side);
        const Vec2 above = beyond + outward(Side::kTop);
        const TerrainPiece* next = solid_at(beyond + outward(Side::kBottom));
        const bool runs_on =
            next != nullptr && next->theme == piece.theme && !is_solid_at(above) && !is_shaded(above);
        if (runs_on || !room_.contains(beyond)) continue;
        scenery.push_back(cap(piece.theme->corner, end, side));
      }
    }
  }
}

// Sort by sort, since each lies over the ones before it whichever piece they belong to.
void Terrain::add_scenery(std::vector<Scenery>& scenery) const {
  // A fill may have stones and the like scattered over it on a tile of another size, so that the two repeat
  // together only far apart. Each piece's goes with its fill, so that a piece drawn later covers both.
  const auto fill = [&](const TerrainPiece& piece) {
    const SpriteId inside = skin_of(piece).fill;
    std::vector<Scenery> layers = {filling(inside, piece.area, kTerrainDepth, {.blend = Blend::kOpaque})};
    if (const SpriteId scatter = companion(catalogue_, inside, "_scatter")) {
      layers.push_back(filling(scatter, piece.area, kTerrainDepth, {}));
    }
    return layers;
  };
  const auto add_backdrop = [&](const TerrainPiece& piece) {
    for (const Scenery& layer : fill(piece)) scenery.push_back(as_backdrop(layer));
    for (const Side side : {Side::kLeft, Side::kRight}) {
      for (const Box& open : open_edges(piece, side)) {
        for (const Box& edge : uncovered(open, side, backdrops_among(pieces_))) {
          scenery.push_back(as_backdrop(strip(skin_of(piece).side, edge, side)));
        }
      }
    }
  };
  const auto add_bottom = [&](const Theme& theme, const Box& bottom) {
    scenery.push_back(strip(theme.bottom, bottom, Side::kBottom));
    const SpriteId rounding = companion(catalogue_, theme.bottom, "_end");
    for (const Side side : {Side::kLeft, Side::kRight}) {
      const Vec2 end = edge_of(bottom, side).top_left();
      if (!rounding || is_solid_at(end + outward(side) + outward(Side::kTop))) continue;
      scenery.push_back(cap(rounding, end, side));
    }
  };

  std::vector<const TerrainPiece*> solids;
  for (const TerrainPiece& piece : pieces_) {
    if (piece.is_solid()) {
      solids.push_back(&piece);
    } else if (piece.sort == TerrainPiece::Sort::kLedge) {
      add_ledge(piece, scenery);
    } else {
      add_backdrop(piece);
    }
  }
  for (const TerrainPiece* piece : solids) {
    for (const Scenery& layer : fill(*piece)) scenery.push_back(layer);
  }
  for (const Side side : {Side::kLeft, Side::kRight}) {
    for (const TerrainPiece* piece : solids) {
      for (const Box& edge : open_edges(*piece, side))
        scenery.push_back(strip(skin_of(*piece).side, edge, side));
    }
  }
  for (const TerrainPiece* piece : solids) {
    for (const Box& bottom : open_edges(*piece, Side::kBottom)) add_bottom(*piece->theme, bottom);
  }
  add_seams(solids, scenery);
  for (const TerrainPiece* piece : solids) add_tops(*piece, scenery);
}

// Where two themes meet, one ends over the other instead of being cut off: the upper one's underside runs
// along a seam that lies flat, and an upright one gets the face of the ground on its left. A climbable wall
// keeps its faces for where she can climb, so against one the ground on the right shows its face instead.
void Terrain::add_seams(const std::vector<const TerrainPiece*>& solids, std::vector<Scenery>& scenery) const {
  using enum Side;
  struct Drawn {
    const Theme* theme;
    Side side;
    Box edge;
    bool operator==(const Drawn&) const = default;
  };
  std::vector<Drawn> drawn;
  const auto add = [&](const Drawn& seam) {
    if (ranges::find(drawn, seam) != drawn.end()) return;
    drawn.push_back(seam);
    if (seam.side == kBottom) {
      scenery.push_back(strip(seam.theme->bottom, seam.edge, kBottom));
    } else {
      scenery.push_back(strip(seam.theme->ground.side, seam.edge, seam.side));
    }
  };
  for (const TerrainPiece* piece : solids) {
    for (const Side side : {kLeft, kRight, kTop, kBottom}) {
      for (const Seam& seam : seams(*piece, side)) {
        const bool is_first = side == kRight || side == kBottom;  // the upper or the left of the two
        const TerrainPiece& first = is_first ? *piece : *seam.across;
        const TerrainPiece& second = is_first ? *seam.across : *piece;
        if (!is_upright(side)) {
          add({first.theme, kBottom, seam.edge});
        } else if (first.sort != TerrainPiece::Sort::kWall) {
          add({first.theme, kRight, seam.edge});
        } else if (second.sort != TerrainPiece::Sort::kWall) {
          add({second.theme, kLeft, seam.edge});
        }
      }
    }
  }
}

}  // namespace thistlewick
