#pragma once

#include <filesystem>
#include <map>
#include <span>
#include <string>

#include "engine/input.h"

namespace thistlewick::playtest {

// Input by frame, counted from 1. As text it has one event a line: "1 down 39", "40 up 39", "55 tap 640 360".
class InputScript {
 public:
  static InputScript parse(std::string_view text, const std::string& file);
  static InputScript load(const std::filesystem::path& file);

  void key_down(int frame, int key);
  void key_up(int frame, int key);
  // Down in this frame and up in the next.
  void tap(int frame, Vec2 at);

  std::span<const InputEvent> events_at(int frame) const;
  int last_frame() const { return events_.empty() ? 0 : events_.rbegin()->first; }
  std::string text() const;

 private:
  std::map<int, std::vector<InputEvent>> events_;
  int taps_ = 0;
};

}  // namespace thistlewick::playtest
