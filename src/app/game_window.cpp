#include "app/game_window.h"

#include <utility>

#include "app/message_box.h"
#include "app/room_art.h"
#include "app/web_readout.h"
#include "core/core_names.h"
#include "core/transition.h"
#include "engine/ranges.h"
#include "platform/frame_loop.h"
#include "platform/web_browser.h"

namespace thistlewick {
namespace {

using Type = InputEvent::Type;

constexpr int kMessageFrames = 3 * World::kDefaultFrameRate;
constexpr Vec2 kPassingMessageAt = {610, 650};  // between the buttons at the foot of a map

bool dismisses_message(const InputEvent& event) {
  return event.type == Type::kKeyDown || event.type == Type::kPadDown || event.type == Type::kTouchUp;
}

}  // namespace

GameWindow::GameWindow(const Catalogue& catalogue, const std::filesystem::path& assets,
                       std::unique_ptr<Window> window)
    : catalogue_(catalogue),
      window_(std::move(window)),
      renderer_(window_->make_renderer(catalogue, assets)) {}

void GameWindow::run(World& world) {
  run_frames([this, &world]() -> std::optional<int> {
    if (world.has_ended() || devices_.asked_to_quit()) return std::nullopt;
    play_frame(world);
    tell_page_of_frame(world);
    return waiting_message_ ? World::kDefaultFrameRate : world.frame_rate;
  });
}

void GameWindow::play_frame(World& world, std::span<const InputEvent> scripted) {
  if (waiting_message_) {
    wait_for_message();
    return;
  }
  load_art(world);
  std::vector<InputEvent> events = poll();
  // What came up while a message was waiting must not stay down.
  if (std::exchange(missed_input_, false)) events.insert(events.begin(), {Type::kFocusLost});
  focus_.steer(world, events);
  events.insert(events.end(), scripted.begin(), scripted.end());
  world.frame(events);
  show(world);
  open_sound_and_gamepads_once();
  speakers_->play(world.sounds());
}

std::vector<InputEvent> GameWindow::poll() {
  std::vector<InputEvent> events = devices_.poll(window_->size());
  if (ranges::count(events, Type::kPicturesLost, &InputEvent::type) > 0) {
    window_->drop_stage();
    renderer_.drop_textures();
    room_loaded_ = nullptr;
  }
  return events;
}

// Looking for them can take longer than all the rest of the launch, so it waits for the first picture.
void GameWindow::open_sound_and_gamepads_once() {
  if (speakers_) return;
  speakers_ = std::make_unique<Speakers>(catalogue_.sounds());
  devices_.listen_for_gamepads();
}

// All the art would not fit in memory, and loading some in mid-level would be felt. So it is swapped as a
// room begins, while the wipe hides the wait.
void GameWindow::load_art(World& world) {
  if (room_loaded_ == &world.room() && texture_flushes_ == world.display.texture_flushes) return;
  room_loaded_ = &world.room();
  texture_flushes_ = world.display.texture_flushes;
  renderer_.keep_only(pages_for(world));
}

void GameWindow::show(const World& world) {
  overlay_.clear();
  Canvas canvas(catalogue_, &overlay_, kScreen);
  if (!is_transition_running(world)) focus_.draw(canvas);
  if (message_frames_left_ > 0) {
    --message_frames_left_;
    draw_message_box(canvas, core_names(world).small_font, message_, kPassingMessageAt);
  }
  window_->show(renderer_, world.display, {&world.picture(), &overlay_});
}

// The world goes on with its frame, and plays no other until the message is answered. A browser cannot wait
// in the middle of a frame, so the desktop does not either.
void GameWindow::show_message_and_wait(const std::string& text) {
  DrawList& picture = waiting_message_.emplace();
  Canvas canvas(catalogue_, &picture, kScreen);
  const SpriteId font = catalogue_.names<CoreNames>().small_font;
  canvas.rectangle(kScreen, {kPlum});
  draw_message_box(canvas, font, text, kScreen.centre());
  canvas.text(font, "OK", kScreen.centre() + Vec2{0, 70}, Align::kCentre, kGold);
}

void GameWindow::wait_for_message() {
  if (ranges::any_of(poll(), dismisses_message)) {
    waiting_message_.reset();
    missed_input_ = true;
    return;
  }
  window_->show(renderer_, {}, {&*waiting_message_});
  open_sound_and_gamepads_once();
}

void GameWindow::show_message(const std::string& text) {
  message_ = text;
  message_frames_left_ = kMessageFrames;
}

void GameWindow::open_web_page(const std::string& address) {
  if (!open_in_browser(address)) show_message(address);
}

}  // namespace thistlewick
