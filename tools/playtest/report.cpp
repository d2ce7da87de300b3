/*
 * Gathers the game state, the sounds begun and the instances into JSON values, then joins them
 * with the frame, room, counters and view in one object. The ordered JSON type keeps keys in the
 * order of insertion, so the layout of the line follows the code.
 */
#include "playtest/report.h"

#include <nlohmann/json.hpp>

#include "core/game_state.h"
#include "core/targets.h"

namespace thistlewick::playtest {
namespace {

using Json = nlohmann::ordered_json;

// 200 and not 200.0.
Json number(double value) {
  // The bound keeps the cast within int64_t and the whole number exact. 2.5 stays a double, as do
  // infinity and NaN, which the library writes as null.
  const bool is_whole = value == std::floor(value) && std::abs(value) < 1e15;
  return is_whole ? Json(static_cast<int64_t>(value)) : Json(value);
}

}  // namespace

std::string report(World& world) {
  Json state = Json::object();
  for (const GameState::Field& field : game_state(world).fields()) state[field.name] = number(*field.value);

  Json sounds = Json::array();
  for (const SoundRequest& request : world.sounds()) {
    // Other actions are left out. A sound requested twice is listed twice.
    const bool begins =
        request.action == SoundRequest::Action::kPlay || request.action == SoundRequest::Action::kLoop;
    if (begins) sounds.push_back(world.catalogue().sound(request.sound).name);
  }

  Json instances = Json::array();
  world.for_each([&](const Instance& instance) {
    Json& entry = instances.emplace_back(Json{{"id", instance.handle().id},
                                              {"kind", world.catalogue().kind(instance.kind()).name},
                                              {"x", number(instance.x())},
                                              {"y", number(instance.y())}});
    // Only things with these fields have the key at all.
    if (const auto* target = instance.find_fields<BreakableFields>()) entry["hp"] = number(target->hp);
  });

  // A braced list of pairs that each begin with a string becomes an object. dump without an indent
  // gives a single line, and throws if a name is not valid UTF-8.
  return Json{{"frame", world.frame_count()},
              {"room", world.room().number},
              {"lives", counters(world).lives},
              {"score", counters(world).score},
              {"view",
               {{"x", number(world.view.left)},
                {"y", number(world.view.top)},
                {"width", number(world.view.width())},
                {"height", number(world.view.height())}}},
              {"state", state},
              {"sounds", sounds},
              {"instances", instances}}
      .dump();
}

}  // namespace thistlewick::playtest
