/*
 * Collects kinds in a builder and placements in a room, then turns the two into a running World.
 * Kinds are referred to by name, and a name may be used before its kind is defined. start moves
 * the builder away, so it works once per game and comes after all definitions and placements.
 */
#pragma once

#include "engine/catalogue_builder.h"
#include "engine/world.h"

namespace thistlewick {

// A game of its own for testing the engine: a square sprite of three frames, two paths and two rooms.
class TinyGame {
 public:
  // These numbers are the names of the two objects in the paths map below and have to match them.
  static constexpr int kCorner = 1;  // 100 px to the right, then 100 down
  static constexpr int kCurve = 2;   // the same, smoothed

  KindBuilder define(const Name& name) { return builder.define(name).sprite("square"); }
  void place(const Name& kind, Vec2 at, Vec2 scale = {1, 1}) {
    room.placements.push_back({.kind = builder.kind(kind), .pose = {at, scale}});
  }

  World start(uint64_t seed = 0) {
    auto catalogue = std::make_shared<Catalogue>(std::move(builder).finish());
    // The room is copied, so later changes to it do not reach the world, but tests can go on
    // reading its placements.
    catalogue->add_room(room);
    // Nothing is placed in this second room, so an instance found there right after the change has
    // come along from the first.
    catalogue->add_room({.number = 1, .name = "empty"});
    World world(catalogue, {}, seed);
    world.start(0);
    return world;
  }

  CatalogueBuilder builder{
      SpriteList::parse(R"(atlas test
                                                page 0.png 64 64
                                                sprite square 0 0 32 32 1
                                                cel 0 0 0 32 32 0 0 0
                                                cel 0 32 0 32 32 0 0 0
                                                cel 0 0 32 32 32 0 0 0)",
                        "sprites"),
      {},
      TiledMap::parse(R"(<map width="1" height="1" tilewidth="1" tileheight="1"><objectgroup>
                               <object name="1" type="straight" x="500" y="500"><polyline points="0,0 100,0 100,100"/></object>
                               <object name="2" type="smooth" x="500" y="500"><polyline points="0,0 100,0 100,100"/></object>
                               </objectgroup></map>)",
                      "paths")};
  Room room = {.name = "first", .size = {4096, 1024}};
};

}  // namespace thistlewick
