#include "app/menu_focus.h"

#include <utility>

#include "app/message_box.h"
#include "core/find_witch.h"
#include "engine/ranges.h"
#include "flow/flow.h"

namespace thistlewick {
namespace {

using Type = InputEvent::Type;

constexpr int kFinger = -2;  // no real finger has this number
constexpr double kStickTilted = 0.6;
constexpr double kStickCentred = 0.3;
constexpr double kFarthestDrift = 60;  // of a button from one frame to the next
constexpr double kSidewaysCost = 3;

bool is_key_down(const InputEvent& event, int key) {
  return event.type == Type::kKeyDown && event.code == key;
}

bool chooses(const InputEvent& event) {
  return is_key_down(event, key::kEnter) || is_key_down(event, key::kSpace) ||
         (event.type == Type::kPadDown && event.code == static_cast<int>(PadButton::kFace1));
}

// The highlight starts on the button that lets play go on, or else on the largest.
std::pair<int, double> prominence(const TapTarget& target) {
  constexpr int kResume = key::numpad(9);
  constexpr int kNextOrRetry = key::numpad(3);
  const bool goes_on = target.key == kResume || target.key == kNextOrRetry;
  return {goes_on ? target.key : 0, std::round(target.area.width() * target.area.height())};
}

void draw_corners(Canvas& canvas, const Box& around, Colour colour, double thickness) {
  const double arm = std::min({30.0, around.width() / 3, around.height() / 3});
  const Paint paint = {.colour = colour};
  for (const Vec2 outward : {Vec2{-1, -1}, Vec2{1, -1}, Vec2{1, 1}, Vec2{-1, 1}}) {
    const Vec2 corner = around.centre() + around.size() * outward * 0.5;
    canvas.disc(corner, thickness / 2, paint);
    for (const Vec2 tip : {corner - Vec2{outward.x * arm, 0}, corner - Vec2{0, outward.y * arm}}) {
      canvas.line(corner, tip, paint, thickness);
      canvas.disc(tip, thickness / 2, paint);
    }
  }
}

}  // namespace

bool is_touch_button(const TapTarget& target) { return target.key != 0 && target.key < key::numpad(0); }

void MenuFocus::steer(World& world, std::vector<InputEvent>& events) {
  // An eager Enter would otherwise flip a setting, or quit.
  follow_targets(world.room().number,
                 is_play_button_flying_in(world) ? std::vector<TapTarget>() : world.tap_targets());
  const bool is_playing = find_witch(world) != nullptr;
  if (is_playing || targets_.empty()) deaf_frames_ = kSurpriseFrames;
  for (const InputEvent& event : std::exchange(events, {})) {
    const std::optional<Vec2> direction = direction_asked(event);
    const bool is_press = direction || chooses(event);
    // A page can stand while she is free, as after a pause. Then only Enter is spared for it.
    const bool is_for_menu = !targets_.empty() && (!is_playing || is_key_down(event, key::kEnter));
    const bool acts = is_press && is_for_menu && is_ready(event, direction.has_value());
    if (is_press || event.type == Type::kTouchDown) uses_pointer_ = !is_press;

    // A press that chooses goes no further: it would open the pause, or make her jump as the page closes.
    if (!is_for_menu || !chooses(event)) events.push_back(event);
    if (!acts) continue;
    if (direction) {
      move(*direction);
    } else {
      picked_ = focus();
      events.push_back({Type::kTouchDown, kFinger, picked_->area.centre()});
      events.push_back({Type::kTouchUp, kFinger, picked_->area.centre()});
    }
  }
}

void MenuFocus::follow_targets(int room, std::vector<TapTarget> targets) {
  std::erase_if(targets, is_touch_button);
  deaf_frames_ = std::max(deaf_frames_ - 1, 0);
  targets_ = std::move(targets);
  ++frames_shown_;

  const std::optional<TapTarget> before = std::exchange(picked_, std::nullopt);
  if (std::exchange(room_, room) != room || !before) return;
  double nearest = kFarthestDrift;
  for (const TapTarget& target : targets_) {
    const double drift = distance(target.area.centre(), before->area.centre());
    if (target.key != before->key || drift >= nearest) continue;
    nearest = drift;
    picked_ = target;
  }
}

std::optional<Vec2> MenuFocus::direction_asked(const InputEvent& event) {
  if (is_key_down(event, key::kLeft)) return heading(kLeft);
  if (is_key_down(event, key::kRight)) return heading(kRight);
  if (is_key_down(event, key::kUp)) return heading(kUp);
  if (is_key_down(event, key::kDown)) return heading(kDown);
  if (event.type == Type::kFocusLost) stick_is_tilted_ = false;
  if (event.type != Type::kPadStick) return std::nullopt;

  const bool was_tilted = stick_is_tilted_;
  stick_is_tilted_ = length(event.at) > (was_tilted ? kStickCentred : kStickTilted);
  if (was_tilted || !stick_is_tilted_) return std::nullopt;
  return heading(90 * std::round(direction_of(event.at) / 90));
}

bool MenuFocus::is_ready(const InputEvent& press, bool moves) {
  if (deaf_frames_ > 0 && !is_key_down(press, key::kEnter)) {
    deaf_frames_ = std::max(deaf_frames_, kCalmFrames);
    return false;
  }
  // An arrow moves the highlight at once, even while a pointer has hidden it: it shows where it lands. But
  // a press that chooses, while the highlight is hidden, only shows what it would choose.
  return moves || !uses_pointer_ || targets_.size() == 1;
}

void MenuFocus::move(Vec2 direction) {
  const Vec2 from = focus().area.centre();
  double cheapest = std::numeric_limits<double>::infinity();
  for (const TapTarget& target : targets_) {
    const Vec2 way = turned(target.area.centre() - from, direction * Vec2{1, -1});
    const double cost = way.x + kSidewaysCost * std::abs(way.y);
    if (way.x < 1 || cost >= cheapest) continue;
    cheapest = cost;
    picked_ = target;
  }
}

const TapTarget& MenuFocus::focus() const {
  return picked_ ? *picked_ : *ranges::max_element(targets_, {}, prominence);
}

std::optional<Box> MenuFocus::highlight() const {
  return targets_.empty() || uses_pointer_ ? std::nullopt : std::optional(focus().area);
}

void MenuFocus::draw(Canvas& canvas) const {
  constexpr double kOutlined = 13;
  constexpr double kInlay = 7;
  constexpr double kBreathDegreesPerFrame = 7;

  const std::optional<Box> area = highlight();
  if (!area) return;
  const double breath = 3 * std::sin(radians(frames_shown_ * kBreathDegreesPerFrame));
  const Box around = area->grown(5 + breath).clipped_to(kScreen.grown(-kOutlined / 2));
  draw_corners(canvas, around, kPlum, kOutlined);
  draw_corners(canvas, around, kGold, kInlay);
}

}  // namespace thistlewick
