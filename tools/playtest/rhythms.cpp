// Fixed rhythms of keys: holding right, with or without running, and jumping, and perhaps casting, on a
// steady beat. A level that one of them finishes asks for no skill.

#include <sstream>

#include "core/find_witch.h"
#include "core/game_state.h"
#include "core/witch.h"
#include "playtest/measures.h"

namespace thistlewick::playtest {
namespace {

enum class Space { kUntouched, kHeld, kOnTheBeat };

struct Rhythm {
  int beat = 0;  // between presses of jump; 0 for none
  int phase = 0;
  int hold = 0;  // how long each press lasts
  Space space = Space::kUntouched;
};

std::string in_words(const Rhythm& rhythm) {
  std::ostringstream words;
  words << "holding right";
  if (rhythm.space == Space::kHeld) words << " and run";
  if (rhythm.beat > 0) {
    words << " and jumping every " << rhythm.beat << " frames from frame " << rhythm.phase + 1 << " for "
          << rhythm.hold << " frames";
  }
  if (rhythm.space == Space::kOnTheBeat) words << ", casting between the jumps";
  return words.str();
}

// Each is played until she wins or dies, or has gone no further right for a while.
struct Outcome {
  bool has_won = false;
  int lives_lost = 0;
  int frames = 0;
};

bool is_on_beat(int frame, const Rhythm& rhythm, int offset) {
  return rhythm.beat > 0 && frame >= rhythm.phase && (frame - rhythm.phase - offset) % rhythm.beat == 0;
}

Outcome play(World world, const Rhythm& rhythm) {
  constexpr int kPatience = 150;
  constexpr int kCastHeld = 2;
  const Fate fate(world.catalogue());
  const int first_frame = world.frame_count();
  double furthest = 0;
  Outcome outcome;
  std::vector<InputEvent> events;
  for (int frame = 0, last_gain = 0; frame < last_gain + kPatience; ++frame) {
    events.clear();
    const auto key = [&](int code, bool down) {
      events.push_back({.type = down ? InputEvent::Type::kKeyDown : InputEvent::Type::kKeyUp, .code = code});
    };
    if (frame == 0) key(key::kRight, true);
    if (frame == 0 && rhythm.space == Space::kHeld) key(key::kSpace, true);
    if (is_on_beat(frame, rhythm, 0)) key(key::kUp, true);
    if (is_on_beat(frame, rhythm, rhythm.hold)) key(key::kUp, false);
    if (rhythm.space == Space::kOnTheBeat) {
      if (is_on_beat(frame, rhythm, rhythm.beat / 2)) key(key::kSpace, true);
      if (is_on_beat(frame, rhythm, rhythm.beat / 2 + kCastHeld)) key(key::kSpace, false);
    }
    const int lives = counters(world).lives;
    world.frame(events);
    const Instance* witch = find_witch(world);
    if (fate.has_won(world) || fate.has_died(world) || witch == nullptr) break;
    // A life lost may take her back to a checkpoint: her progress counts afresh from there.
    if (counters(world).lives < lives) {
      ++outcome.lives_lost;
      furthest = witch->x();
      last_gain = frame;
    }
    if (witch->x() > furthest) last_gain = frame;
    furthest = std::max(furthest, witch->x());
  }
  outcome.has_won = fate.has_won(world);
  outcome.frames = world.frame_count() - first_frame;
  return outcome;
}

// Every beat from 6 to 60 frames, at two phases, with a short press; walking, running, and casting between
// the jumps. A long press, a full jump held for most of the beat, on every third beat, walking and running.
std::vector<Rhythm> all_rhythms() {
  constexpr int kFirstBeat = 6;
  constexpr int kLastBeat = 60;
  constexpr int kShortPress = 3;
  constexpr int kPhases = 2;
  constexpr int kBeatsPerLongPress = 3;
  std::vector<Rhythm> rhythms = {{}, {.space = Space::kHeld}};
  for (const Space space : {Space::kUntouched, Space::kHeld, Space::kOnTheBeat}) {
    for (int beat = kFirstBeat; beat <= kLastBeat; ++beat) {
      for (int phase = 0; phase < kPhases; ++phase) {
        const int offset = phase * beat / kPhases;
        rhythms.push_back({.beat = beat, .phase = offset, .hold = kShortPress, .space = space});
        if (beat % kBeatsPerLongPress == 0 && space != Space::kOnTheBeat) {
          rhythms.push_back({.beat = beat, .phase = offset, .hold = beat * 2 / 3, .space = space});
        }
      }
    }
  }
  return rhythms;
}

}  // namespace

Measure measure_rhythms(const Survey& survey) {
  Measure measure;
  if (!survey.standard.needs_skill || survey.standard.is_boss_room) {
    measure.is_asked = false;
    return measure;
  }
  World start = survey.start;
  start.services = {};
  start.set_makes_picture(false);
  const std::vector<Rhythm> rhythms = all_rhythms();
  constexpr int kListed = 5;
  int64_t frames = 0;
  int wins = 0;
  for (const Rhythm& rhythm : rhythms) {
    const Outcome outcome = play(start, rhythm);
    frames += outcome.frames;
    if (!outcome.has_won) continue;
    ++wins;
    measure.holds = false;
    if (wins > kListed) continue;
    measure.findings.push_back(in_words(rhythm) + " finishes it, losing " +
                               std::to_string(outcome.lives_lost) + " lives");
  }
  if (wins > kListed) measure.findings.push_back("and " + std::to_string(wins - kListed) + " more");
  measure.findings.insert(measure.findings.begin(), std::to_string(rhythms.size()) + " rhythms, " +
                                                        std::to_string(wins) + " of which finish it, " +
                                                        std::to_string(frames) + " frames played");
  return measure;
}

}  // namespace thistlewick::playtest
