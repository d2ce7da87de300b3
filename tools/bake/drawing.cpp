/*
 * Loads an SVG drawing with its includes, reads the sprites it asks for and writes out any frame
 * of them as posed SVG. The loaded documents are not changed after that: each pose copies their
 * content into a fresh document, applies visibility, motions and keys to the copy and prints it.
 * Elements handed out in recipes still belong to the loaded documents, which is how an error finds
 * its file and line. A drawing must therefore outlive its recipes.
 */
#include "bake/drawing.h"

#include <algorithm>
#include <sstream>

#include "bake/curve.h"
#include "engine/file_error.h"
#include "engine/text_lines.h"

namespace thistlewick::bake {
namespace {

constexpr int kMostFrames = 512;
constexpr int kLargestSide = 4096;
// Counting 95 characters from the space ends at '~', character 126.
constexpr char kFirstGlyph = ' ';
constexpr int kGlyphCount = 95;

// Adds matches in document order, a parent before its children, and searches inside matches too.
// The root itself is not tested.
template <class Test>
void collect(pugi::xml_node root, const Test& test, std::vector<pugi::xml_node>& found) {
  for (const pugi::xml_node child : root.children()) {
    if (child.type() != pugi::node_element) continue;
    if (test(child)) found.push_back(child);
    collect(child, test, found);
  }
}

std::vector<pugi::xml_node> elements_called(pugi::xml_node root, std::string_view tag) {
  std::vector<pugi::xml_node> found;
  collect(
      root, [&](pugi::xml_node node) { return tag == node.name(); }, found);
  return found;
}

std::vector<pugi::xml_node> parts_called(pugi::xml_node root, std::string_view name) {
  const auto is_part = [&](pugi::xml_node node) {
    // A missing attribute reads as an empty string, so without the check below an empty name would
    // match nearly every element.
    return name == node.attribute("id").value() || name == node.attribute("art:part").value();
  };
  std::vector<pugi::xml_node> found;
  if (!name.empty()) collect(root, is_part, found);
  return found;
}

// Appending does not replace, so the old value has to go first or the element would carry the
// attribute twice.
void set_attribute(pugi::xml_node node, const char* name, const std::string& value) {
  node.remove_attribute(name);
  node.append_attribute(name) = value.c_str();
}

void set_visible(pugi::xml_node part, bool visible) {
  set_attribute(part, "display", visible ? "inline" : "none");
}

// All swaps happen in one pass, so that two colours can trade places.
std::string recolour(const std::string& svg, const std::vector<std::string_view>& swaps) {
  std::string result;
  for (size_t at = 0; at < svg.size();) {
    // Colours are matched as plain text, so upper and lower case differ. Of several swaps for one
    // colour the first counts.
    const auto swap = std::ranges::find_if(swaps, [&](std::string_view pair) {
      return svg[at] == '#' && std::string_view(svg).substr(at).starts_with(pair.substr(0, pair.find(':')));
    });
    if (swap == swaps.end()) {
      result += svg[at++];
    } else {
      result += swap->substr(swap->find(':') + 1);
      // Skips the old colour, 7 characters for "#aabbcc". The new one is already in the result and
      // is not looked at again.
      at += swap->find(':');
    }
  }
  return result;
}

// An editor follows links to other files. The bake puts all the files into one document instead, so it pastes
// a style sheet in where it is imported and makes "other.svg#id" plain "#id". Every line keeps its number.
std::string with_links_resolved(const std::filesystem::path& path) {
  constexpr std::string_view kImport = "@import url(";
  constexpr std::string_view kLink = ".svg#";
  std::string text = read_whole_file(path);
  if (const size_t start = text.find(kImport); start != std::string::npos) {
    const size_t name = start + kImport.size();
    const size_t end = text.find(");", name);
    if (end == std::string::npos) {
      throw FileError(path.string(), line_at(text, static_cast<std::ptrdiff_t>(start)),
                      "the import has no end");
    }
    // The sheet is found next to the file that imports it. It goes in before the links are
    // resolved, so links inside the sheet are resolved as well.
    std::string sheet = read_whole_file(path.parent_path() / text.substr(name, end - name));
    std::erase(sheet, '\n');
    text.replace(start, end + 2 - start, sheet);
  }
  for (size_t link = text.find(kLink); link != std::string::npos; link = text.find(kLink, link)) {
    // The file name starts after the nearest quote or bracket: in "witch.svg#hat" everything up to
    // and including the '#' gives way to a single "#", which leaves "#hat".
    const size_t start = text.find_last_of("\"(", link) + 1;
    text.replace(start, link + kLink.size() - start, "#");
    // The text has become shorter, so the search goes on from where the replacement stands.
    link = start;
  }
  return text;
}

}  // namespace

// Normal form makes two spellings of one path compare equal, which `load` relies on to read a file
// once.
Drawing::Drawing(const std::filesystem::path& path) { load(path.lexically_normal()); }

void Drawing::load(const std::filesystem::path& path) {
  if (std::ranges::find(sources_, path, &Source::path) != sources_.end()) return;
  // The source is listed before its includes are read, so files that include each other come to an
  // end. The list keeps this reference valid while the nested calls add more sources.
  Source& source = sources_.emplace_back();
  source.path = path;
  source.text = with_links_resolved(path);
  // The parser works on a copy. `text` must stay exactly as parsed, because `fail` turns offsets
  // in it into line numbers.
  const pugi::xml_parse_result parsed = source.document.load_buffer(source.text.data(), source.text.size());
  if (!parsed) throw FileError(path.string(), line_at(source.text, parsed.offset), parsed.description());
  for (const pugi::xml_node include : elements_called(source.document, "art:include")) {
    const auto included = (path.parent_path() / include.attribute("file").value()).lexically_normal();
    if (!is_regular_file(included)) fail(include, "there is no file " + included.string());
    load(included);
  }
}

void Drawing::fail(pugi::xml_node element, const std::string& problem) const {
  for (const Source& source : sources_) {
    if (element.root() != source.document) continue;
    throw FileError(source.path.string(), line_at(source.text, element.offset_debug()), problem);
  }
  // Elements of a posed copy belong to none of the sources, so their errors name the drawing
  // without a line.
  throw FileError(sources_.front().path.string(), problem);
}

size_t Drawing::fingerprint() const {
  std::string all;
  // This text already holds the pasted style sheets, so a change in one of those counts too.
  for (const Source& source : sources_) all += source.text;
  return std::hash<std::string>()(all);
}

// A `count` of 0 stands for any.
std::vector<double> Drawing::numbers(pugi::xml_node element, const char* attribute, size_t count) const {
  std::vector<double> values;
  // A missing attribute gives an empty list and no error. Callers use that: a loop over a list of
  // at most one number runs only if the attribute is there.
  for (const std::string_view word : split_words(element.attribute(attribute).value())) {
    const std::optional<double> value = parse_number(word);
    // The limit also keeps the later casts to int in range.
    if (!value || std::abs(*value) > 1e6) fail(element, std::string(attribute) + " must hold numbers");
    values.push_back(*value);
  }
  if (count != 0 && !values.empty() && values.size() != count) {
    fail(element, std::string(attribute) + " must hold " + std::to_string(count) + " numbers");
  }
  return values;
}

std::vector<SpriteRecipe> Drawing::sprites() const {
  std::vector<SpriteRecipe> recipes;
  // Only the drawing itself is searched, so sprites in an included file are not baked with it.
  for (const pugi::xml_node element : elements_called(sources_.front().document, "art:sprite")) {
    recipes.push_back(read_recipe(element));
  }
  return recipes;
}

SpriteRecipe Drawing::read_recipe(pugi::xml_node element) const {
  SpriteRecipe recipe;
  recipe.element = element;
  recipe.name = element.attribute("name").value();
  // The name becomes one word of a line in the sprite list, where a space would shift all that
  // follows.
  if (split_words(recipe.name).size() != 1) fail(element, "a sprite needs a name of one word");

  // One frame for each group shown is the default, glyphs replace that with 95, and a "frames"
  // attribute overrules both. The order of these lines decides it.
  recipe.frames = static_cast<int>(split_words(element.attribute("show").value()).size());
  if (recipe.frames == 0) fail(element, recipe.name + " shows nothing");
  if (element.attribute("glyphs")) recipe.frames = kGlyphCount;
  for (const double frames : numbers(element, "frames", 1)) recipe.frames = static_cast<int>(frames);
  if (recipe.frames < 1 || recipe.frames > kMostFrames) fail(element, "frames must be from 1 to 512");
  for (const double speed : numbers(element, "speed", 1)) recipe.speed = speed;

  if (const std::vector<double> edges = numbers(element, "frame", 4); !edges.empty()) {
    const double width = edges[2] - edges[0];
    const double height = edges[3] - edges[1];
    if (std::min(width, height) < 1 || std::max(width, height) > kLargestSide) {
      fail(element, "frame is \"left top right bottom\", from 1 to 4096 px each way");
    }
    recipe.frame.emplace();
    std::ranges::transform(edges, recipe.frame->begin(), [](double edge) { return static_cast<int>(edge); });
  }

  recipe.shape = numbers(element, "polygon", 0);
  const size_t corners = recipe.shape.size() / 2;
  if (!recipe.shape.empty() && (corners < 3 || corners > 8 || recipe.shape.size() % 2 != 0)) {
    fail(element, "polygon needs from three to eight corners");
  }
  if (const std::vector<double> box = numbers(element, "box", 4); !box.empty()) {
    if (box[2] <= box[0] || box[3] <= box[1]) fail(element, "box is \"left top right bottom\"");
    // A box replaces a polygon. "-5 -10 5 0" becomes the corners (-5, -10), (5, -10), (5, 0) and
    // (-5, 0).
    recipe.shape = {box[0], box[1], box[2], box[1], box[2], box[3], box[0], box[3]};
  }

  const std::string_view tile = element.attribute("tile").value();
  recipe.tiles_across = tile.find('x') != std::string_view::npos;
  recipe.tiles_down = tile.find('y') != std::string_view::npos;
  recipe.trimmed = std::string_view(element.attribute("trim").value()) != "no";
  // The neighbours of a tile are placed one frame apart, and an untrimmed cel is as large as its
  // frame, so neither works with a measured area.
  if (!recipe.frame && (!tile.empty() || !recipe.trimmed)) fail(element, recipe.name + " needs a frame");
  return recipe;
}

// The first match in loading order wins, so a motion in the drawing itself hides one of the same
// name in an include.
pugi::xml_node Drawing::find_motion(pugi::xml_node asker, std::string_view name) const {
  for (const Source& source : sources_) {
    for (const pugi::xml_node motion : elements_called(source.document, "art:motion")) {
      if (name == motion.attribute("name").value()) return motion;
    }
  }
  fail(asker, "there is no motion " + std::string(name));
}

std::optional<double> Drawing::sample(pugi::xml_node key, const char* attribute, Moment moment) const {
  if (!key.attribute(attribute)) return std::nullopt;
  const std::string_view ease_name = key.attribute("ease").value();
  Ease ease = ease_name == "linear" ? Ease::kLinear : Ease::kSmooth;
  // Visibility is on or off, so it steps whatever ease the key asks for.
  if (ease_name == "step" || std::string_view(attribute) == "visible") ease = Ease::kStep;
  const std::optional<Curve> curve = Curve::parse(key.attribute(attribute).value(), moment.span, ease);
  if (!curve) fail(key, std::string(attribute) + " must be keys like \"0 20 0\" or \"0:0 4:20 100%:0\"");

  double frame = moment.frame;
  for (const double lag : numbers(key, "lag", 1)) {
    // Lag is a share of the span. At frame 2 of 8, a lag of 0.25 gives 2 + 6 = 8, which wraps to
    // 0: the part does what it would have done two frames ago. Adding the rest of the span instead
    // of subtracting the lag keeps the sum from going negative for lags up to 1.
    frame = std::fmod(frame + (1 - lag) * moment.span, moment.span);
  }
  return curve->at(frame);
}

void Drawing::apply_key(pugi::xml_node key, pugi::xml_node part, Moment moment) const {
  const auto value = [&](const char* attribute, double otherwise) {
    return sample(key, attribute, moment).value_or(otherwise);
  };
  std::vector<double> pivot =
      key.attribute("pivot") ? numbers(key, "pivot", 2) : numbers(part, "art:pivot", 2);
  // Without a pivot on the key or on the part this fills in 0, 0.
  pivot.resize(2);
  // A scale of exactly 0 is not a valid transform, and the part would be drawn at full size.
  const auto scale = [&](const char* axis) {
    const double factor = value("scale", 1) * value(axis, 1);
    return factor == 0 ? 1e-3 : factor;
  };

  std::ostringstream transform;
  // Read from right to left: the pivot moves to the origin, the part is scaled, skewed and turned
  // there, and then goes back with its offset. A pivot of 10, 20 and an x of 5 end at 15, 20. The
  // part's earlier transform stays in front, so several keys on one part add up.
  transform << part.attribute("transform").value() << " translate(" << pivot[0] + value("x", 0) << ' '
            << pivot[1] + value("y", 0) << ") rotate(" << value("rotate", 0) << ") skewX(" << value("skew", 0)
            << ") scale(" << scale("scale-x") << ' ' << scale("scale-y") << ") translate(" << -pivot[0] << ' '
            << -pivot[1] << ')';
  set_attribute(part, "transform", transform.str());

  // Unlike the transform, these replace what was there, and a key that does not mention them
  // leaves them alone.
  if (key.attribute("opacity")) set_attribute(part, "opacity", std::to_string(value("opacity", 1)));
  if (key.attribute("visible")) set_visible(part, value("visible", 1) != 0);
  if (key.attribute("text")) part.text() = key.attribute("text").value();
}

void Drawing::animate(pugi::xml_node stage, pugi::xml_node sprite, Moment moment) const {
  const auto needed_parts = [&](pugi::xml_node asker, std::string_view name) {
    std::vector<pugi::xml_node> parts = parts_called(stage, name);
    if (parts.empty()) fail(asker, "there is no part \"" + std::string(name) + "\"");
    return parts;
  };
  // Visibility from the sprite comes first, then shared motions, then the sprite's own keys, so a
  // later step can overrule an earlier one.
  for (const auto& [list, visible] : {std::pair("with", true), std::pair("without", false)}) {
    for (const std::string_view name : split_words(sprite.attribute(list).value())) {
      for (const pugi::xml_node part : needed_parts(sprite, name)) {
        set_visible(part, visible);
      }
    }
  }
  // A shared motion may name parts that this creature lacks. The sprite's own keys may not.
  for (const std::string_view name : split_words(sprite.attribute("motion").value())) {
    for (const pugi::xml_node key : find_motion(sprite, name).children("art:key")) {
      for (const pugi::xml_node part : parts_called(stage, key.attribute("part").value())) {
        apply_key(key, part, moment);
      }
    }
  }
  for (const pugi::xml_node key : sprite.children("art:key")) {
    for (const pugi::xml_node part : needed_parts(key, key.attribute("part").value())) {
      apply_key(key, part, moment);
    }
  }
  if (const pugi::xml_attribute glyphs = sprite.attribute("glyphs")) {
    // Frame 33 shows character 32 + 33 = 65, an 'A'.
    const std::string glyph(1, static_cast<char>(kFirstGlyph + moment.frame));
    for (const pugi::xml_node part : needed_parts(sprite, glyphs.value())) part.text() = glyph.c_str();
  }
}

std::string Drawing::pose(const SpriteRecipe& sprite, int frame) const {
  pugi::xml_document document;
  // Content of "defs" is not drawn by itself. It shows only where something uses it, as "#posed"
  // does with the chosen group.
  pugi::xml_node stage = document.append_child("defs");
  for (const Source& source : sources_) {
    for (const pugi::xml_node child : source.document.document_element().children()) {
      if (std::string_view(child.name()) == "metadata") continue;
      // The transform of a top-level group only lays the sheet out for an editor.
      stage.append_copy(child).remove_attribute("transform");
    }
  }

  const std::vector<std::string_view> shown = split_words(sprite.element.attribute("show").value());
  // Spreads the groups evenly over the frames: two groups over 8 frames show the first in frames 0
  // to 3 and the second in 4 to 7. `frame` must be from 0 to `frames` - 1, or the index leaves the
  // list.
  const std::string figure(
      shown[static_cast<size_t>(frame) * shown.size() / static_cast<size_t>(sprite.frames)]);
  if (parts_called(stage, figure).empty()) fail(sprite.element, "there is no group \"" + figure + "\"");
  pugi::xml_node posed = stage.append_child("g");
  posed.append_attribute("id") = "posed";
  // This group has to exist before `animate` runs, so that keys for the part "all" find it and
  // move the whole figure.
  pugi::xml_node whole = posed.append_child("g");
  whole.append_attribute("art:part") = "all";
  whole.append_child("use").append_attribute("href") = ("#" + figure).c_str();

  // A loop comes back to its first pose one frame after its last; a single run ends on its last frame.
  const bool once = std::string_view(sprite.element.attribute("play").value()) == "once";
  // Frame 7 of 8 is at 7/8 of a loop but at 100 % of a single run. The lower limit of 1 keeps a
  // single run of one frame from having a span of 0.
  animate(stage, sprite.element, {frame, std::max(1.0, sprite.frames - (once ? 1.0 : 0.0))});

  const std::vector<std::string_view> swaps = split_words(sprite.element.attribute("recolour").value());
  for (const std::string_view swap : swaps) {
    // A colour like "#aabbcc" has 7 characters. A pair without a colon fails here too, so
    // `recolour` can count on finding one.
    if (swap.find(':') != 7) fail(sprite.element, "recolour holds pairs like #aabbcc:#ddeeff");
  }
  std::ostringstream text;
  stage.print(text, "", pugi::format_raw);
  // Runs on the finished text, so it also reaches colours in style sheets.
  return swaps.empty() ? text.str() : recolour(text.str(), swaps);
}

}  // namespace thistlewick::bake
