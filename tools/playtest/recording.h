#pragma once

#include "playtest/route.h"

// What the player sees along a route, frame by frame, and where the things that matter to her are.
namespace thistlewick::playtest {

// The bottom of the view lies under the player's thumbs on a touch screen.
inline constexpr double kThumbs = 160;
// Of the view, what she sees above the thumbs.
Box open_view(const Box& view);

struct Sighting {
  int frame = 0;
  Box box;
  std::optional<double> hp;  // of one that can be hurt
};

// One thing followed along a route: its box in each frame in which it was there.
struct Track {
  Handle handle;
  std::string kind;  // when first seen
  std::vector<Sighting> seen;

  int first_frame() const { return seen.front().frame; }
  int last_frame() const { return seen.back().frame; }
  // In the frames in which it was there.
  double share_in_view(const std::vector<Box>& views) const;
  // The first frame in which it was in view, if any.
  std::optional<int> first_in_view(const std::vector<Box>& views) const;
};

// Which things to follow: the members of these families, and these things.
struct Watch {
  std::vector<KindId> families;
  std::vector<Handle> things;
};

// Each vector has an entry for each frame: [0] is frame 1.
struct Recording {
  Journey journey;
  std::vector<Box> views;
  std::vector<std::optional<Box>> bodies;  // hers, while she is there
  std::vector<bool> stands;                // on a floor
  std::vector<int> lives;
  std::vector<double> checkpoints;  // the one she would start again from
  std::vector<double> travel;       // so far
  std::vector<Track> tracks;        // in the order of their first frames

  int frames() const { return static_cast<int>(views.size()); }
  const Box& view_at(int frame) const { return views[static_cast<size_t>(frame - 1)]; }
  std::vector<const Track*> tracks_of(const World& world, KindId family) const;
};

Recording record_route(const World& start, const InputScript& route, const Watch& watch);

// Copies of the world after each of those frames of the route (0 is before the first), in their order.
std::vector<World> worlds_along(const World& start, const InputScript& route, std::vector<int> frames);

// Lets go of every key.
std::vector<InputEvent> letting_go();

// The things at the start that hurt her where they stand, enemies and traps, but not the kill zones.
std::vector<Handle> threats_in(const World& start);

}  // namespace thistlewick::playtest
