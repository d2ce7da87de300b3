/*
 * Turns the text of a sprite list into pages and sprites, throwing on the first entry that is
 * malformed. Order in the text matters: a page takes its folder from the latest atlas line, and a
 * cel joins the latest sprite and counts its page from that atlas. Each line is handled as it
 * comes, and only the check for sprites without cels waits for the end.
 */
#include "engine/sprite.h"

#include "engine/file_error.h"
#include "engine/text_lines.h"

namespace thistlewick {
namespace {

Sprite read_sprite(const TextLine& line) {
  Sprite sprite;
  sprite.name = line.word(1);
  sprite.frame = {line.number(2), line.number(3), line.number(4), line.number(5)};
  if (sprite.frame.is_empty()) line.fail("a sprite of no size");
  sprite.speed = line.number(6);
  std::vector<Vec2> corners;
  // An odd number of coordinates fails here, as number(i + 1) then asks for a word past the end.
  for (size_t i = 7; i < line.words.size(); i += 2) corners.push_back({line.number(i), line.number(i + 1)});
  sprite.shape = corners.empty() ? Shape(sprite.frame) : Shape(corners);
  return sprite;
}

Cel read_cel(const TextLine& line, size_t first_page, size_t page_count) {
  // Pages are numbered within their atlas: with first_page 3 and page_count 5, the line may say 0
  // or 1, and 1 is stored as 4. An atlas without pages yet makes the upper limit -1, which refuses
  // every number.
  const int page = line.whole(1, 0, static_cast<int>(page_count - first_page) - 1);
  const Box area = Box::sized(line.number(6), line.number(7), line.number(4), line.number(5));
  return {.page = static_cast<uint16_t>(first_page + static_cast<size_t>(page)),
          .texel = {line.number(2), line.number(3)},
          .area = area,
          .opaque_from = area.top + line.number(8)};
}

}  // namespace

SpriteList SpriteList::parse(std::string_view text, const std::string& file) {
  constexpr int kLargestPage = 8192;
  SpriteList list;
  std::string atlas;
  size_t first_page = 0;
  for_each_line(text, file, [&](const TextLine& line) {
    if (line.word(0) == "atlas") {
      atlas = line.word(1);
      first_page = list.pages.size();
    } else if (line.word(0) == "page") {
      list.pages.push_back({atlas + "/" + std::string(line.word(1)), line.whole(2, 1, kLargestPage),
                            line.whole(3, 1, kLargestPage)});
    } else if (line.word(0) == "sprite") {
      list.sprites.push_back(read_sprite(line));
    } else if (line.word(0) == "cel" && !list.sprites.empty()) {
      list.sprites.back().cels.push_back(read_cel(line, first_page, list.pages.size()));
    } else {
      line.fail("unknown entry " + std::string(line.word(0)));
    }
  });
  for (const Sprite& sprite : list.sprites) {
    if (sprite.cels.empty()) throw FileError(file, sprite.name + " has no frames");
  }
  return list;
}

}  // namespace thistlewick
