#include "core/game_state.h"

#include "core/spells.h"
#include "engine/ranges.h"

namespace thistlewick {
namespace {

std::vector<std::string> lock_names() {
  struct Run {
    const char* stem;
    int last;
    bool has_boss;
  };
  constexpr Run kRuns[] = {{"lockGL", 10, true}, {"lockCM", 10, true},    {"lockCA", 10, true},
                           {"lockED", 10, true}, {"lockGY", 10, true},    {"lockLW", 7, false},
                           {"lockOP", 6, false}, {"lockDes2_", 6, false}, {"lockFire", 5, false}};
  std::vector<std::string> names;
  for (const Run& run : kRuns) {
    for (int level = 2; level <= run.last; ++level) names.push_back(run.stem + std::to_string(level));
    if (run.has_boss) names.push_back(run.stem + std::string("boss"));
  }
  names.insert(names.end(), kSpellLocks.begin(), kSpellLocks.end());
  return names;
}

}  // namespace

Lock Lock::named(const Name& name) {
  const std::vector<std::string> names = lock_names();
  const auto found = ranges::find(names, name.text);
  if (found == names.end()) name.fail("there is no lock");
  return {static_cast<size_t>(found - names.begin())};
}

void GameState::clear_checkpoint() {
  checkpoint = kNoCheckpoint;
  checkpointR = checkpointx = checkpointy = 0;
}

std::vector<GameState::Field> GameState::fields() {
  std::vector<Field> all = {{"gold", &gold},
                            {"trys", &trys},
                            {"lowhigh", &lowhigh},
                            {"normalspeed", &normalspeed},
                            {"rateme", &rateme},
                            {"ads", &ads},
                            {"optin", &optin},
                            {"numshoot", &numshoot},
                            {"music", &music},
                            {"GDPR", &GDPR},
                            {"COPPA", &COPPA},
                            {"dc", &dc},
                            {"checkpoint", &checkpoint},
                            {"checkpointR", &checkpointR},
                            {"checkpointx", &checkpointx},
                            {"checkpointy", &checkpointy},
                            {"hp", &hp},
                            {"maxhealth", &maxhealth}};
  size_t index = 0;
  for (std::string& name : lock_names()) all.push_back({std::move(name), &locks.at(index++)});
  return all;
}

double* GameState::field(std::string_view name) {
  const std::vector<Field> all = fields();
  const auto found = ranges::find(all, name, &Field::name);
  return found != all.end() ? found->value : nullptr;
}

void start_music(World& world, SoundId track, int priority) {
  if (game_state(world).music == 1) world.loop_sound(track, priority);
}

}  // namespace thistlewick
