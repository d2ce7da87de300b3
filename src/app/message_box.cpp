#include "app/message_box.h"

namespace thistlewick {
namespace {

constexpr Vec2 kSize = {760, 76};  // widened for a longer text, up to the screen's edges
constexpr double kMargin = 60;
constexpr double kHalfLineHeight = 24;

void draw_pill(Canvas& canvas, const Box& area, Colour colour) {
  const double radius = area.height() / 2;
  canvas.rectangle({area.left + radius, area.top, area.right - radius, area.bottom}, {colour});
  canvas.disc({area.left + radius, area.centre().y}, radius, {colour});
  canvas.disc({area.right - radius, area.centre().y}, radius, {colour});
}

}  // namespace

void draw_message_box(Canvas& canvas, SpriteId font, std::string_view text, Vec2 centre) {
  const double width =
      std::clamp(canvas.text_width(font, text) + 2 * kMargin, kSize.x, kScreen.width() - kSize.y / 2);
  const Vec2 size = {width, kSize.y};
  const Box box = Box::between(centre - size * 0.5, centre + size * 0.5);
  draw_pill(canvas, box, kPlum);
  draw_pill(canvas, box.grown(-3), kGold);
  draw_pill(canvas, box.grown(-8), Colour::rgb(0x5b, 0x3c, 0x88));
  canvas.text(font, text, centre - Vec2{0, kHalfLineHeight}, Align::kCentre);
}

}  // namespace thistlewick
