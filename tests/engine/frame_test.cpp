/*
 * Plays tiny scripted games one frame at a time and checks what the engine does and in which
 * order: events, changes of kind, paths, changes of room, collisions, virtual keys, name lookup
 * and the cutting of strips. Handlers made by note append a word to a Log kept in the world's own
 * fields. play runs a frame and takes that Log away, so a test can compare the words of that frame
 * with the ones it expects. Kinds and placements have to be set up before start, which uses up the
 * game's builder.
 */
#include <gmock/gmock.h>

#include "engine/file_error.h"
#include "tiny_game.h"

namespace thistlewick {
namespace {

using testing::ElementsAre;
using Type = InputEvent::Type;
using Log = std::vector<std::string>;

// Fits every sort of handler.
auto note(const char* what) {
  return [what](World& world, auto&...) { world.fields<Log>().emplace_back(what); };
}

// Swapping in an empty Log keeps the words of one frame out of the next comparison. Words noted
// between two calls, for example by a direct change of kind, count towards the later call.
Log play(World& world, const std::vector<InputEvent>& events = {}) {
  world.frame(events);
  return std::exchange(world.fields<Log>(), {});
}

// Both events arrive in the same frame, so the engine has to recognise a tap that has no frame
// between down and up.
std::vector<InputEvent> tap(Vec2 at) { return {{Type::kTouchDown, 0, at}, {Type::kTouchUp, 0, at}}; }

// The setup makes every one of these events due in a single frame. The handlers are registered in
// the exact reverse of the expected order, so running them in order of registration would fail.
TEST(Frame, PhasesRunInTheirOrder) {
  TinyGame game;
  const PathId path = game.builder.path(TinyGame::kCorner);
  game.define("other");
  game.define("all")
      .on_create([path](World& world, Instance& self) {
        // An alarm set to 1 runs out in the very first frame.
        self.set_alarm(0, 1);
        // Frame 2 is the last of the three, so the first advance of the animation already ends it.
        self.frame = 2;
        // At 200 px a frame the whole path of 100 + 100 px is done at once. It carries the
        // instance from (-300, 0) to (-200, 100), which is on top of "other" and still left of the
        // room, so the touch and outside events come due as well.
        world.start_path(self, path, 200, PathEnd::kStop);
      })
      .on_animation_end(note("animation"))
      .on_draw_gui(note("gui"))
      .on_draw(note("draw"))
      .on_end_step(note("end"))
      .on_touch("other", note("touch"))
      .on_outside_room(note("outside"))
      .on_path_end(note("path"))
      .on_step(note("step"))
      .on_key_press('P', note("key"))
      .on_alarm(0, note("alarm"))
      .on_begin_step(note("begin"));
  game.place("all", {-300, 0});
  game.place("other", {-200, 100});
  World world = game.start();
  EXPECT_THAT(play(world, {{Type::kKeyDown, 'P'}}),
              ElementsAre("begin", "alarm", "key", "step", "path", "outside", "touch", "end", "draw", "gui",
                          "animation"));
}

// In the first frame the key press creates the pause, which freezes the level, so the step phase
// notes just "paused". In the second frame the pause lifts the freeze and destroys itself, and the
// level steps again.
TEST(Frame, WhatIsCreatedOrUnfrozenSitsOutThePhase) {
  TinyGame game;
  game.define("pause")
      .on_create([](World& world, Instance& self) { world.freeze_all_but(self); })
      .on_step(note("paused"))
      .on_key_press('P', [](World& world, Instance& self) {
        // The level has a handler for the same key. If it joined in the current phase as soon as
        // it is unfrozen, it would create a new pause at once and "running" would never be noted.
        // In the same way, a new pause that heard the press that created it would vanish
        // immediately.
        world.unfreeze_all();
        world.destroy(self);
      });
  game.define("level")
      .on_step(note("running"))
      .on_key_press('P',
                    [pause = game.builder.kind("pause")](World& world, Instance&) { world.create(pause); });
  game.place("level", {});
  World world = game.start();
  // The release in the same frame makes the second use of these events a fresh press.
  const std::vector<InputEvent> press = {{Type::kKeyDown, 'P'}, {Type::kKeyUp, 'P'}};
  EXPECT_THAT(play(world, press), ElementsAre("paused"));
  EXPECT_THAT(play(world, press), ElementsAre("running"));
}

TEST(Frame, AChangeOfKindKeepsTheInstanceAndDropsTheOldKindsEvents) {
  TinyGame game;
  const KindId second = game.define("second").on_create(note("created")).on_tap(note("second tap")).id();
  const auto change = [second](World& world, Instance& self, auto&...) { world.change_kind(self, second); };
  game.define("a");
  game.define("b");
  game.define("first").on_tap(change).on_touch("a", change).on_touch("b", note("dropped"));
  game.place("first", {});
  game.place("first", {500, 0});
  // This instance of "first" overlaps both "a" and "b". The touch with "a" changes its kind, and
  // "dropped" would show up if the touch with "b" still reached the old handler afterwards.
  game.place("b", {500, 0});
  game.place("a", {500, 0});
  World world = game.start();
  // The room was copied into the catalogue, so its placements can still be read after start. The
  // first instance of the kind is the one at the origin, where the tap lands.
  Instance& tapped = *world.first(game.room.placements[0].kind);
  tapped.fields<int>() = 7;
  tapped.set_alarm(1, 10);

  // One "created" comes from the tap and one from the touch with "a". There is no "second tap",
  // because the tap that caused the change is not passed on to the new kind.
  EXPECT_THAT(play(world, tap({5, 5})), ElementsAre("created", "created"));
  EXPECT_EQ(tapped.fields<int>(), 7);
  // The alarm runs on through the change: 10 less one frame is 9.
  EXPECT_EQ(tapped.alarm(1), 9);
  world.change_kind_without_create(tapped, second);
  EXPECT_THAT(play(world), ElementsAre());
}

TEST(Frame, AChangeOfKindTakesTheNewKindsDepthUnlessThatKindLetsItKeepItsOwn) {
  TinyGame game;
  const KindId deep = game.define("deep").depth(50).id();
  const KindId keeper = game.define("keeper").depth(7).keeps_depth().id();
  game.define("first").depth(-3);
  game.place("first", {});
  World world = game.start();
  Instance& changing = *world.first(game.room.placements[0].kind);

  // The keeper leaves the -3 alone, while deep sets its 50, with or without a create event. A
  // keeper that is newly created has no earlier depth to keep and starts with its own 7.
  world.change_kind(changing, keeper);
  EXPECT_EQ(changing.depth, -3);
  world.change_kind_without_create(changing, deep);
  EXPECT_EQ(changing.depth, 50);
  world.change_kind(changing, keeper);
  EXPECT_EQ(changing.depth, 50);
  EXPECT_EQ(world.create(keeper).depth, 7);
}

TEST(Frame, AChildReplacesOnlyTheHandlersThatItGives) {
  TinyGame game;
  game.define("a");
  game.define("b");
  game.define("both").counts_as("a").counts_as("b");
  // The parent is named before it is defined, so names must be resolved later than this call.
  game.define("child").parent("parent").on_step(note("child step")).on_touch("b", note("child b"));
  game.define("parent")
      .on_step(note("step"))
      .on_end_step(note("end"))
      .on_touch("a", note("a"))
      .on_touch("b", note("b"));
  game.place("child", {});
  // A single overlap with this instance counts as touching "a" and as touching "b", so the child
  // gets both events: the inherited one for "a" and its own for "b".
  game.place("both", {});
  World world = game.start();
  EXPECT_THAT(play(world), ElementsAre("child step", "a", "child b", "end"));
}

TEST(Frame, ADestroyedInstanceGetsNoFurtherEventAndItsHandleGoesStale) {
  TinyGame game;
  const KindId kind = game.define("brief").on_step(destroy_self).on_end_step(note("end")).id();
  World world = game.start();
  const Handle handle = world.create(kind).handle();
  EXPECT_THAT(play(world), ElementsAre());
  // The new instance takes over the freed slot. A handle therefore needs more than its slot to
  // tell the two apart, and the old one must find nothing instead of the newcomer.
  EXPECT_EQ(world.create(kind).handle().slot, handle.slot);
  EXPECT_EQ(world.find(handle), nullptr);
}

TEST(Frame, AHeldLastFrameNeverFlickers) {
  TinyGame game;
  game.define("corpse").on_animation_end([](World&, Instance& self) { self.frame = 2; });
  game.place("corpse", {});
  World world = game.start();
  std::vector<int> shown;
  for (int i = 0; i < 5; ++i) {
    world.frame();
    // The picture shows the frame as it was before the animation advanced, hence the 0 at the
    // start. In the third round frame 2 is drawn, the animation ends, and the handler puts 2 back
    // before anything is drawn again.
    shown.push_back(std::get<SpriteDraw>(world.picture().commands.at(0)).frame);
  }
  EXPECT_THAT(shown, ElementsAre(0, 1, 2, 2, 2));
}

TEST(Frame, PathsEndAsTheyAreTold) {
  struct Case {
    PathEnd end;
    PathPlace place;
    Vec2 after_250_px;
  };
  // 25 frames at 10 px make 250 px on a path of 200, so 50 px are left over. From (10, 20) the end
  // is (110, 120). Stopping stays there, a restart goes 50 to the right of the start, continuing
  // goes 50 to the right of the end, and reversing goes 50 back up. The absolute path starts at
  // (500, 500) and ignores where the follower was created.
  for (const Case& test : {Case{PathEnd::kStop, PathPlace::kRelative, {110, 120}},
                           Case{PathEnd::kStop, PathPlace::kAbsolute, {600, 600}},
                           Case{PathEnd::kRestart, PathPlace::kRelative, {60, 20}},
                           Case{PathEnd::kContinue, PathPlace::kRelative, {160, 120}},
                           Case{PathEnd::kReverse, PathPlace::kRelative, {110, 70}}}) {
    TinyGame game;
    const PathId path = game.builder.path(TinyGame::kCorner);
    const KindId kind = game.define("follower").on_path_end(note("end")).id();
    World world = game.start();
    Instance& follower = world.create(kind, {10, 20});
    world.start_path(follower, path, 10, test.end, test.place);
    for (int frame = 0; frame < 25; ++frame) world.frame();
    EXPECT_LT(distance(follower.position(), test.after_250_px), 1e-6);
    // The end is passed once within 250 px, and a stopped path must not report it again in the
    // frames that follow.
    EXPECT_EQ(world.fields<Log>().size(), 1U);
  }

  const Path curve({{0, 0}, {100, 0}, {100, 100}}, Course::kSmooth);
  EXPECT_EQ(curve.at(-1), (Vec2{0, 0}));
  EXPECT_EQ(curve.at(1), (Vec2{100, 100}));
  // The corner is rounded by a quadratic curve from (50, 0) to (100, 50) with (100, 0) as its
  // control point. Its middle is at x = 50/4 + 100/2 + 100/4 = 87.5 and y = 50/4 = 12.5.
  EXPECT_LT(distance(curve.at(0.5), {87.5, 12.5}), 1e-6);
}

TEST(Frame, OnlyWhatOutlivesItsRoomSurvivesAChangeAndNothingARestartOfTheGame) {
  TinyGame game;
  const KindId stays = game.define("stays").outlives_room().id();
  const KindId goes = game.define("goes").id();
  World world = game.start();
  world.create(stays);
  world.create(goes);
  // The change is a request that the next frame carries out, so the room number is still 0 right
  // after it.
  world.go_to_next_room();
  EXPECT_EQ(world.room().number, 0);
  world.frame();
  EXPECT_EQ(world.room().number, 1);
  EXPECT_TRUE(world.exists(stays));
  EXPECT_FALSE(world.exists(goes));
  world.restart_game();
  world.frame();
  EXPECT_EQ(world.room().number, 0);
  EXPECT_FALSE(world.exists(stays));
}

// The square reaches 32 px right and down from its position, so the fixed one covers x 1000 to
// 1032 and y 500 to 532. Mirroring at 1050 covers 1018 to 1050, the scale of 47 stretches from
// -500 to 1004, and a turn by 90 degrees at y 560 reaches up to 528. Moves go through the setters,
// and the lookup must see each new pose at once.
TEST(Collisions, ShapesScaleMirrorAndTurnAndTheIndexFollows) {
  TinyGame game;
  const KindId kind = game.define("square").id();
  World world = game.start();
  Instance& fixed = world.create(kind, {1000, 500});
  Instance& mover = world.create(kind);
  const auto touches_at = [&](const Pose& pose) {
    mover.move_to(pose.position);
    mover.set_scale(pose.scale);
    mover.set_angle(pose.angle);
    return world.touching(fixed, kind) == &mover;
  };
  EXPECT_FALSE(touches_at({{1032, 500}}));
  EXPECT_TRUE(touches_at({{1031.9, 500}}));
  EXPECT_TRUE(touches_at({{1050, 500}, {-1, 1}}));
  EXPECT_TRUE(touches_at({{-500, 500}, {47, 1}}));
  EXPECT_TRUE(touches_at({{1000, 560}, {1, 1}, 90}));
  // Their bounding boxes overlap, but the diamond's side passes the square's corner by.
  EXPECT_FALSE(touches_at({{1025, 545}, {1, 1}, 45}));

  // This also resets the scale and angle left over from the pose before. The first move has room
  // for all 12 px. The second stops after 6, because 468 + 32 is the fixed square's top at 500.
  touches_at({{1000, 450}});
  world.move_into_contact(mover, kDown, 12, kind);
  EXPECT_EQ(mover.y(), 462);
  world.move_into_contact(mover, kDown, 12, kind);
  EXPECT_EQ(mover.y(), 468);
}

TEST(Input, VirtualKeysBelongToTheirOwners) {
  TinyGame game;
  const KindId button = game.define("button")
                            .on_create([](World& world, Instance& self) {
                              world.add_virtual_key(self, {0, 0, 20, 20}, 'K');
                            })
                            .id();
  game.define("watcher")
      .on_key_press('K', note("press"))
      .on_key_release('K', note("release"))
      .on_tap(note("tap"));
  game.place("watcher", {});
  game.place("button", {});
  World world = game.start();

  // The watcher lies under the same point and has a tap handler, yet no "tap" is noted: the
  // virtual key takes the touch.
  EXPECT_THAT(play(world, tap({5, 5})), ElementsAre("press", "release"));
  EXPECT_THAT(play(world, {{Type::kTouchDown, 1, {5, 5}}}), ElementsAre("press"));
  // Finger 1 still holds the virtual key, so the real key going down and up changes nothing.
  EXPECT_THAT(play(world, {{Type::kKeyDown, 'K'}, {Type::kKeyUp, 'K'}}), ElementsAre());
  // With its owner frozen the key ends silently: no release is noted, but the key is no longer
  // held. The next tap at the same place then reaches the watcher.
  world.freeze(button);
  EXPECT_THAT(play(world, {{Type::kTouchUp, 1, {5, 5}}}), ElementsAre());
  EXPECT_FALSE(world.input.held('K'));
  EXPECT_THAT(play(world, tap({5, 5})), ElementsAre("tap"));

  play(world, {{Type::kKeyDown, 'K'}});
  // Losing the focus lets go of held keys without a release event.
  EXPECT_THAT(play(world, {{Type::kFocusLost}}), ElementsAre());
  EXPECT_FALSE(world.input.held('K'));
}

TEST(Catalogue, AWrongNameSaysWhoAskedForIt) {
  const auto fails_with = [](const char* text) {
    // The message has to begin with the file that made the call, not with a file of the engine.
    return testing::ThrowsMessage<FileError>(
        testing::AllOf(testing::StartsWith("frame_test.cpp:"), testing::HasSubstr(text)));
  };
  TinyGame game;
  // An unknown parent is accepted here, since it may be defined later. It fails in start, which is
  // checked last because it moves the builder away.
  game.define("orphan").parent("nobody");
  EXPECT_THAT([&] { game.define("orphan"); }, fails_with("already is a kind orphan"));
  EXPECT_THAT([&] { game.builder.sprite("round"); }, fails_with("no sprite round"));
  struct Names : NameList {
    SoundId bell = sound("bell");
  };
  EXPECT_THAT([&] { game.builder.resolve<Names>(); }, fails_with("no sound bell"));
  EXPECT_THAT([&] { game.start(); }, fails_with("no kind nobody"));
}

TEST(Canvas, AWrappingStripIsCutAtEachRepeatAndStaysInItsCel) {
  const World world = TinyGame().start();
  DrawList list;
  // u runs from -0.5 to 1.5 over 200 px, so it passes a whole number at x 50 and x 150. The two
  // cuts leave three pieces of two triangles each, and vertex 6 opens the second piece at x 50.
  Canvas(world.catalogue(), &list, kScreen)
      .textured_strip(world.catalogue().find_sprite("square"), 1,
                      std::array<Vertex, 4>{{{.at = {0, 0}, .uv = {-0.5, 0}},
                                             {.at = {0, 10}, .uv = {-0.5, 1}},
                                             {.at = {200, 0}, .uv = {1.5, 0}},
                                             {.at = {200, 10}, .uv = {1.5, 1}}}});
  ASSERT_EQ(list.vertices.size(), 3 * 6U);
  EXPECT_EQ(list.vertices[6].at.x, 50);
  // The second cel covers x 32 to 64 and y 0 to 32 of a page 64 px square, which is u 0.5 to 1 and
  // v 0 to 0.5. Anything beyond that would show a neighbouring cel.
  for (const Vertex& vertex : list.vertices) EXPECT_TRUE((Box{0.5, 0, 1, 0.5}.contains(vertex.uv)));
}

}  // namespace
}  // namespace thistlewick
