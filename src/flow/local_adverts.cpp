#include "flow/local_adverts.h"

#include <utility>

#include "engine/canvas.h"

namespace thistlewick {
namespace {

constexpr int kShownFrames = 130;
constexpr double kFadeFrames = 15;
constexpr Vec2 kAboveOverlays = {kScreen.centre().x, 64};
constexpr Vec2 kBottomCentre = {kScreen.centre().x, kScreen.bottom - 32};

}  // namespace

LocalAdverts::LocalAdverts(const Catalogue& catalogue)
    : interstitial_{catalogue.find_sprite("advert_interstitial"), kAboveOverlays},
      video_{catalogue.find_sprite("advert_video"), kScreen.centre()},
      banner_(catalogue.find_sprite("advert_banner")) {}

void LocalAdverts::draw(Canvas& canvas) {
  if (shows_banner_) canvas.sprite(banner_, 0, kBottomCentre);
  interstitial_.draw(canvas);
  video_.draw(canvas);
}

void LocalAdverts::Unit::show() {
  if (std::exchange(is_loaded, false)) frames_left = kShownFrames;
}

void LocalAdverts::Unit::draw(Canvas& canvas) {
  if (frames_left == 0) return;
  canvas.sprite(card, 0, at, {.alpha = std::min(frames_left / kFadeFrames, 1.0)});
  --frames_left;
}

}  // namespace thistlewick
