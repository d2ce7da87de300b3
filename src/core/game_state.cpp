/*
 * Lets the numbers of the game state be listed and looked up by name. A single table, built at
 * first use and shared by every state, gives each name a place: plain numbers first, locks after
 * them. field_at turns a place into a member or an element of locks, so the table's order and the
 * lock array have to agree.
 */
#include "core/game_state.h"

#include <optional>
#include <unordered_map>
#include <utility>

#include "core/spells.h"

namespace thistlewick {
namespace {

// The numbers that are fields of their own. The locks come after them.
constexpr std::pair<std::string_view, double GameState::*> kNumbers[] = {
    {"gold", &GameState::gold},
    {"trys", &GameState::trys},
    {"lowhigh", &GameState::lowhigh},
    {"normalspeed", &GameState::normalspeed},
    {"rateme", &GameState::rateme},
    {"ads", &GameState::ads},
    {"optin", &GameState::optin},
    {"numshoot", &GameState::numshoot},
    {"music", &GameState::music},
    {"GDPR", &GameState::GDPR},
    {"COPPA", &GameState::COPPA},
    {"dc", &GameState::dc},
    {"checkpoint", &GameState::checkpoint},
    {"checkpointR", &GameState::checkpointR},
    {"checkpointx", &GameState::checkpointx},
    {"checkpointy", &GameState::checkpointy},
    {"hp", &GameState::hp},
    {"maxhealth", &GameState::maxhealth}};
// Also the place of the first lock, which is why it is subtracted wherever a place becomes a lock
// index.
constexpr size_t kNumberCount = std::size(kNumbers);

// Every field's name, by its place: the numbers, then the locks. Built once.
struct FieldTable {
  std::vector<std::string> names;
  // The keys are views into the strings of names, so names must be complete before this is filled:
  // a later push_back could move the strings and leave the keys dangling.
  std::unordered_map<std::string_view, size_t> places;

  FieldTable() {
    struct Run {
      const char* stem;
      int last;
      bool has_boss;
    };
    constexpr Run kRuns[] = {{"lockGL", 10, true}, {"lockCM", 10, true},    {"lockCA", 10, true},
                             {"lockED", 10, true}, {"lockGY", 10, true},    {"lockLW", 7, false},
                             {"lockOP", 6, false}, {"lockDes2_", 6, false}, {"lockFire", 5, false}};
    for (const auto& number : kNumbers) names.emplace_back(number.first);
    for (const Run& run : kRuns) {
      // Level 1 has no lock. "lockGL" gives lockGL2 to lockGL10 and then lockGLboss, ten names;
      // all the runs together give 70, which leaves 5 of the 75 locks for kSpellLocks.
      for (int level = 2; level <= run.last; ++level) names.push_back(run.stem + std::to_string(level));
      if (run.has_boss) names.push_back(run.stem + std::string("boss"));
    }
    names.insert(names.end(), kSpellLocks.begin(), kSpellLocks.end());
    for (size_t place = 0; place < names.size(); ++place) places.emplace(names[place], place);
  }

  std::optional<size_t> place_of(std::string_view name) const {
    const auto found = places.find(name);
    return found != places.end() ? std::optional(found->second) : std::nullopt;
  }
};

const FieldTable& field_table() {
  static const FieldTable table;
  return table;
}

double& field_at(GameState& state, size_t place) {
  // at() throws if the table ever holds more locks than the array has room for.
  return place < kNumberCount ? state.*kNumbers[place].second : state.locks.at(place - kNumberCount);
}

}  // namespace

Lock Lock::named(const Name& name) {
  const std::optional<size_t> place = field_table().place_of(name.text);
  // A plain number such as "gold" is refused like an unknown name. "lockGL2" has place 18, right
  // after the 18 numbers, and so becomes index 0.
  if (!place || *place < kNumberCount) name.fail("there is no lock");
  return {*place - kNumberCount};
}

void GameState::clear_checkpoint() {
  checkpoint = kNoCheckpoint;
  checkpointR = checkpointx = checkpointy = 0;
}

// The pointers lead into this very object and are good only while it lives; the names belong to
// the static table and outlast it.
std::vector<GameState::Field> GameState::fields() {
  const std::vector<std::string>& names = field_table().names;
  std::vector<Field> all;
  all.reserve(names.size());
  for (size_t place = 0; place < names.size(); ++place)
    all.push_back({names[place], &field_at(*this, place)});
  return all;
}

double* GameState::field(std::string_view name) {
  const std::optional<size_t> place = field_table().place_of(name);
  return place ? &field_at(*this, *place) : nullptr;
}

void start_music(World& world, SoundId track, int priority) {
  // The setting is read only at the start of a track; changing it later does not stop one that is
  // playing.
  if (game_state(world).music == 1) world.loop_sound(track, priority);
}

}  // namespace thistlewick
