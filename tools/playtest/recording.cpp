/*
 * Plays a route on a world and notes, once a frame, the view, the witch and the things being
 * watched. Each watched thing gets a Track, which the queries then compare with the views, taking
 * frame n from entry n - 1. The other functions work on copies of a starting world, to keep its
 * state at chosen frames or to find what would hurt her.
 */
#include "playtest/recording.h"

#include <map>

#include "core/core_names.h"
#include "core/find_witch.h"
#include "core/game_state.h"
#include "core/targets.h"
#include "core/witch.h"
#include "playtest/footholds.h"
#include "playtest/layout_checks.h"

namespace thistlewick::playtest {

Box open_view(const Box& view) { return {view.left, view.top, view.right, view.bottom - kThumbs}; }

// views needs an entry for every frame in which the thing was seen. Seen in 40 frames and in view
// in 10 of them, it gives 0.25; never seen, 0.
double Track::share_in_view(const std::vector<Box>& views) const {
  const auto in_view = std::ranges::count_if(seen, [&](const auto& sighting) {
    return sighting.box.overlaps(views[static_cast<size_t>(sighting.frame - 1)]);
  });
  return seen.empty() ? 0 : static_cast<double>(in_view) / static_cast<double>(seen.size());
}

std::optional<int> Track::first_in_view(const std::vector<Box>& views) const {
  for (const Sighting& sighting : seen) {
    if (sighting.box.overlaps(views[static_cast<size_t>(sighting.frame - 1)])) return sighting.frame;
  }
  return std::nullopt;
}

// The pointers lead into tracks, so they last only while that vector stays as it is.
std::vector<const Track*> Recording::tracks_of(const World& world, KindId family) const {
  std::vector<const Track*> found;
  const KindSet& members = world.catalogue().kind(family).members;
  for (const Track& track : tracks) {
    if (members.contains(world.catalogue().find_kind(track.kind))) found.push_back(&track);
  }
  return found;
}

Recording record_route(const World& start, const InputScript& route, const Watch& watch) {
  Recording recording;
  std::map<uint32_t, size_t> track_of;  // by id
  const auto see = [&](World& world, const Instance& thing, int frame) {
    // The index is the size before the push below, so the two must stay together. An index
    // outlasts the growth of tracks, where a pointer would not.
    const auto [entry, is_new] = track_of.try_emplace(thing.handle().id, recording.tracks.size());
    if (is_new) {
      recording.tracks.push_back(
          {.handle = thing.handle(), .kind = world.catalogue().kind(thing.kind()).name});
    }
    std::vector<Sighting>& seen = recording.tracks[entry->second].seen;
    // A thing can come up twice in a frame, through two families or through a family and the list
    // of things.
    if (!seen.empty() && seen.back().frame == frame) return;
    const auto* target = thing.find_fields<BreakableFields>();
    seen.push_back({.frame = frame,
                    .box = thing.bbox(),
                    .hp = target != nullptr ? std::optional(target->hp) : std::nullopt});
  };
  recording.journey = follow_route(start, route, [&](World& world, int frame) {
    Instance* witch = find_witch(world);
    recording.views.push_back(world.view);
    recording.bodies.push_back(witch != nullptr ? std::optional(witch->bbox()) : std::nullopt);
    recording.stands.push_back(witch != nullptr && entity(*witch).onGround);
    recording.lives.push_back(counters(world).lives);
    recording.checkpoints.push_back(game_state(world).checkpoint);
    for (const KindId family : watch.families) {
      world.for_each(family, [&](const Instance& thing) { see(world, thing, frame); });
    }
    for (const Handle handle : watch.things) {
      // A listed thing that is gone or inactive gets no sighting, so a track may have gaps.
      if (const Instance* thing = world.find(handle); thing != nullptr && thing->is_active()) {
        see(world, *thing, frame);
      }
    }
  });
  recording.travel = recording.journey.travel_by_frame();
  return recording;
}

// One run serves all the frames, which is why they are sorted; the copies come in rising order,
// whatever order was asked for. With start at frame count 100, {5, 2, 2} gives two copies at 102
// and one at 105.
std::vector<World> worlds_along(const World& start, const InputScript& route, std::vector<int> frames) {
  std::ranges::sort(frames);
  std::vector<World> worlds;
  World world = start;
  for (const int frame : frames) {
    while (world.frame_count() - start.frame_count() < frame) {
      world.frame(route.events_at(world.frame_count() - start.frame_count() + 1));
    }
    worlds.push_back(world);
  }
  return worlds;
}

std::vector<InputEvent> letting_go() { return {{.type = InputEvent::Type::kFocusLost}}; }

std::vector<Handle> threats_in(const World& start) {
  World world = start;
  world.services = {};
  world.set_makes_picture(false);
  const CoreNames& names = core_names(world);
  const KindSet gold = gold_kinds(world.catalogue());
  const KindId kill_zone = world.catalogue().find_kind("killzone_o");
  std::vector<Handle> threats;
  world.for_each([&](const Instance& thing) {
    const Kind& kind = world.catalogue().kind(thing.kind());
    // hurts_to_be_at is given a place and not a thing, so gold lying on a trap could pass for a
    // threat. This rules out such kinds beforehand.
    const bool may_hurt = kind.touch_partners.contains(names.witch) && !thing.is_a(names.witch) &&
                          !thing.is_a(names.solid) && !thing.is_a(names.jump_through) &&
                          !thing.is_a(kill_zone) && !gold.contains(thing.kind());
    if (may_hurt && hurts_to_be_at(world, thing.bbox().centre())) threats.push_back(thing.handle());
  });
  return threats;
}

}  // namespace thistlewick::playtest
