/*
 * Turns the objects of a map into a `Room`: placements, which become instances, scenery, which is
 * only drawn, and notes. `Assembler` first reads the room's own properties, then goes through the
 * objects, each of which is either a shorthand for several things or the name of a kind. What
 * depends on the whole map follows: the strips that stop shots at walls, the borders and furniture
 * of a level, and the sorting of the scenery. Nearly all placements have their size or position
 * worked out from a rectangle, a line or a point in the map.
 */
#include "core/room_assembly.h"

#include "engine/ranges.h"
#include "engine/terrain.h"

namespace thistlewick {
namespace {

using Form = MapObject::Form;

constexpr double kCoinSpacing = 64;
constexpr double kTurnMarkerWidth = 8;
constexpr double kBorderThickness = 64;
constexpr size_t kMostInstances = 50000;

struct TerrainShorthand {
  std::string_view type;
  TerrainPiece::Sort sort;
  // Placed over the same area as the terrain; null for what is only drawn.
  const char* kind;
};
constexpr TerrainShorthand kTerrain[] = {{"ground", TerrainPiece::Sort::kGround, "terrain_ground_o"},
                                         {"wall", TerrainPiece::Sort::kWall, "terrain_wall_o"},
                                         {"ledge", TerrainPiece::Sort::kLedge, "terrain_ledge_o"},
                                         {"backdrop", TerrainPiece::Sort::kBackdrop, nullptr}};

struct Furniture {
  const char* kind;
  Vec2 at;
};
constexpr Furniture kLevelFurniture[] = {
    {"draw_lives_obj"}, {"oTrys"},   {"score123"}, {"globalcoins"}, {"left_ob"},
    {"right_ob"},       {"fire_ob"}, {"UP_OB"},    {"oControll"},   {"menu_button_o", {1168, 16}}};

Pose pose_of(const MapObject& object) {
  const double scale = object.number("scale", 1);
  return {.position = object.position(),
          .scale = {object.flag("mirrored") ? -scale : scale, object.flag("flipped") ? -scale : scale},
          .angle = object.number("angle", 0)};
}

// The pose in which `box`, mirrored as `pose` says, covers the area.
Pose stretched(Pose pose, const Box& box, const Box& area) {
  // The area alone sets the size; of the scale in `pose` only the signs count. A mirrored box from
  // 0 to 64 over an area from 100 to 228 gets the scale -2. It then reaches from -128 to 0 around
  // its origin, so the position becomes 100 + 128 = 228.
  pose.scale = {std::copysign(area.width() / box.width(), pose.scale.x),
                std::copysign(area.height() / box.height(), pose.scale.y)};
  pose.position = area.top_left() - reach_of(box, {.scale = pose.scale}).top_left();
  return pose;
}

void expect(const MapObject& object, Form form, const char* in_words) {
  if (object.form != form) object.fail(object.type + " must be " + in_words);
}

// Serves for one map only, as `assemble` moves the finished room out. It keeps references to the
// catalogue and the map, which must both outlive it.
class Assembler {
 public:
  Assembler(const Catalogue& catalogue, const TiledMap& map)
      : catalogue_(catalogue), map_(map), terrain_(catalogue, Box::between({}, map.size)) {}

  Room assemble() && {
    room_.file = map_.file;
    room_.size = map_.size;
    room_.is_level = map_.flag("level");
    room_.theme = map_.text("theme");
    if (!room_.theme.empty()) {
      const Theme& theme = theme_of(map_);
      room_.sky = theme.sky;
      room_.door = theme.door;
      room_.layers = theme.layers;
    }
    // The parallax controller comes first, as others take the frame rate from it when they are created.
    for (const char* property : {"parallax", "music"}) {
      if (!map_.text(property).empty()) place(map_, map_.text(property), {});
    }
    for (const MapObject& object : map_.objects) add(object);
    // Has to wait for all the terrain, since a piece added later may cover an edge that was open
    // until then.
    stop_shots_at_walls();
    if (room_.is_level) furnish_level();

    terrain_.add_scenery(room_.scenery);
    // Greater depths come first and so are drawn behind. The sort is stable, so things of equal
    // depth keep the order in which they were added.
    ranges::stable_sort(room_.scenery, std::greater(), &Scenery::depth);
    room_.scenery.shrink_to_fit();
    room_.placements.shrink_to_fit();
    return std::move(room_);
  }

 private:
  // An element's own theme comes first, then the room's, then "meadow". This reads `room_.theme`,
  // which must therefore be set before any object is added. Each theme is loaded when first asked
  // for and shared from then on.
  const Theme& theme_of(const MapElement& element) {
    std::string name = element.text("theme");
    if (name.empty()) name = room_.theme.empty() ? "meadow" : room_.theme;
    if (!themes_.contains(name)) themes_.emplace(name, Theme::load(catalogue_, name, element));
    return themes_.at(name);
  }

  KindId kind_called(const MapElement& asker, const std::string& name) const {
    const KindId kind = catalogue_.find_kind(name);
    if (!kind) asker.fail("unknown type \"" + name + "\"");
    return kind;
  }

  const Box& box_of(const MapElement& asker, const std::string& name) const {
    const Shape* shape = catalogue_.shape_of(kind_called(asker, name));
    if (shape == nullptr) asker.fail(name + " has no collision box, so it must be a point");
    return shape->bounds();
  }

  // The limit is checked here because every placement passes through, including those that a
  // shorthand spells out. The reference returned holds only until the next call, which may move
  // the whole vector.
  Placement& place(const MapElement& asker, const std::string& kind, const Pose& pose) {
    if (room_.placements.size() == kMostInstances) asker.fail("the room holds too many things");
    return room_.placements.emplace_back(
        Placement{.kind = kind_called(asker, kind), .pose = pose, .line = asker.line});
  }

  void place_over(const MapElement& asker, const std::string& kind, const Box& area) {
    place(asker, kind, stretched({}, box_of(asker, kind), area));
  }

  void add(const MapObject& object) {
    // Shorthands are tried first, so a kind that shared the name of one could not be placed by its
    // type. What is no shorthand must be the name of a kind, or the map is refused.
    if (const auto* piece = ranges::find(kTerrain, object.type, &TerrainShorthand::type);
        piece != std::end(kTerrain)) {
      add_terrain(object, *piece);
    } else if (object.type == "patrol") {
      add_patrol(object);
    } else if (object.type == "coins") {
      add_coins(object);
    } else if (object.type == "decor") {
      add_decor(object);
    } else if (object.type == "waypoint") {
      room_.notes.push_back(object);
    } else {
      add_instance(object);
    }
  }

  void add_instance(const MapObject& object) {
    Pose pose = pose_of(object);
    if (object.form != Form::kPoint) {
      expect(object, Form::kRectangle, "a point or a rectangle");
      // The rectangle is what the collision box should cover, so a kind without one can only be
      // given as a point.
      pose = stretched(pose, box_of(object, object.type), object.area);
    }
    Placement& placement = place(object, object.type, pose);
    for (const auto& [property, text] : object.properties) {
      // Flags such as `mirrored` are left out; the other properties, `scale` and `angle` among
      // them, go along as numbers.
      if (text != "true" && text != "false") placement.numbers[property] = object.number(property, 0);
    }
  }

  void add_terrain(const MapObject& object, const TerrainShorthand& shorthand) {
    expect(object, Form::kRectangle, "a rectangle");
    terrain_.add({shorthand.sort, object.area, &theme_of(object)});
    if (shorthand.kind != nullptr) place_over(object, shorthand.kind, object.area);
  }

  void add_patrol(const MapObject& object) {
    expect(object, Form::kRectangle, "a rectangle");
    const Box& beat = object.area;
    // `start` runs from 0 at the left end to 1 at the right, and without it the walker begins in
    // the middle: 0.25 on a beat from 100 to 500 gives 200.
    const double x = std::round(std::lerp(beat.left, beat.right, object.number("start", 0.5)));
    // Stands the walker on the lower edge: if its box ends 40 below its origin and the beat ends
    // at 600, it is placed at 560.
    place(object, object.name, {.position = {x, beat.bottom - box_of(object, object.name).bottom}});
    // Each marker is named for the way it sends the walker, so the one at the left end turns it
    // right. Both lie inside the rectangle.
    place_over(object, "turnrightmark_o", {beat.left, beat.top, beat.left + kTurnMarkerWidth, beat.bottom});
    place_over(object, "turnleftmark_o", {beat.right - kTurnMarkerWidth, beat.top, beat.right, beat.bottom});
  }

  void add_coins(const MapObject& object) {
    if (object.form == Form::kPoint || object.form == Form::kRectangle) object.fail("coins must be a line");
    const bool closed = object.form == Form::kPolygon;
    const Path line(object.points, Course::kStraight, closed);
    // The spacing is adjusted so that the coins come out even: 200 px make 3.125, so 3 gaps of
    // about 67 px. An open line then gets 4 coins and a closed one 3, as the last would lie on the
    // first. A line too short for a gap gets one coin at its start. The limit is applied before
    // the number becomes an int, so a huge length cannot overflow it.
    const int gaps = nearest_int(std::min<double>(line.length() / kCoinSpacing, kMostInstances));
    for (int i = 0; i < std::max(closed ? gaps : gaps + 1, 1); ++i) {
      const Vec2 at = line.at(gaps > 0 ? static_cast<double>(i) / gaps : 0);
      place(object, "coin_o", {.position = {std::round(at.x), std::round(at.y)}});
    }
  }

  void add_decor(const MapObject& object) {
    const SpriteId sprite = catalogue_.find_sprite(object.name);
    if (!sprite) object.fail("there is no sprite \"" + object.name + "\"");
    const Box& frame = catalogue_.sprite(sprite).frame;
    Pose pose = pose_of(object);
    // Decor has no kind and no collision box, so here it is the frame of the sprite that fills the
    // rectangle.
    if (object.form == Form::kRectangle) pose = stretched(pose, frame, object.area);
    room_.scenery.push_back({.sprite = sprite,
                             .depth = object.flag("front") ? kFrontDecorDepth : kDecorDepth,
                             .at = pose.position,
                             .look = {.scale = pose.scale, .angle = pose.angle},
                             .bounds = reach_of(frame, pose)});
  }

  // The first spell hops along floors, dipping into them, so the strip in a face begins a little below its
  // top.
  void stop_shots_at_walls() {
    constexpr double kDip = 24;
    constexpr double kThickness = 32;
    for (const TerrainPiece& piece : terrain_.pieces()) {
      if (!piece.is_solid()) continue;
      Box below_top = piece.area;
      below_top.top += kDip;
      for (const Side side : {Side::kLeft, Side::kRight}) {
        for (const Box& face : terrain_.open_edges(piece, side)) {
          // Widened to both sides and then cut back to the piece, so the same sum serves left and
          // right faces. For a piece from 100 to 300 across and 400 to 600 down, an open left face
          // at 100 gives 68 to 132, cut to 100 to 132 across and 424 to 600 down.
          const Box strip =
              Box{face.left - kThickness, face.top, face.right + kThickness, face.bottom}.clipped_to(
                  below_top);
          // Nothing is left of a face that ends within the dip, and a marker cannot be stretched
          // over nothing.
          if (!strip.is_empty()) place_over(map_, "ground6_o", strip);
        }
      }
    }
  }

  void furnish_level() {
    // The borders lie just outside the room, 64 px thick, and those at the sides reach as far
    // beyond its top and bottom. There is none below, so things can fall out of the room.
    const Box around = room_.bounds().grown(kBorderThickness);
    place_over(map_, "borderblock", {around.left, around.top, 0, around.bottom});
    place_over(map_, "borderblock", {room_.size.x, around.top, around.right, around.bottom});
    if (!map_.flag("open_top")) place_over(map_, "oParSolid", {0, around.top, room_.size.x, 0});
    for (const Furniture& piece : kLevelFurniture) place(map_, piece.kind, {.position = piece.at});
  }

  const Catalogue& catalogue_;
  const TiledMap& map_;
  // The terrain pieces point at these themes. A map leaves its elements where they are as it
  // grows, and standing before `terrain_` they are destroyed after it.
  std::map<std::string, Theme> themes_;
  Terrain terrain_;
  Room room_;
};

}  // namespace

Room assemble_room(const Catalogue& catalogue, const TiledMap& map, int number, const std::string& name) {
  Room room = Assembler(catalogue, map).assemble();
  room.number = number;
  room.name = map.text("name").empty() ? name : map.text("name");
  return room;
}

}  // namespace thistlewick
