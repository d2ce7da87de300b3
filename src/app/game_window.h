#pragma once

#include "app/menu_focus.h"
#include "platform/devices.h"
#include "platform/speakers.h"
#include "platform/window.h"

namespace thistlewick {

// Runs a world in a window, with sound and real devices, and is the desktop that the world talks to.
class GameWindow : public Desktop {
 public:
  GameWindow(const Catalogue& catalogue, const std::filesystem::path& assets,
             std::unique_ptr<Window> window = std::make_unique<Window>());

  // Until the game ends or the window is closed.
  void run(World& world);
  // One turn of that loop, without the wait. `scripted` is added to what the devices say. While a message
  // waits for an answer, the turn shows it instead.
  void play_frame(World& world, std::span<const InputEvent> scripted = {});

  void show_message_and_wait(const std::string& text) override;
  void show_message(const std::string& text) override;
  void open_web_page(const std::string& address) override;

 private:
  std::vector<InputEvent> poll();
  void wait_for_message();
  void open_sound_and_gamepads_once();
  void load_art(World& world);
  void show(const World& world);

  const Catalogue& catalogue_;
  std::unique_ptr<Window> window_;
  Renderer renderer_;
  Devices devices_;
  std::unique_ptr<Speakers> speakers_;
  MenuFocus focus_;
  DrawList overlay_;
  std::optional<DrawList> waiting_message_;
  std::string message_;
  int message_frames_left_ = 0;
  bool missed_input_ = false;
  const Room* room_loaded_ = nullptr;
  int texture_flushes_ = 0;
};

}  // namespace thistlewick
