#pragma once

#include "app/downloads.h"
#include "app/menu_focus.h"
#include "platform/devices.h"
#include "platform/speakers.h"
#include "platform/window.h"

namespace thistlewick {

// Runs a world in a window, with sound and real devices, and is the desktop that the world talks to.
class GameWindow : public Desktop {
 public:
  // On the web the files come in packs, from `downloads`; by default it fetches those that the assets list.
  GameWindow(const Catalogue& catalogue, const std::filesystem::path& assets,
             std::unique_ptr<Window> window = std::make_unique<Window>(),
             std::optional<Downloads> downloads = std::nullopt);

  // Until the game ends or the window is closed. What ends it otherwise, such as a game file that cannot be
  // read, is shown in the window before it is thrown on.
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
  bool files_are_here(const World& world);
  void load_art(World& world);
  void show(const World& world);
  void tell_before_closing(const std::string& text);

  const Catalogue& catalogue_;
  std::filesystem::path assets_;
  std::unique_ptr<Window> window_;
  Renderer renderer_;
  Downloads downloads_;
  Devices devices_;
  std::unique_ptr<Speakers> speakers_;
  MenuFocus focus_;
  DrawList overlay_;
  std::optional<DrawList> waiting_message_;
  std::string message_;
  int message_frames_left_ = 0;
  bool missed_input_ = false;
  bool is_closing_ = false;
  const Room* room_loaded_ = nullptr;
  const Room* room_started_ = nullptr;
  std::vector<SoundRequest> held_sounds_;
  int texture_flushes_ = 0;
};

// For a game that cannot be read: its pictures may still be, and then the message is drawn as the game draws
// its own. Waits for an answer.
void tell_in_window(Window& window, const std::filesystem::path& assets, const std::string& text);

}  // namespace thistlewick
