#pragma once

#include <array>
#include <filesystem>
#include <list>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <vector>

namespace thistlewick::bake {

// What an <art:sprite> element asks for. docs/drawing-a-sprite.md describes the attributes.
struct SpriteRecipe {
  pugi::xml_node element;
  std::string name;
  int frames = 1;
  double speed = 1;
  std::optional<std::array<int, 4>> frame;  // left, top, right, bottom around the origin
  std::vector<double> shape;                // x and y of each corner; empty for none
  bool tiles_across = false;
  bool tiles_down = false;
  bool trimmed = true;
};

// An SVG source together with the files that it includes.
class Drawing {
 public:
  explicit Drawing(const std::filesystem::path& path);

  // Changes whenever the text of the drawing or of one of its includes does.
  size_t fingerprint() const;

  std::vector<SpriteRecipe> sprites() const;

  // One frame as plain SVG content, with the sprite's origin at (0, 0). Its picture is the element "#posed".
  std::string pose(const SpriteRecipe& sprite, int frame) const;

  [[noreturn]] void fail(pugi::xml_node element, const std::string& problem) const;

 private:
  struct Source {
    std::filesystem::path path;
    std::string text;
    pugi::xml_document document;
  };
  struct Moment {
    int frame;
    double span;
  };

  void load(const std::filesystem::path& path);
  SpriteRecipe read_recipe(pugi::xml_node element) const;
  std::vector<double> numbers(pugi::xml_node element, const char* attribute, size_t count) const;
  pugi::xml_node find_motion(pugi::xml_node asker, std::string_view name) const;
  std::optional<double> sample(pugi::xml_node key, const char* attribute, Moment moment) const;
  void apply_key(pugi::xml_node key, pugi::xml_node part, Moment moment) const;
  void animate(pugi::xml_node stage, pugi::xml_node sprite, Moment moment) const;

  std::list<Source> sources_;  // the drawing itself comes first
};

}  // namespace thistlewick::bake
