// Platforms that follow a path, and the endless lifts.

#include "environment/path_movers.h"

#include "environment/environment.h"

namespace thistlewick {
namespace {

// A row with a null own_sprite starts out in kPlainDress and gets a room start handler that may
// change it. A row that names its sprite gets no such handler and keeps its look in every theme.
struct PathMover {
  const char* name;
  int path;
  double speed;
  const char* own_sprite = nullptr;  // the others dress to suit their room
};

constexpr PathMover kPathMovers[] = {
    {.name = "oPathMover", .path = 10, .speed = 3.5},
    {.name = "oPathMover2", .path = 10, .speed = 4},
    {.name = "opathmoverupdown", .path = 11, .speed = 3.5},
    {.name = "opathmovUR", .path = 11, .speed = 4},
    {.name = "opathmoveUL", .path = 12, .speed = 3.5},
    {.name = "OpathSR", .path = 13, .speed = 4},
    {.name = "OpathSL", .path = 14, .speed = 4},
    {.name = "stoneplatOL", .path = 16, .speed = 4},
    {.name = "stoneplatOUP", .path = 17, .speed = 4},
    {.name = "desMOVcircle", .path = 19, .speed = 5},
    {.name = "desmovcirc2", .path = 20, .speed = 5},
    {.name = "desMOVDU", .path = 5, .speed = 5},
    {.name = "plat_UP", .path = 5, .speed = 4},
    {.name = "EDLR", .path = 28, .speed = 5},
    {.name = "EDSRO", .path = 29, .speed = 5},
    {.name = "tutor_straight_up_mov", .path = 30, .speed = 3.5},
    {.name = "PYmoveRD_o", .path = 43, .speed = 4},
    {.name = "bigTreePlatMov1", .path = 22, .speed = 3, .own_sprite = "bough_mover_s"},
    {.name = "ghost_table_LtoR_o", .path = 26, .speed = 3.5, .own_sprite = "table_s"},
    {.name = "py_trapwalltoUP_o", .path = 42, .speed = 6, .own_sprite = "py_trapwall_s"},
};

// They all have the same collision box.
struct Dress {
  const char* theme;
  const char* sprite;
};

// Stays on when the room's theme has no row in kDresses, since dress_for_room then leaves the
// sprite alone.
constexpr const char* kPlainDress = "plank_mover_s";
constexpr Dress kDresses[] = {
    {"meadow", "turf_mover_s"},     {"cave", "rock_mover_s"},        {"castle", "castle_mover_s"},
    {"ramparts", "castle_mover_s"}, {"dungeon", "castle_mover_s"},   {"timberhall", "castle_mover_s"},
    {"snow", "ice_mover_s"},        {"snowmorning", "ice_mover_s"},  {"snownight", "ice_mover_s"},
    {"icecave", "ice_mover_s"},     {"desert", "sandstone_mover_s"}, {"pyramid", "pyramid_mover_s"},
    {"graveyard", "tomb_mover_s"},  {"harvest", "tomb_mover_s"},     {"tempest", "tomb_mover_s"},
    {"bloodmoon", "tomb_mover_s"},  {"lostworld", "fossil_mover_s"}, {"outpost", "deck_mover_s"},
    {"canyon", "canyon_mover_s"},   {"firelands", "basalt_mover_s"},
};

using Wardrobe = std::map<std::string, SpriteId>;

struct Lift {
  const char* name;
  const char* sprite;
  double vy;
  const char* marker;
  // Either an offset from where the lift stands or a place in the room, as jump_is_relative says.
  Vec2 jump;
  bool jump_is_relative = false;
};

// Each lift runs one way without end: touching its marker throws it back, and the same vy brings
// it round again. The log sinks 4 a frame, so it takes 550 frames to win back the 2200 it was
// lifted. A negative vy makes NewCasMove1 climb, so its jump leads down to y 2200.
constexpr Lift kLifts[] = {
    {.name = "RFlog3_o1",
     .sprite = "log3_s",
     .vy = 4,
     .marker = "mark1_o",
     .jump = {0, -2200},
     .jump_is_relative = true},
    {.name = "NewCasMovDown2",
     .sprite = "castle_lift_s",
     .vy = 4,
     .marker = "turnleftmark_o",
     .jump = {7216, -128}},
    {.name = "NewCasMoveDown3",
     .sprite = "castle_lift_s",
     .vy = 4,
     .marker = "turnleftmark_o",
     .jump = {8017, -128}},
    {.name = "NewCasMove1",
     .sprite = "castle_lift_s",
     .vy = -4,
     .marker = "turnleftmark_o",
     .jump = {7610, 2200}},
};

// How far the path leads in this frame.
Vec2 path_step(PathMoverFields& journey, const Path& path) {
  // A path without length would make the division below one by zero. An empty step also keeps a
  // halted mover in place.
  if (!journey.pMov || path.length() == 0) return {};
  const Vec2 from = path.at(journey.pPos);
  // Speed is in pixels and pPos in parts of the whole, hence the division. At 3.5 on a path of 700
  // pixels pPos grows by 0.005, so one way takes 200 frames.
  journey.pPos += journey.pSpd * journey.pDir / path.length();
  // Overshoot is cut off at the end, so the last step before a turn may be shorter than pSpd.
  // Without reverse neither branch applies, and pPos is left to run past 1.
  if (journey.reverse && approx::at_least(journey.pPos, 1)) {
    journey.pPos = 1;
    journey.pDir = -1;
  } else if (journey.reverse && approx::at_most(journey.pPos, 0)) {
    journey.pPos = 0;
    journey.pDir = 1;
  }
  // The difference of two points, not the point itself, so where the path lies in the room doesn't
  // matter.
  return path.at(journey.pPos) - from;
}

// carry_step takes no velocity, so the step is handed over in the mover's own vx and vy. Both must
// be set before the call, also when the step is zero, or the last frame's values would still
// stand.
void travel(World& world, Instance& self, Vec2 velocity) {
  mover(self).vx = velocity.x;
  mover(self).vy = velocity.y;
  carry_step(world, self);
}

// The handlers keep a reference to the row, so it must outlive them. The rows of kLifts do, being
// static.
void define_lift(CatalogueBuilder& builder, const Lift& lift) {
  define_mover(builder, lift.name, lift.sprite)
      .on_touch(lift.marker,
                [&lift](World&, Instance& self, Instance& /*marker*/) {
                  self.move_to(lift.jump_is_relative ? self.position() + lift.jump : lift.jump);
                })
      .on_end_step([&lift](World& world, Instance& self) { travel(world, self, kDownward * lift.vy); });
}

}  // namespace

KindBuilder define_path_mover(CatalogueBuilder& builder, const Name& name, const Name& sprite,
                              const PathMoverFields& journey) {
  // The journey is captured by value, so a caller may pass a temporary. Every new instance starts
  // from its own copy, and later changes to its fields touch no other mover.
  return define_mover(builder, name, sprite)
      .on_create([journey](World&, Instance& self) { path_mover(self) = journey; })
      .on_end_step([](World& world, Instance& self) {
        travel(world, self, path_step(path_mover(self), world.path(path_mover(self).path)));
      });
}

void define_path_movers(CatalogueBuilder& builder) {
  // Sprite names are turned into ids once, here. The handler takes the map by value because this
  // local one is gone by the time a room starts.
  Wardrobe wardrobe;
  for (const Dress& dress : kDresses) wardrobe[dress.theme] = builder.sprite(dress.sprite);
  const Handler dress_for_room = [wardrobe](World& world, Instance& self) {
    const auto dress = wardrobe.find(world.room().theme);
    if (dress != wardrobe.end()) self.set_sprite(dress->second);
  };

  for (const PathMover& row : kPathMovers) {
    KindBuilder kind =
        define_path_mover(builder, row.name, row.own_sprite != nullptr ? row.own_sprite : kPlainDress,
                          {.path = builder.path(row.path), .pSpd = row.speed});
    if (row.own_sprite == nullptr) kind.on_room_start(dress_for_room);
  }
  for (const Lift& lift : kLifts) define_lift(builder, lift);
}

}  // namespace thistlewick
