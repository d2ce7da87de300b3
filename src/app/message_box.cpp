/*
 * Draws message boxes and progress bars as nested pills, painted from the outside in: a plum
 * outline, a gold trim and a purple inside. Each smaller pill covers the middle of the one before,
 * so the order of the calls matters.
 */
#include "app/message_box.h"

namespace thistlewick {
namespace {

constexpr Vec2 kSize = {760, 76};  // widened for a longer text, up to the screen's edges
constexpr double kMargin = 60;
constexpr double kHalfLineHeight = 24;

// The area must be at least as wide as it is tall, or the end discs would stick out past its
// sides.
void draw_pill(Canvas& canvas, const Box& area, Colour colour) {
  const double radius = area.height() / 2;
  canvas.rectangle({area.left + radius, area.top, area.right - radius, area.bottom}, {colour});
  canvas.disc({area.left + radius, area.centre().y}, radius, {colour});
  canvas.disc({area.right - radius, area.centre().y}, radius, {colour});
}

constexpr Colour kInside = Colour::rgb(0x5b, 0x3c, 0x88);

}  // namespace

void draw_progress_bar(Canvas& canvas, double fraction, Vec2 centre) {
  constexpr Vec2 kBarSize = {520, 40};
  constexpr double kRim = 8;
  const Box box = Box::between(centre - kBarSize * 0.5, centre + kBarSize * 0.5);
  draw_pill(canvas, box, kPlum);
  draw_pill(canvas, box.grown(-3), kGold);
  draw_pill(canvas, box.grown(-kRim), kInside);
  const Box track = box.grown(-kRim - 4);  // a gap keeps the filling apart from the rim
  // The filling is never narrower than it is tall, so at 0 it is a full disc. With a track of 496
  // by 16, a half gives 16 + 480 * 0.5 = 256.
  const double filled = track.height() + (track.width() - track.height()) * std::clamp(fraction, 0.0, 1.0);
  draw_pill(canvas, {track.left, track.top, track.left + filled, track.bottom}, kGold);
}

void draw_message_box(Canvas& canvas, SpriteId font, std::string_view text, Vec2 centre) {
  // Text up to 640 wide fits the smallest box, 640 + 2 * 60 = 760. Past the upper limit the box
  // stops growing but the text is not shrunk.
  const double width =
      std::clamp(canvas.text_width(font, text) + 2 * kMargin, kSize.x, kScreen.width() - kSize.y / 2);
  const Vec2 size = {width, kSize.y};
  const Box box = Box::between(centre - size * 0.5, centre + size * 0.5);
  draw_pill(canvas, box, kPlum);
  draw_pill(canvas, box.grown(-3), kGold);
  draw_pill(canvas, box.grown(-8), kInside);
  canvas.text(font, text, centre - Vec2{0, kHalfLineHeight}, Align::kCentre);
}

}  // namespace thistlewick
