/*
 * Plays touches and recorded input on worlds and reads off what comes of them. Fate is the judge:
 * a game is won or lost once the matching figure exists, which find_exits asks after a trial touch
 * and follow_route around each frame. follow_route fills a Journey frame by frame, and the Journey
 * works out its travel from that record afterwards. Both of them, like retries_of, play on copies,
 * so the caller's world stays where it was.
 */
#include "playtest/route.h"

#include <set>

#include "app/game.h"
#include "core/core_names.h"
#include "core/find_witch.h"
#include "core/game_state.h"
#include "core/targets.h"
#include "core/witch.h"

namespace thistlewick::playtest {

std::filesystem::path route_file(const Room& room) {
  return std::filesystem::path(THISTLEWICK_ROUTES) / (std::to_string(room.number) + ".txt");
}

Fate::Fate(const Catalogue& catalogue)
    : win_figure_(catalogue.find_kind("Kest_wins_o")), death_figure_(catalogue.find_kind("oPlayer_dies_o")) {}

// Finds exits by trial, not by name. Each thing that has no step handler but reacts to the witch
// gets its own copy of the room, where a new witch is put at its centre and its touch handlers are
// run directly, without playing a frame. It is an exit if the win figure then exists.
std::vector<Handle> find_exits(const World& world) {
  const Fate fate(world.catalogue());
  const KindId witch = core_names(world).witch;
  World room = world;
  room.services = {};
  std::vector<Handle> exits;
  room.for_each([&](const Instance& thing) {
    const Kind& kind = world.catalogue().kind(thing.kind());
    const bool only_waits = !kind.handler(Event::kStep) && kind.touch_partners.contains(witch);
    if (!only_waits) return;
    World trial = room;
    trial.destroy_all(witch);
    Instance& visitor = trial.create(witch, thing.bbox().centre());
    for (const Touch& touch : kind.touches) {
      // Looked up afresh before each handler, since an earlier one may have destroyed the thing.
      // The handle comes from `room` but finds the counterpart in the copy.
      Instance* door = trial.find(thing.handle());
      if (door != nullptr && touch.members.contains(witch)) touch.run(trial, *door, visitor);
    }
    if (fate.has_won(trial)) exits.push_back(thing.handle());
  });
  return exits;
}

std::vector<World> retries_of(World world) {
  std::vector<World> retries;
  world.for_each(world.catalogue().find_kind("checkpoint_o"), [&](const Instance& checkpoint) {
    // This reference holds only until the next emplace_back, which may move the worlds, so each
    // retry is finished within its own turn.
    World& retry = retries.emplace_back(world);
    GameState& state = game_state(retry);
    state.checkpoint = checkpoint.placement();
    state.checkpointR = world.room().number;
    state.checkpointx = checkpoint.x();
    state.checkpointy = checkpoint.y();
    retry.start(world.room().number);
  });
  return retries;
}

std::string in_words(Vec2 place) {
  return std::to_string(nearest_int(place.x)) + "," + std::to_string(nearest_int(place.y));
}

std::string suspects_near(World& world, Vec2 place) {
  constexpr double kNear = 64;
  const CoreNames& names = core_names(world);
  // A set, so that ten of one kind are named once, and in alphabetical order.
  std::set<std::string> suspects;
  world.for_each([&](const Instance& thing) {
    const Kind& kind = world.catalogue().kind(thing.kind());
    // Reacting to her touch is enough, so a harmless kind may be named too.
    const bool can_hurt = kind.touch_partners.contains(names.witch) || kind.name == "killzone_o" ||
                          thing.find_fields<BreakableFields>() != nullptr;
    if (can_hurt && !thing.is_a(names.witch) && thing.bbox().grown(kNear).contains(place)) {
      suspects.insert(kind.name);
    }
  });
  std::string list;
  for (const std::string& name : suspects) list += (list.empty() ? "" : " or ") + name;
  if (!list.empty()) return list;
  return world.room().bounds().contains(place) ? "something unseen" : "leaving the room";
}

double Journey::travel() const {
  const std::vector<double> so_far = travel_by_frame();
  return so_far.empty() ? 0 : so_far.back();
}

// Adds up strides from an anchor that moves only once she is 400 or more away from it. At x = 0,
// 300, 400, 350 the result is 0, 300, 400, 450: the third place closes a stride and becomes the
// anchor, and the step back counts as distance from there.
std::vector<double> Journey::travel_by_frame() const {
  constexpr double kStride = 400;
  std::vector<double> so_far;
  so_far.reserve(line.size());
  double strides = 0;
  Vec2 from = line.empty() ? Vec2() : line.front();
  for (const Vec2 place : line) {
    if (distance(from, place) >= kStride) {
      strides += distance(from, place);
      from = place;
    }
    so_far.push_back(strides + distance(from, place));
  }
  return so_far;
}

Journey follow_route(World world, const InputScript& route, const Observer& observe) {
  const Fate fate(world.catalogue());
  const double gold = game_state(world).gold;
  world.set_makes_picture(false);
  Journey journey;
  Vec2 place = world.exists(core_names(world).witch) ? find_witch(world)->position() : Vec2();
  // Starts with the value for no checkpoint, which the final count takes off again: two different
  // checkpoints make a set of three, and so a count of 2.
  std::set<double> checkpoints = {GameState::kNoCheckpoint};
  while (!fate.has_won(world) && !fate.has_died(world) &&
         journey.frames < route.last_frame() + world.frame_rate) {
    // Read before the frame is played, so that a life lost in it shows as a drop.
    const int lives = counters(world).lives;
    world.frame(route.events_at(++journey.frames));
    // While there is no witch, `place` keeps her last position, and that is what the line and the
    // first harm record.
    if (Instance* witch = find_witch(world)) {
      place = witch->position();
      if (entity(*witch).onGround) journey.footholds.push_back(place);
    }
    journey.line.push_back(place);
    const bool is_harmed = counters(world).lives < lives || fate.has_died(world);
    if (is_harmed && !journey.first_harm) journey.first_harm = place;
    checkpoints.insert(game_state(world).checkpoint);
    if (observe) observe(world, journey.frames);
  }
  journey.has_won = fate.has_won(world);
  journey.coins = nearest_int(game_state(world).gold - gold);
  journey.checkpoints = static_cast<int>(checkpoints.size()) - 1;
  return journey;
}

const Room* heaviest_level(const std::shared_ptr<const Catalogue>& catalogue, const std::string& theme) {
  // Starts as zero and null, and only a greater sum replaces it. So null comes back if no route
  // draws anything, and the earlier room wins a tie.
  std::pair<double, const Room*> heaviest;
  for (const auto& [number, room] : catalogue->rooms()) {
    if (room.theme != theme || !exists(route_file(room))) continue;
    const InputScript route = InputScript::load(route_file(room));
    World world = start_game(catalogue, {}, 0, number);
    double pixels = 0;
    while (world.frame_count() < route.last_frame()) {
      world.frame(route.events_at(world.frame_count() + 1));
      for (const auto& command : world.picture().commands) {
        const auto* sprite = std::get_if<SpriteDraw>(&command);
        if (sprite == nullptr) continue;
        const Box seen = reach_of(sprite->area, {sprite->at, sprite->look.scale}).clipped_to(kScreen);
        // Dividing here makes the sum an average: a sprite of 100 by 50 on screen throughout a
        // route of 600 frames adds 5000 in the end. Overlapping sprites count in full. A route
        // whose last frame is 0 never gets here, so nothing is divided by zero.
        if (!seen.is_empty()) pixels += seen.width() * seen.height() / route.last_frame();
      }
    }
    if (pixels > heaviest.first) heaviest = {pixels, &room};
  }
  return heaviest.second;
}

}  // namespace thistlewick::playtest
