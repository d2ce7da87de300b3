#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/geometry.h"

namespace thistlewick {

// Something in a map file that has custom properties, and can be blamed for a mistake.
struct MapElement {
  std::string file;
  int line = 0;
  std::map<std::string, std::string, std::less<>> properties;

  std::string text(std::string_view property) const;
  double number(std::string_view property, double otherwise) const;
  bool flag(std::string_view property) const;
  [[noreturn]] void fail(const std::string& problem) const;
};

struct MapObject : MapElement {
  enum class Form { kPoint, kRectangle, kPolyline, kPolygon };

  std::string type;
  std::string name;
  Form form = Form::kPoint;
  Box area;                  // of a rectangle; otherwise just its position
  std::vector<Vec2> points;  // of a polyline or polygon, in the room

  Vec2 position() const { return area.top_left(); }
};

// The object layers of a map made with Tiled. A broken one throws a FileError.
struct TiledMap : MapElement {
  Vec2 size;
  std::vector<MapObject> objects;  // in file order

  static TiledMap parse(std::string_view text, const std::string& file);
  static TiledMap load(const std::filesystem::path& path);
};

}  // namespace thistlewick
