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

// A message that waits for an answer, alone on the screen.
DrawList message_page(const Catalogue& catalogue, SpriteId font, const std::string& text) {
  DrawList picture;
  Canvas canvas(catalogue, &picture, kScreen);
  canvas.rectangle(kScreen, {kPlum});
  draw_message_box(canvas, font, text, kScreen.centre());
  canvas.text(font, "OK", kScreen.centre() + Vec2{0, 70}, Align::kCentre, kGold);
  return picture;
}

// The game's files named from their folder, in the letters that the game's font has.
std::string as_shown(std::string text, const std::filesystem::path& assets) {
  const std::string folder = (assets / "").string();
  if (text.starts_with(folder)) text.erase(0, folder.size());
  for (char& character : text) {
    if (character < ' ' || character > '~') character = '?';
  }
  return text;
}

}  // namespace

GameWindow::GameWindow(const Catalogue& catalogue, const std::filesystem::path& assets,
                       std::unique_ptr<Window> window, std::optional<Downloads> downloads)
    : catalogue_(catalogue),
      assets_(assets),
      window_(std::move(window)),
      renderer_(window_->make_renderer(catalogue, assets)),
      downloads_(downloads ? std::move(*downloads) : Downloads::of(assets)) {}

// What stops the game is shown in the game's own message box until it is answered, or in the system's where
// the game's own is what cannot be drawn, and then thrown on.
void GameWindow::run(World& world) {
  std::exception_ptr stopped;
  std::string told;
  run_frames([&]() -> std::optional<int> {
    if (devices_.asked_to_quit() || (stopped ? !waiting_message_ : world.has_ended())) return std::nullopt;
    try {
      play_frame(world);
      tell_page_of_frame(world);
    } catch (const std::exception& error) {
      if (stopped) {
        Window::alert(told);
        return std::nullopt;
      }
      stopped = std::current_exception();
      told = error.what();
      is_closing_ = true;
      show_message_and_wait(as_shown(told, assets_));
    }
    return waiting_message_ ? World::kDefaultFrameRate : world.frame_rate;
  });
  if (stopped) std::rethrow_exception(stopped);
}

void tell_in_window(Window& window, const std::filesystem::path& assets, const std::string& text) {
  try {
    const Catalogue art = CatalogueBuilder::load(assets).finish();
    const SpriteId font = art.find_sprite("score_f");  // the small font of the game's messages
    if (!font) throw std::runtime_error("no font");
    Renderer renderer = window.make_renderer(art, assets);
    const DrawList picture = message_page(art, font, as_shown(text, assets));
    Devices devices;
    run_frames([&]() -> std::optional<int> {
      if (ranges::any_of(devices.poll(window.size()), dismisses_message) || devices.asked_to_quit()) {
        return std::nullopt;
      }
      window.show(renderer, {}, {&picture});
      return World::kDefaultFrameRate;
    });
  } catch (const std::exception&) {
    Window::alert(text);
  }
}

void GameWindow::play_frame(World& world, std::span<const InputEvent> scripted) {
  if (waiting_message_) {
    wait_for_message();
    return;
  }
  if (!files_are_here(world)) return;
  load_art(world);
  std::vector<InputEvent> events = poll();
  // What came up while a message was waiting must not stay down.
  if (std::exchange(missed_input_, false)) events.insert(events.begin(), {Type::kFocusLost});
  focus_.steer(world, events);
  events.insert(events.end(), scripted.begin(), scripted.end());
  world.frame(events);
  show(world);
  open_sound_and_gamepads_once();
  // A room whose files are still on their way starts its music once they are here.
  if (downloads_.arrived(world.room().number) < 1) {
    held_sounds_ = world.sounds();
  } else {
    speakers_->play(world.sounds());
  }
}

// Until they are, the world stands still, and the last picture stays on the screen with a bar over it.
bool GameWindow::files_are_here(const World& world) {
  const int room = world.room().number;
  if (std::exchange(room_started_, &world.room()) != &world.room()) downloads_.room_started(room);
  if (const double arrived = downloads_.arrived(room); arrived < 1) {
    poll();
    missed_input_ = true;
    overlay_.clear();
    Canvas canvas(catalogue_, &overlay_, kScreen);
    draw_progress_bar(canvas, arrived, kScreen.centre());
    window_->show(renderer_, world.display, {&world.picture(), &overlay_});
    return false;
  }
  if (!held_sounds_.empty()) speakers_->play(std::exchange(held_sounds_, {}));
  return true;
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
  if (speakers_ || is_closing_) return;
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
  downloads_.room_shown(world.room().number);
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
  waiting_message_ = message_page(catalogue_, catalogue_.names<CoreNames>().small_font, text);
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
