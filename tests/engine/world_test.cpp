/*
 * Checks the world's lookups, copies, alarms and virtual keys. The first two tests share turmoil,
 * a game whose handlers create, move, freeze, change and destroy instances at random while phases
 * are running. The random numbers come from the world itself, so a copied world has to repeat the
 * same turmoil. The other tests use small games with a fixed outcome.
 */
#include "tiny_game.h"

#include <gmock/gmock.h>

namespace thistlewick {
namespace {

// Whatever a handler might do to the room, at random, in the middle of a phase.
void meddle(World& world, Instance& self, std::array<KindId, 2> kinds) {
  Random& random = world.play_random;
  const KindId kind = random.pick({kinds[0], kinds[1]});
  const Vec2 place = {random.real(-100, 600), random.real(-100, 600)};
  // Each instance remembers a creation of its own by handle, not by pointer, because that instance
  // may be gone by the next call. find then gives null and the instance meddles with itself
  // instead.
  Handle& friend_of_old = self.fields<Handle>();
  // The cap of 30 stops the population from growing without end, as every newcomer may create
  // more.
  if (random.one_in(8) && world.count(kind) < 30) friend_of_old = world.create(kind, place).handle();
  Instance* remembered = world.find(friend_of_old);
  Instance& other = remembered != nullptr && random.one_in(2) ? *remembered : self;
  if (random.one_in(4)) other.move_to(place);
  // Negative factors mirror the shape, and factors up to 9 stretch the 32 px square to nearly 288
  // px, so large and tiny shapes mix.
  if (random.one_in(4)) other.set_scale({random.real(-9, 9), random.real(-9, 9)});
  if (random.one_in(4)) other.set_angle(random.pick({0, 0, 30, 90}));
  if (random.one_in(4)) other.set_velocity(place * 0.01);
  if (random.one_in(4)) other.set_alarm(0, random.whole(1, 5));
  if (random.one_in(8)) world.change_kind(other, kind);
  // The last instance of a kind is spared, which keeps the turmoil from dying out too soon.
  if (random.one_in(20) && world.count(other.kind()) > 1) world.destroy(other);
  if (random.one_in(200) && world.exists(kinds[0])) world.freeze(kinds[1]);
  if (random.one_in(100)) world.unfreeze_all();
}

World turmoil() {
  TinyGame game;
  const std::array kinds = {game.builder.kind("parent"), game.builder.kind("child")};
  const auto handler = [kinds](World& world, Instance& self, auto&...) { meddle(world, self, kinds); };
  game.define("parent").on_step(handler).on_alarm(0, handler);
  // The child inherits the step and alarm handlers and adds a touch handler, so instances also
  // move and vanish while touches are being worked through.
  game.define("child").parent("parent").on_touch("child", handler);
  // This kind is defined directly on the builder and so gets no square sprite. It brings back a
  // parent when there is none, for instance after a restart of the room, where the keeper is all
  // that is placed.
  game.builder.define("keeper").on_step([kinds](World& world, Instance&) {
    if (!world.exists(kinds[0])) world.create(kinds[0]);
  });
  game.place("keeper", {});
  return game.start();
}

TEST(World, ItsIndexesAgreeWithAPlainSearchWhateverTheHandlersDo) {
  World world = turmoil();
  int meetings = 0;
  for (int frame = 0; frame < 400; ++frame) {
    if (frame % 150 == 149) world.restart_room();
    world.frame();
    for (const char* name : {"parent", "child"}) {
      const KindId family = world.catalogue().find_kind(name);
      std::vector<Instance*> members;
      // The plain search: for_each gives the order that first and touching must agree with.
      // Children count as parents too, through is_a.
      world.for_each([&](Instance& instance) {
        if (instance.is_a(family)) members.push_back(&instance);
      });
      ASSERT_EQ(world.count(family), std::ssize(members));
      ASSERT_EQ(world.first(family), members.empty() ? nullptr : members.front());
      world.for_each([&](const Instance& self) {
        const auto eldest = std::ranges::find_if(
            members, [&](const Instance* other) { return other != &self && self.overlaps(*other); });
        meetings += int{eldest != members.end()};
        ASSERT_EQ(world.touching(self, family), eldest != members.end() ? *eldest : nullptr);
      });
    }
  }
  // Without enough overlaps the comparisons would mostly match null with null and prove little.
  EXPECT_GT(meetings, 1000);
}

TEST(World, ACopyGoesOnIdenticallyAndAlone) {
  const auto play = [](World& world, int frames) {
    std::vector<double> trace;
    for (int frame = 0; frame < frames; ++frame) {
      world.frame();
      world.for_each([&](const Instance& instance) { trace.push_back(instance.x()); });
    }
    return trace;
  };
  auto original = std::make_unique<World>(turmoil());
  play(*original, 100);
  World copy = *original;
  // This world has a different past of 200 frames, all of which the assignment must replace.
  World overwritten = turmoil();
  play(overwritten, 200);
  overwritten = *original;
  // Making no picture must not alter the course of play.
  overwritten.set_makes_picture(false);

  const std::vector<double> expected = play(*original, 100);
  // The original is gone before the copies play on, so a copy that still pointed into it could not
  // pass unnoticed so easily.
  original.reset();
  EXPECT_GT(expected.size(), 500U);
  EXPECT_EQ(play(copy, 100), expected);
  EXPECT_EQ(play(overwritten, 100), expected);
}

TEST(World, AnAlarmThatIsDueWaitsWhileItsInstanceIsFrozen) {
  TinyGame game;
  const KindId kind = game.define("sleeper")
                          .on_alarm(0, [](World& world, Instance& self) { world.freeze(self.kind()); })
                          .on_alarm(1, destroy_self)
                          .id();
  World world = game.start();
  Instance& sleeper = world.create(kind);
  // Both alarms are due in the same frame. Alarm 0 freezes the sleeper before alarm 1 has had its
  // turn, so alarm 1 has to wait and destroys the sleeper in the first frame after the thaw.
  for (const int alarm : {0, 1}) sleeper.set_alarm(alarm, 1);
  world.frame();
  world.unfreeze_all();
  EXPECT_TRUE(world.exists(kind));
  world.frame();
  EXPECT_FALSE(world.exists(kind));
}

TEST(World, AVirtualKeyOutlivesTheRoomOnlyWithItsOwner) {
  TinyGame game;
  const KindId stays = game.define("stays").outlives_room().id();
  const KindId goes = game.define("goes").id();
  World world = game.start();
  world.add_virtual_key(world.create(stays), kScreen, 'S');
  world.add_virtual_key(world.create(goes), kScreen, 'G');
  world.go_to_next_room();
  world.frame();
  EXPECT_THAT(world.tap_targets(), testing::ElementsAre(testing::Field(&TapTarget::key, 'S')));
}

}  // namespace
}  // namespace thistlewick
