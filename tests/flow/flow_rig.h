/*
 * Shared helpers for the flow tests, built on the rig: they play on until a room change or the end
 * of a wipe, prepare a state field, read back the save file and record what is sent to the
 * desktop. A test usually taps or presses something first and then asks next_room where it led.
 */
#pragma once

#include <gmock/gmock.h>

#include "core/menu_rooms.h"
#include "core/save_file.h"
#include "core/transition.h"
#include "rig.h"

namespace thistlewick {

inline constexpr Vec2 kYesButton = {512, 640};
inline constexpr Vec2 kNoButton = {776, 640};
inline constexpr int kReturnKey = key::numpad(2);
inline constexpr int kNextKey = key::numpad(3);
inline constexpr int kNowhere = -1;

// Plays on until the room changes, and says to which.
inline int next_room(Rig& rig) {
  const int here = rig.world.room().number;
  constexpr int kLongestWait = 400;
  // A negative result means the limit ran out, so a dead button yields kNowhere after 400 frames.
  return rig.play_until([&] { return rig.world.room().number != here; }, kLongestWait) < 0
             ? kNowhere
             : rig.world.room().number;
}

inline void wait_for_wipe(Rig& rig) {
  rig.play_until([&] { return !is_transition_running(rig.world); });
}

inline Rig::Options with(const std::string& field, double value) {
  // Captures copies, because the lambda runs after this call has returned.
  return {.prepare = [=](GameState& state) { *state.field(field) = value; }};
}

// What the next start of the game would find.
inline GameState saved_state(const Rig& rig) {
  GameState state;
  read_savegame(rig.world.services.storage->read(kSaveFile, kLongestSave).bytes, state);
  return state;
}

struct RecordedDesktop : Desktop {
  void show_message(const std::string& text) override { messages.push_back(text); }
  void open_web_page(const std::string& address) override { pages.push_back(address); }

  std::vector<std::string> messages;
  std::vector<std::string> pages;
};

inline RecordedDesktop& record_desktop(Rig& rig) {
  const auto desktop = std::make_shared<RecordedDesktop>();
  // The world keeps the recorder alive, so the reference holds only while this service stays in
  // place.
  rig.world.services.desktop = desktop;
  return *desktop;
}

}  // namespace thistlewick
