/*
 * Stands in for an advert network with sprites and frame counters. An interstitial and a rewarded
 * video each go through set-up, load and show, and a showing uses up its load. The interstitial
 * loads at once and counts down in draw; the video counts both its load and its showing in
 * pass_frame. The timings therefore hold only if each of the two is called once a frame.
 */
#include "flow/local_adverts.h"

#include <string>
#include <utility>

#include "engine/canvas.h"
#include "engine/ranges.h"
#include "engine/world.h"

namespace thistlewick {
namespace {

constexpr int kShownFrames = 130;
// A double, so that the division in Unit::draw keeps its fraction. The card is opaque down to 15
// frames left and then fades: 6 left gives an alpha of 0.4.
constexpr double kFadeFrames = 15;
constexpr Vec2 kAboveOverlays = {kScreen.centre().x, 64};
constexpr Vec2 kBottomCentre = {kScreen.centre().x, kScreen.bottom - 32};

constexpr int kFramesPerSecond = World::kDefaultFrameRate;
constexpr Vec2 kVideoAt = kScreen.centre();
// On the card's top right corner, and the timer under it.
constexpr Vec2 kCloseAt = kVideoAt + Vec2{226, -86};
// Starts as a single point and is grown, so that a tap near the button counts as well.
constexpr Box kCloseArea = Box::between(kCloseAt, kCloseAt).grown(36);
constexpr Vec2 kTimerAt = kVideoAt + Vec2{0, 134};
constexpr Vec2 kTimerTextAt = kTimerAt + Vec2{0, -15};
constexpr Colour kTimerInk = Colour::rgb(255, 233, 168);

}  // namespace

LocalAdverts::LocalAdverts(const Catalogue& catalogue)
    : interstitial_{catalogue.find_sprite("advert_interstitial"), kAboveOverlays},
      video_(catalogue),
      banner_(catalogue.find_sprite("advert_banner")) {}

void LocalAdverts::draw(Canvas& canvas) {
  // Drawn first, so that the interstitial and the video lie over it.
  if (shows_banner_) canvas.sprite(banner_, 0, kBottomCentre);
  interstitial_.draw(canvas);
  video_.draw(canvas);
}

void LocalAdverts::Unit::show() {
  // Taking the flag as it is read makes a second show without a fresh load do nothing.
  if (std::exchange(is_loaded, false)) frames_left = kShownFrames;
}

void LocalAdverts::Unit::draw(Canvas& canvas) {
  if (frames_left == 0) return;
  canvas.sprite(card, 0, at, {.alpha = std::min(frames_left / kFadeFrames, 1.0)});
  --frames_left;
}

LocalAdverts::Video::Video(const Catalogue& catalogue)
    : card_(catalogue.find_sprite("advert_video")),
      close_button_(catalogue.find_sprite("advert_close")),
      timer_(catalogue.find_sprite("advert_timer")),
      font_(catalogue.find_sprite("score_f")) {}

// A load that is under way goes on; it is not begun again.
void LocalAdverts::Video::load() {
  // Asking again is harmless: without an identifier, with a video ready or with a count running,
  // nothing changes.
  if (has_identifier_ && !is_loaded_ && frames_to_load_ == 0)
    frames_to_load_ = kVideoLoadSeconds * kFramesPerSecond;
}

void LocalAdverts::Video::show() {
  if (std::exchange(is_loaded_, false)) frames_left_ = kVideoSeconds * kFramesPerSecond;
}

void LocalAdverts::Video::pass_frame(const Input& input) {
  // Counted before the check for a showing, since a load mostly runs while no video is up.
  if (frames_to_load_ > 0 && --frames_to_load_ == 0) is_loaded_ = true;
  if (!is_showing()) return;
  // Tested before the countdown, so closing on the very last frame still pays nothing.
  if (is_closed_by(input)) {
    frames_left_ = 0;
  } else if (--frames_left_ == 0) {
    has_paid_ = true;
  }
}

bool LocalAdverts::Video::is_closed_by(const Input& input) const {
  return input.pressed(key::kBack) ||
         ranges::any_of(input.taps(), [](Vec2 tap) { return kCloseArea.contains(tap); });
}

void LocalAdverts::Video::draw(Canvas& canvas) const {
  if (!is_showing()) return;
  // Rounds up, so the text never reads 0 while the video shows. One full second of frames left
  // reads 1, and one frame more reads 2.
  const int seconds_left = (frames_left_ + kFramesPerSecond - 1) / kFramesPerSecond;
  canvas.sprite(card_, 0, kVideoAt);
  canvas.sprite(close_button_, 0, kCloseAt);
  canvas.sprite(timer_, 0, kTimerAt);
  canvas.text(font_, "Your gift in " + std::to_string(seconds_left), kTimerTextAt, Align::kCentre, kTimerInk);
}

}  // namespace thistlewick
