/*
 * Reads a map in Tiled's XML format into its size, its properties and one flat list of objects.
 * The reader walks the tree once in file order, adding up layer offsets on the way down and
 * keeping a running line count so that each element can name its line in an error. Numbers go
 * through one check that refuses malformed and huge values.
 */
#include "engine/tiled_map.h"

#include <pugixml.hpp>

#include "engine/file_error.h"
#include "engine/ranges.h"
#include "engine/text_lines.h"

namespace thistlewick {
namespace {

constexpr double kLargestRoom = 65536;
// This limits each number by itself. An object's position adds its own x and y to the offsets of
// all the layers around it, so the sum may lie farther out.
constexpr double kFarthest = 2 * kLargestRoom;
constexpr int kDeepestGroup = 16;

double checked_number(const MapElement& element, std::string_view what, std::string_view text) {
  const std::optional<double> value = parse_number(text);
  if (!value) element.fail(std::string(what) + " is not a number");
  if (std::abs(*value) > kFarthest) element.fail(std::string(what) + " is too large");
  return *value;
}

// An attribute that is absent counts as 0, while one that is present but malformed fails.
Vec2 read_pair(const MapElement& element, pugi::xml_node node, const char* x, const char* y) {
  return {checked_number(element, x, node.attribute(x).as_string("0")),
          checked_number(element, y, node.attribute(y).as_string("0"))};
}

class MapReader {
 public:
  MapReader(std::string_view text, const std::string& file) : text_(text), file_(file) {}

  TiledMap read() {
    pugi::xml_document document;
    const pugi::xml_parse_result parsed =
        document.load_buffer(text_.data(), text_.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!parsed) throw FileError(file_, line_at(text_, parsed.offset), parsed.description());
    const pugi::xml_node root = document.child("map");
    if (!root) throw FileError(file_, 1, "there is no <map>");

    TiledMap map;
    describe(map, root);
    const Vec2 tiles = read_pair(map, root, "width", "height");
    const Vec2 tile_size = read_pair(map, root, "tilewidth", "tileheight");
    map.size = tiles * tile_size;
    // The four factors are checked and not just the product, since -2 tiles of -32 pixels would
    // multiply to a plausible 64.
    if (std::min({tiles.x, tiles.y, tile_size.x, tile_size.y}) < 1) map.fail("the map has no size");
    if (std::max(map.size.x, map.size.y) > kLargestRoom) map.fail("the map is too large");
    read_layers(root, {}, 0, map.objects);
    return map;
  }

 private:
  // Nodes come in file order, so each line is counted once.
  void describe(MapElement& element, pugi::xml_node node) {
    // The offset is never allowed to fall behind what has been counted, which keeps the substr()
    // below in range even when pugixml reports -1 for an unknown offset.
    const auto offset = std::max(node.offset_debug(), counted_to_);
    line_ += line_at(text_.substr(static_cast<size_t>(counted_to_)), offset - counted_to_) - 1;
    counted_to_ = offset;
    element.file = file_;
    element.line = line_;
    for (const pugi::xml_node property : node.child("properties").children("property")) {
      element.properties[property.attribute("name").value()] = property.attribute("value").value();
    }
  }

  // Objects from every depth land in the same list, in file order. The offset passed down is
  // already the sum of the enclosing layers.
  void read_layers(pugi::xml_node parent, Vec2 offset, int depth, std::vector<MapObject>& objects) {
    for (const pugi::xml_node node : parent.children()) {
      const std::string_view tag = node.name();
      if (tag == "object") objects.push_back(read_object(node, offset));
      if (tag != "objectgroup" && tag != "group") continue;
      MapElement layer;
      describe(layer, node);
      // Layers directly in the map have depth 0, so 16 nested levels pass and the 17th fails,
      // which bounds the recursion. The layer is described first because fail() needs its file and
      // line.
      if (depth == kDeepestGroup) layer.fail("layers are nested too deeply");
      read_layers(node, offset + read_pair(layer, node, "offsetx", "offsety"), depth + 1, objects);
    }
  }

  MapObject read_object(pugi::xml_node node, Vec2 offset) {
    MapObject object;
    describe(object, node);
    // The "class" attribute is used only if "type" is absent.
    object.type = node.attribute("type").as_string(node.attribute("class").value());
    object.name = node.attribute("name").value();
    if (node.attribute("rotation").as_double() != 0) {
      object.fail("use the property \"angle\", not a rotation");
    }
    const Vec2 position = read_pair(object, node, "x", "y") + offset;
    // Points, polylines and polygons keep this box of no size; only a rectangle replaces it below.
    object.area = Box::between(position, position);

    if (const pugi::xml_node line = node.child("polyline")) {
      object.form = MapObject::Form::kPolyline;
      read_points(object, line);
    } else if (const pugi::xml_node loop = node.child("polygon")) {
      object.form = MapObject::Form::kPolygon;
      read_points(object, loop);
    } else if (!node.child("point")) {
      const Vec2 size = read_pair(object, node, "width", "height");
      // A rectangle without a width or height reads as 0 and fails here, so it is not mistaken for
      // a point.
      if (std::min(size.x, size.y) < 1) {
        object.fail("an object is a point, a line or a rectangle with a size");
      }
      object.form = MapObject::Form::kRectangle;
      object.area = Box::between(position, position + size);
    }
    return object;
  }

  static void read_points(MapObject& object, pugi::xml_node line) {
    const std::vector<std::string_view> words = split_words(line.attribute("points").value());
    // Commas and spaces separate alike, so an even count of words is all that shows the pairs to
    // be complete.
    if (words.empty() || words.size() % 2 != 0) object.fail("points are pairs like \"0,0 64,-32\"");
    for (size_t i = 0; i < words.size(); i += 2) {
      // Points in the file are relative to the object: for one at 100,200 the pair "64,-32"
      // becomes 164,168.
      object.points.push_back(object.position() + Vec2{checked_number(object, "a point", words[i]),
                                                       checked_number(object, "a point", words[i + 1])});
    }
  }

  std::string_view text_;
  const std::string& file_;
  // How far into the text line_ has been counted. Both only move forward, so a reader serves for
  // one read().
  std::ptrdiff_t counted_to_ = 0;
  int line_ = 1;
};

}  // namespace

std::string MapElement::text(std::string_view property) const {
  const auto found = properties.find(property);
  return found != properties.end() ? found->second : std::string();
}

// The fallback is only for a property that is absent; one that is there but is no number throws.
double MapElement::number(std::string_view property, double otherwise) const {
  return properties.contains(property) ? checked_number(*this, property, text(property)) : otherwise;
}

void MapElement::fail(const std::string& problem) const {
  std::string one_line = problem;
  ranges::replace(one_line, '\n', ' ');
  throw FileError(file, line, one_line);
}

TiledMap TiledMap::parse(std::string_view text, const std::string& file) {
  return MapReader(text, file).read();
}

TiledMap TiledMap::load(const std::filesystem::path& path) {
  return parse(read_whole_file(path), path.string());
}

}  // namespace thistlewick
