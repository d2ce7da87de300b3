/*
 * Keeps input events by frame and turns them into text and back. Parsing goes through the same
 * calls as building a script by hand, so both number the fingers and pair the touches alike.
 * Events of one frame keep the order in which they were added.
 */
#include "playtest/input_script.h"

#include "engine/file_error.h"
#include "engine/text_lines.h"

namespace thistlewick::playtest {

using Type = InputEvent::Type;

InputScript InputScript::parse(std::string_view text, const std::string& file) {
  // The limit leaves room for a tap, which also writes to the frame after its own.
  constexpr int kLastFrame = 1'000'000'000;
  InputScript script;
  for_each_line(text, file, [&](const TextLine& line) {
    const int frame = line.whole(0, 1, kLastFrame);
    const std::string_view verb = line.word(1);
    if (verb == "down") {
      script.key_down(frame, line.whole(2, 0, key::kCount - 1));
    } else if (verb == "up") {
      script.key_up(frame, line.whole(2, 0, key::kCount - 1));
    } else if (verb == "tap") {
      script.tap(frame, {line.number(2), line.number(3)});
    } else {
      line.fail("\"" + std::string(verb) + "\" is not down, up or tap");
    }
    // A tap has four words, with its two coordinates, and a key event three.
    if (line.words.size() > (verb == "tap" ? 4U : 3U)) line.fail("the line goes on too long");
  });
  return script;
}

InputScript InputScript::load(const std::filesystem::path& file) {
  return parse(read_whole_file(file), file.string());
}

void InputScript::key_down(int frame, int key) { events_[frame].push_back({Type::kKeyDown, key}); }

void InputScript::key_up(int frame, int key) { events_[frame].push_back({Type::kKeyUp, key}); }

void InputScript::tap(int frame, Vec2 at) {
  // A new number for each tap ties its touch-up to its touch-down, even when taps overlap.
  const int finger = ++taps_;
  events_[frame].push_back({Type::kTouchDown, finger, at});
  events_[frame + 1].push_back({Type::kTouchUp, finger, at});
}

// The span points into the script, so adding an event to that same frame can invalidate it. The
// lookup uses find because operator[] would add an empty frame and so move last_frame.
std::span<const InputEvent> InputScript::events_at(int frame) const {
  const auto found = events_.find(frame);
  if (found == events_.end()) return {};
  return found->second;
}

std::string InputScript::text() const {
  std::ostringstream text;
  for (const auto& [frame, events] : events_) {
    for (const InputEvent& event : events) {
      if (event.type == Type::kKeyDown) text << frame << " down " << event.code << '\n';
      if (event.type == Type::kKeyUp) text << frame << " up " << event.code << '\n';
      // Touch-ups are left out, because parsing "55 tap 640 360" adds the one in frame 56 again.
      if (event.type == Type::kTouchDown) text << frame << " tap " << event.at.x << ' ' << event.at.y << '\n';
    }
  }
  return text.str();
}

}  // namespace thistlewick::playtest
