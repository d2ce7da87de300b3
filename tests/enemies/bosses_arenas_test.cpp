// The six fights, in their real rooms.

#include <set>

#include "core/targets.h"
#include "playtest/reach.h"
#include "playtest/route.h"
#include "rig.h"

namespace thistlewick {
namespace {

using playtest::Footholds;
using playtest::Reach;

struct Arena {
  const char* name;
  int room;
  Vec2 way_in;  // where she sets off the fight
  Box fought_in;
  const char* orb;
  const char* lock;
  bool is_shut_by_door = false;
};

// clang-format off
constexpr Arena kArenas[] = {
    {"spider", 41, {4640, 784}, {4480, 1984, 6048, 2336}, "getspell2_o1", "spellGVlock"},
    {"guard", 63, {1036, 976}, {1080, 400, 2560, 1024}, "getspell4_o1", "spellKClock", true},
    {"mountain", 85, {2528, 1888}, {2304, 1408, 4304, 1936}, "getspell3_o1", "spellCMlock"},
    {"pyramid", 107, {1056, 848}, {1024, 192, 3136, 1184}, "getspell5_o1", "spellEDlock"},
    {"graveyard", 129, {2400, 976}, {2304, 450, 3872, 1024}, "getspell6_o1", "spellGYlock"},
    {"fire", 172, {1780, 784}, {1696, 450, 4160, 864}, "getspell6_o1", "spellGYlock"},
};
// clang-format on
constexpr const Arena& kSpiderLair = kArenas[0];
constexpr const Arena& kThroneRoom = kArenas[1];
constexpr const Arena& kGraveyard = kArenas[4];
constexpr const Arena& kFireLake = kArenas[5];

void PrintTo(const Arena& arena, std::ostream* out) { *out << arena.name; }

constexpr int kFramesPerCast = playtest::kFramesPerStep;

void put_witch(Rig& rig, Vec2 at, int facing = 1) {
  rig.witch().move_to({std::round(at.x), std::round(at.y)});
  entity(rig.witch()).vx = entity(rig.witch()).vy = 0;
  rig.witch().fields<WitchControl>().facing = facing;
}

Rig fight_in(const Arena& arena, uint64_t seed = 0) {
  Rig rig(arena.room, {.seed = seed});
  rig.world.set_makes_picture(false);
  put_witch(rig, arena.way_in);
  rig.play();
  return rig;
}

void cast(Rig& rig) {
  rig.press(key::kSpace);
  rig.play(kFramesPerCast - 2);
}

struct Patience {
  int casts = 1000;
  bool is_unhurt = false;
  int spell = 0;  // as counted from 0
};

// She stands on one floor and casts as fast as she can, until she or the boss is gone or her patience ends.
Rig stand_and_cast(const Arena& arena, Vec2 floor, int facing, uint64_t seed, Patience patience = {}) {
  Rig rig = fight_in(arena, seed);
  rig.state().numshoot = patience.spell;
  put_witch(rig, floor, facing);
  for (int casts = 0; casts < patience.casts && rig.has("oPlayer") && rig.has("boss_o"); ++casts) {
    if (patience.is_unhurt) player(rig.witch()).invincible = true;
    cast(rig);
  }
  return rig;
}

// Where her best jumps can take her from a place, in the room as it is.
class Range {
 public:
  Range(const World& world, Vec2 from) : grid_(world), reach_(grid_, {grid_.cell_at(from)}, kFirstJump) {}

  bool touches(const Box& area) const {
    return std::ranges::any_of(grid_.cells_touching(area), [&](int cell) { return reach_.includes(cell); });
  }

  std::vector<Vec2> places_in(const Box& area, bool only_floors = false) const {
    std::vector<Vec2> places;
    for (const int cell : grid_.cells_touching(area)) {
      if (!reach_.includes(cell) || !area.contains(grid_.position_of(cell))) continue;
      if (!only_floors || grid_.has(cell, Footholds::kFloor)) places.push_back(grid_.position_of(cell));
    }
    return places;
  }

 private:
  Footholds grid_;
  Reach reach_;
};

std::vector<Vec2> floors_in(const Arena& arena) {
  return Range(Rig(arena.room).world, arena.way_in).places_in(arena.fought_in, true);
}

// A mover that meets her where she was put would crush her, so she is put nowhere near one.
bool is_clear_of_movers(Rig& rig, Vec2 place) {
  constexpr double kMoversReach = 128;
  const Box her = rig.witch().bbox().moved(place - rig.witch().position()).grown(kMoversReach);
  return std::ranges::none_of(rig.all("oParSolid"), [&](const Instance* solid) {
    return solid->find_fields<PixelMotion>() != nullptr && solid->bbox().overlaps(her);
  });
}

// Unhurt, she turns up here and there near the boss and casts at it, until it has fallen or her patience
// ends.
void hound_boss(Rig& rig, const Arena& arena, const std::vector<Vec2>& places, Random& random) {
  constexpr int kMostCasts = 6000;
  constexpr double kNear = 330;
  put_witch(rig, places.back());
  for (int casts = 0; casts < kMostCasts && rig.has("boss_o"); ++casts) {
    const Vec2 boss = rig.first("boss_o").position();
    Vec2 place = places.back();
    for (int tries = 0; tries < 50 && (distance(place, boss) > kNear || !is_clear_of_movers(rig, place));
         ++tries)
      place = places[random.next() % places.size()];
    if (!is_clear_of_movers(rig, place)) place = rig.witch().position();
    put_witch(rig, place, boss.x < place.x ? -1 : 1);
    player(rig.witch()).invincible = true;
    rig.press(key::kSpace);
    rig.play_until([&] { return rig.has(arena.orb) || !rig.has("oPlayer"); }, kFramesPerCast - 2);
  }
}

class BossRoom : public testing::TestWithParam<Arena> {};

TEST_P(BossRoom, ItsRouteWinsTheSpellForGood) {
  const Rig::Options machine;
  const Lock lock = Lock::named(GetParam().lock);
  Rig rig(GetParam().room, machine);
  ASSERT_FALSE(rig.state().is_open(lock));
  const auto route = playtest::InputScript::load(playtest::route_file(rig.world.room()));
  while (rig.world.frame_count() <= route.last_frame())
    rig.world.frame(route.events_at(rig.world.frame_count() + 1));
  ASSERT_TRUE(rig.has("toselect1"));
  EXPECT_TRUE(Rig(0, machine).state().is_open(lock));
}

TEST_P(BossRoom, EverySpellEndsItWithOneOrbInReachAndAWayOutThatWasShut) {
  constexpr int kSpells = 6;
  constexpr int kFights = 6 * kSpells;
  constexpr int kSettlingFrames = 300;
  const Arena& arena = GetParam();
  Rig before = fight_in(arena);
  const Box exit = before.first("backfromGL").bbox();
  const Range range_before(Rig(arena.room).world, arena.way_in);
  EXPECT_TRUE(arena.is_shut_by_door || !range_before.touches(exit));
  const std::vector<Vec2> places = range_before.places_in(arena.fought_in.grown(-Footholds::kColumnWidth));
  const Vec2 floor = range_before.places_in(arena.fought_in, true).back();

  for (int fight = 0; fight < kFights; ++fight) {
    SCOPED_TRACE("fight " + std::to_string(fight));
    Random random(static_cast<uint64_t>(fight));
    Rig rig = fight_in(arena, random.next());
    rig.state().numshoot = fight % kSpells;
    hound_boss(rig, arena, places, random);
    ASSERT_FALSE(rig.has("boss_o"));
    const bool fell_into_her_hands = rig.state().is_open(Lock::named(arena.lock));

    rig.world.freeze(rig.kind("oPlayer"));
    rig.play(kSettlingFrames);
    ASSERT_EQ(rig.count(arena.orb), fell_into_her_hands ? 0 : 1);
    EXPECT_FALSE(rig.has("boss_guard_door_o"));
    const Range range(rig.world, floor);
    for (const Instance* orb : rig.all(arena.orb))
      EXPECT_TRUE(range.touches(orb->bbox())) << playtest::in_words(orb->position());
    EXPECT_TRUE(range.touches(exit));
  }
}

TEST_P(BossRoom, StandingStillAndCastingDoesNotWinIt) {
  const Arena& arena = GetParam();
  const std::vector<Vec2> floors = floors_in(arena);
  ASSERT_GT(floors.size(), 30);
  for (size_t i = 0; i < floors.size(); ++i) {
    for (const int facing : {-1, 1}) {
      Rig rig = stand_and_cast(arena, floors[i], facing, i);
      EXPECT_TRUE(rig.has("boss_o") || rig.lives() == 0)
          << playtest::in_words(floors[i]) << " facing " << facing;
    }
  }
}

TEST_P(BossRoom, ARetryStartsItAfreshFromTheCheckpointOutside) {
  constexpr Vec2 kRetryButton = {800, 420};
  Rig rig(GetParam().room);
  const Vec2 checkpoint = rig.first("checkpoint_o").position();
  put_witch(rig, checkpoint);
  rig.play(2);
  put_witch(rig, GetParam().way_in);
  rig.play();
  const double full_health = breakable(rig.first("boss_o")).hp;
  breakable(rig.first("boss_o")).hp /= 2;
  rig.lives() = 0;
  rig.play(60);
  rig.tap(kRetryButton);

  EXPECT_EQ(rig.witch().x(), checkpoint.x);
  rig.play(1000);
  EXPECT_EQ(rig.lives(), kFullLives);
  put_witch(rig, GetParam().way_in);
  rig.play();
  ASSERT_EQ(rig.count("boss_o"), 1);
  EXPECT_EQ(breakable(rig.first("boss_o")).hp, full_health);
}

INSTANTIATE_TEST_SUITE_P(Bosses, BossRoom, testing::ValuesIn(kArenas), testing::PrintToStringParamName());

// Else she could lead the reaper over the approach, where his orb might end inside a hill.
TEST(GraveyardArena, CannotBeLeftBackward) {
  Rig rig(kGraveyard.room);
  EXPECT_FALSE(Range(rig.world, kGraveyard.way_in).touches(rig.first("checkpoint_o").bbox()));
}

TEST(SpiderLair, AWitchWhoWaitsIsInTheArenaBeforeTheSpiderSpits) {
  Rig rig = fight_in(kSpiderLair);
  ASSERT_GT(rig.play_until([&] { return rig.has("spiderboss_toground_o"); }), 0);
  EXPECT_TRUE(kSpiderLair.fought_in.contains(rig.witch().position()));
}

// Its thread, its web and its silk line all lie above her first spell cast from the floor, so luck alone
// never wins it for her there: she has to jump.
TEST(SpiderLair, TheFirstSpellCastFromTheFloorNeverReachesIt) {
  constexpr size_t kEveryFewFloors = 3;
  // Its descent, and then each of its stays in the web and its walks along the line, at least once.
  constexpr Patience kTwoRounds = {.casts = 500, .is_unhurt = true};
  const double full_health = breakable(fight_in(kSpiderLair).first("boss_o")).hp;
  const std::vector<Vec2> floors = floors_in(kSpiderLair);
  for (size_t i = 0; i < floors.size(); i += kEveryFewFloors) {
    for (const int facing : {-1, 1}) {
      Rig rig = stand_and_cast(kSpiderLair, floors[i], facing, i, kTwoRounds);
      ASSERT_TRUE(rig.has("boss_o"));
      EXPECT_EQ(breakable(rig.first("boss_o")).hp, full_health)
          << playtest::in_words(floors[i]) << " facing " << facing;
    }
  }
}

// The last fight is fought with every spell. The boss hovers over an island, too close above its floors for
// the rising shots and too far from the others for any, so she has to jump to hurt it.
TEST(FireLake, NoSpellCastFromAFloorEverReachesIt) {
  constexpr size_t kEveryFewFloors = 2;
  constexpr int kSpells = 6;
  const double full_health = breakable(fight_in(kFireLake).first("boss_o")).hp;
  const std::vector<Vec2> floors = floors_in(kFireLake);
  for (int spell = 0; spell < kSpells; ++spell) {
    // Its loop takes under half a second, so this is many rounds of it.
    const Patience rounds = {.casts = 100, .is_unhurt = true, .spell = spell};
    for (size_t i = 0; i < floors.size(); i += kEveryFewFloors) {
      for (const int facing : {-1, 1}) {
        Rig rig = stand_and_cast(kFireLake, floors[i], facing, i, rounds);
        ASSERT_TRUE(rig.has("boss_o"));
        EXPECT_EQ(breakable(rig.first("boss_o")).hp, full_health)
            << "spell " << spell + 1 << " from " << playtest::in_words(floors[i]) << " facing " << facing;
      }
    }
  }
}

TEST(SpiderLair, TheFirstPathOutlastsALongFight) {
  Rig rig = fight_in(kSpiderLair);
  rig.world.freeze(rig.kind("oPlayer"));
  rig.play(2 * 60 * World::kDefaultFrameRate);
  EXPECT_TRUE(rig.first("boss_o").path.path);
  EXPECT_FALSE(rig.has("spiderboss_walk_o2") || rig.has("spiderboss_idle_o2"));
}

TEST(ThroneRoom, TheDoorMissesAWitchWhoRunsOnAndThenBarsTheExit) {
  Rig rig(kThroneRoom.room);
  put_witch(rig, {800, 720});
  rig.hold(key::kRight);
  ASSERT_GT(rig.play_until([&] { return rig.has("boss_guard_door_o"); }), 0);
  rig.play(70);
  EXPECT_EQ(rig.first("boss_guard_door_o").y(), kThroneRoom.fought_in.bottom);

  rig.let_go(key::kRight);
  rig.hold(key::kLeft);
  put_witch(rig, {1120, 512});
  for (int jumps = 0; jumps < 10; ++jumps, rig.play(9)) {
    rig.press(key::kUp);
    ASSERT_GT(rig.witch().x(), rig.first("boss_guard_door_o").x());
  }
}

TEST(ThroneRoom, TheDoorRestartsTheRoomOverAWitchWhoStops) {
  Rig rig = fight_in(kThroneRoom);
  rig.play(60);
  EXPECT_FALSE(rig.has("boss_o"));
  EXPECT_TRUE(rig.has("playerpassingCNTR"));
  EXPECT_EQ(rig.state().trys, 3);
}

TEST(ThroneRoom, TheGuardLeapsAfterHerAndAlwaysLandsOnOneOfTheTwoFloors) {
  constexpr double kGallery = 736;
  const std::vector<Vec2> places =
      Range(Rig(kThroneRoom.room).world, kThroneRoom.way_in).places_in(kThroneRoom.fought_in.grown(-24));
  Rig rig = fight_in(kThroneRoom);
  Random random;
  std::set<double> floors;
  for (int visit = 0; visit < 200; ++visit) {
    const Vec2 place = places[random.next() % places.size()];
    for (int frame = 0; frame < 200; ++frame) {
      put_witch(rig, place);
      player(rig.witch()).invincible = true;
      rig.play();
      const Instance& guard = rig.first("boss_o");
      if (guard.path.path) continue;
      const double floor =
          guard.bbox().bottom < kThroneRoom.fought_in.bottom - 100 ? kGallery : kThroneRoom.fought_in.bottom;
      ASSERT_NEAR(guard.bbox().bottom, floor, 8);
      floors.insert(floor);
    }
  }
  EXPECT_EQ(floors.size(), 2);
}

}  // namespace
}  // namespace thistlewick
