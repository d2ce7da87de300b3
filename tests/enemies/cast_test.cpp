// Every enemy, with its real sprite, on real ground, beside the real witch.

#include <set>

#include "core/targets.h"
#include "rig.h"

namespace thistlewick {
namespace {

// What comes of landing on it.
enum class Landing { kKillsIt, kWoundsIt, kBouncesAndHurtsHer, kHurtsHer };

// One row of the table below. The defaults describe a plain walker that patrols, has no attack and
// dies when landed on, so a row names only what differs. The tests read their expectations from
// here, and a null name means that there is no such kind.
struct Member {
  const char* kind;
  // True asks for at least four crossings of the middle of its beat in 2000 frames, and false for
  // fewer than four.
  bool patrols = true;
  double hovers = 0;   // how far above the floor the bottom of its box is placed
  double bounces = 0;  // how high
  bool hangs = false;  // on a thread, which is held still
  // The kind it turns into when it notices her. Rows without one are left out of the Attackers
  // tests.
  const char* attack = nullptr;
  // The farthest distance at which it still attacks; from one unit more it must not.
  double sees_from = 0;
  bool turns_to_her = true;    // unless it is drawn facing left, or faces neither way
  bool relents = true;         // or its attack never ends
  const char* shot = nullptr;  // or what it throws
  Landing landing = Landing::kKillsIt;
  int hits = 0;  // of the first spell
  // The kind it becomes when beaten. Null means that it must outlast all the casts made at it.
  const char* death = nullptr;
  // A looping death has no last frame to rest on, so the check for one is skipped.
  bool death_loops = false;
};

// clang-format off
constexpr Member kCast[] = {
    {.kind = "skelet_w_O", .hits = 4, .death = "skel_dies_o"},
    {.kind = "gob_walks_o", .hits = 4, .death = "gob_dies_o", .death_loops = true},
    {.kind = "bine_fly_o", .hovers = 24, .hits = 2, .death = "bine_dead_o"},
    {.kind = "boar_walk_o", .hits = 2, .death = "boar_dead_o"},
    {.kind = "mice_walk_o", .hits = 2, .death = "mice_dead_o"},
    {.kind = "ape_walks_o", .hits = 4, .death = "ape_dies_o"},

    {.kind = "LWraptor1w_o", .attack = "LWraptor1a_o", .sees_from = 224, .hits = 5, .death = "LWraptor1d_o"},
    {.kind = "GYknight_walk_o", .attack = "GYknight_ata_o", .sees_from = 224, .hits = 4, .death = "GYknight_dies_o"},
    {.kind = "GYwere_walk_o", .attack = "GYwere_ata_o", .sees_from = 224, .hits = 4, .death = "GYwere_die_o"},
    {.kind = "beet_walks_o", .attack = "beet_a_o", .sees_from = 280, .hits = 4, .death = "beet_dies_o"},
    {.kind = "caork2_walk_o", .attack = "caork2_dash_o", .sees_from = 224, .hits = 7, .death = "caork2_dead_o"},
    {.kind = "caknight_w_o", .attack = "caknight_a_o", .sees_from = 336, .hits = 7, .death = "caknight_d_o"},
    {.kind = "bigstonedude_O", .attack = "bigstonedude_atack_o", .sees_from = 168, .hits = 3,
     .death = "bigstonedude_dead_O"},
    {.kind = "icegiant_walk_o", .attack = "icegiant_atack_o", .sees_from = 224, .hits = 7, .death = "icegiant_dead_o"},

    {.kind = "nwolf_w_o", .attack = "nwolf_a_o", .sees_from = 336, .hits = 5, .death = "nwolf_d_o"},
    {.kind = "wolf_walk_o", .attack = "wolf_dash_o", .sees_from = 336, .hits = 5, .death = "wolf_dies_o"},
    {.kind = "EDwolf_w_o", .attack = "EDwolf_a_o", .sees_from = 336, .hits = 3, .death = "EDwolf_d_o"},
    {.kind = "ork2_walk_o", .attack = "ork2_dash_o", .sees_from = 336, .hits = 2, .death = "ork2_dead_o"},
    {.kind = "VKdino1W_o", .attack = "VKdino1A_o", .sees_from = 448, .hits = 9, .death = "VKdino1D_o"},
    {.kind = "scorp1_walk_o", .attack = "scorp1_ata_o", .sees_from = 280, .landing = Landing::kHurtsHer, .hits = 5,
     .death = "scorp1_dead_o"},
    {.kind = "bigmama1s_o", .patrols = false, .attack = "bigmama1a_o", .sees_from = 1344,
     .landing = Landing::kHurtsHer},

    {.kind = "calilstono_w_o", .hits = 2, .death = "callilstono_d_o"},
    {.kind = "EDlilstono_w_o", .hits = 2, .death = "EDlilstono_dead_o"},
    {.kind = "lilicestono_walk_o", .hits = 2, .death = "lilicestono_dead_o"},
    {.kind = "lilstoneO", .hits = 2, .death = "lilstonesplatOR"},
    {.kind = "beetkid_w_o", .hits = 1, .death = "beetkid_d_o"},
    {.kind = "GYturtle_w_o", .landing = Landing::kBouncesAndHurtsHer, .hits = 4, .death = "GYturtle_d_o",
     .death_loops = true},
    {.kind = "iceturtle_walk_o", .landing = Landing::kBouncesAndHurtsHer, .hits = 4, .death = "iceturtle_dead_o",
     .death_loops = true},
    {.kind = "spiketurtle_walk_o", .landing = Landing::kBouncesAndHurtsHer, .hits = 4, .death = "spiketurtle_dead_o"},
    {.kind = "EDkaktus_w_o", .landing = Landing::kHurtsHer, .hits = 4, .death = "EDkaktus_d_o"},
    {.kind = "rat_rider_o", .landing = Landing::kWoundsIt, .hits = 11, .death = "rat_rider_dead_o"},

    {.kind = "totem_w_O", .attack = "totem_ata_o", .sees_from = 336, .shot = "totem_shoot_o", .hits = 4,
     .death = "totem_dies_o"},
    {.kind = "LWspitter1w_o", .attack = "LWspitter1a_o", .sees_from = 336, .shot = "totem_shoot_o", .hits = 3,
     .death = "LWspitterd_o"},
    {.kind = "mummy_walk_o", .attack = "mummy_ata_o", .sees_from = 336, .shot = "mummyshot_o", .hits = 4,
     .death = "mummy_dead_o"},
    {.kind = "ghosty_fly_o", .hovers = 24, .attack = "ghosty_shoot_o", .sees_from = 448, .shot = "ghosy_fires_o",
     .hits = 2, .death = "ghostly_dead_o"},

    {.kind = "VKsolo1W_o", .attack = "VKsolo1A_o", .sees_from = 336, .shot = "VKsolo1axe_o", .hits = 4,
     .death = "VKsolo1D_o"},
    {.kind = "caork1_walks_o", .attack = "caork1_ata_o", .sees_from = 336, .shot = "caork1_axe_o", .hits = 2,
     .death = "caork1_die_o"},
    {.kind = "ork1_walk_o", .attack = "ork1_atk_o", .sees_from = 336, .shot = "ork1_axe_o", .hits = 2,
     .death = "ork1_dies_o", .death_loops = true},
    {.kind = "snowape_walk_o", .attack = "snowape_throw_o", .sees_from = 560, .shot = "snowape_ball_o", .hits = 4,
     .death = "snowape_dead_o"},
    {.kind = "snowman_stand_o", .patrols = false, .attack = "snowman_throws_o", .sees_from = 672,
     .shot = "snowman_ball_o", .landing = Landing::kHurtsHer, .hits = 5, .death = "snowman_dead_o"},

    {.kind = "wingnut1w_o", .hovers = 32, .attack = "wingnut1a_o", .sees_from = 285, .relents = false,
     .landing = Landing::kWoundsIt, .hits = 2, .death = "wingnut1d_o"},
    {.kind = "bat3_fly_o", .hovers = 32, .attack = "bat3_ata_o", .sees_from = 181, .relents = false,
     .landing = Landing::kWoundsIt, .hits = 2, .death = "bat3_dies_o"},
    {.kind = "ghost_fly_O", .hovers = 16, .attack = "ghost_ata_o", .sees_from = 448, .turns_to_her = false,
     .relents = false, .landing = Landing::kWoundsIt, .hits = 2, .death = "ghost_dies_o"},
    {.kind = "ghostbat_fly_o", .hovers = 32, .attack = "ghostbat_ata_o", .sees_from = 448, .relents = false,
     .landing = Landing::kWoundsIt, .hits = 2, .death = "ghostbat_dies_o", .death_loops = true},
    {.kind = "orbbat_fly_o", .hovers = 32, .attack = "orbbat_ata_o", .sees_from = 448, .relents = false,
     .landing = Landing::kWoundsIt, .hits = 2, .death = "orbbat_dies_o"},

    {.kind = "spiderhang_purple_o", .patrols = false, .hovers = 16, .hangs = true, .attack = "spider_hang_bshoot_o",
     .sees_from = 672, .turns_to_her = false, .shot = "spiderhang_shoot_o", .landing = Landing::kHurtsHer, .hits = 3,
     .death = "spider_falls_purple_o", .death_loops = true},
    {.kind = "spiderhanf_purple2_o", .patrols = false, .hovers = 16, .hangs = true, .landing = Landing::kHurtsHer,
     .hits = 3, .death = "spider_falls_purple_o", .death_loops = true},

    {.kind = "pumpkin_o", .patrols = false, .bounces = 170, .landing = Landing::kHurtsHer},
    {.kind = "pumpkinRL_o", .patrols = false, .bounces = 170, .landing = Landing::kHurtsHer},
    {.kind = "spider_Walk_o", .hits = 2, .death = "spider_dies_o"},
    {.kind = "hopper_idle_o", .patrols = false, .attack = "hopjump_start_o", .sees_from = 672,
     .landing = Landing::kHurtsHer, .hits = 3, .death = "hopdies_o"},
    {.kind = "cannon_stand_o", .patrols = false, .attack = "cannon_o", .sees_from = 784, .turns_to_her = false,
     .shot = "cannonball_o", .landing = Landing::kHurtsHer, .hits = 4, .death = "obj_breakable_chunk"},
};
// clang-format on

constexpr double kEnemyX = 2000;
// The beat reaches this far to either side, from 1500 to 2500.
constexpr double kHalfBeat = 500;

// Builds the scene for one row and holds the helpers that judge it. A Rig can be copied, and the
// tests use that to play several futures from the same moment.
class Cast : public testing::TestWithParam<Member> {
 protected:
  // It stands in the middle of its beat, with the witch this far to its left or without her.
  static Rig stage(std::optional<double> witch_away) {
    Thing beat = patrol(GetParam().kind, kEnemyX - kHalfBeat, 2 * kHalfBeat);
    // Heights grow downwards, so subtracting lifts it off the floor.
    beat.y -= GetParam().hovers;
    std::vector things = {floor_piece(), beat};
    if (witch_away) things.push_back(witch_at(kEnemyX - *witch_away));
    Rig rig(things);
    // The thread is made at its own place and stopped, so that it neither sinks nor climbs while
    // its height or its hits are measured.
    if (GetParam().hangs) rig.create("faden_o", rig.first(GetParam().kind).position()).path.speed = 0;
    return rig;
  }
  // The null check comes first, so a kind without a death is simply not dead.
  static bool is_dead(const Rig& rig) { return GetParam().death != nullptr && rig.has(GetParam().death); }

  // Where its body is on trial, its shots must neither hit her nor catch her spells.
  static void clear_shots(Rig& rig) {
    if (GetParam().shot != nullptr) rig.world.destroy_all(rig.kind(GetParam().shot));
  }
  // Changes the rig as well as asking about it. Used as the condition of play_until, it sweeps the
  // shots away between steps, so a lost life is put down to the body.
  static bool is_hurt_by_its_body(Rig& rig) {
    clear_shots(rig);
    return rig.lives() < kFullLives;
  }

  // What a run at it comes to, with one full jump after so many frames. Nothing if she never lands on it.
  static std::optional<Landing> jump_at_it(Rig rig, Handle it, int run_up) {
    Instance& enemy = *rig.world.find(it);
    const double hp = breakable(enemy).hp;
    const auto is_hurt = [&] { return is_hurt_by_its_body(rig); };
    // The sound stands for the bounce, and the count is kept for the whole scene, so it has to be
    // 0 when the run begins.
    const auto has_bounced = [&] { return rig.times_played("snd_onenemy") > 0; };
    rig.hold(key::kRight);
    // If she is hurt while still running she has not jumped at all, so this run-up says nothing
    // about landing.
    if (rig.play_until(is_hurt, run_up) >= 0) return std::nullopt;
    rig.hold(key::kUp);
    if (rig.play_until([&] { return is_hurt() || has_bounced(); }, 40) < 0) return std::nullopt;
    // The order matters, as play_until stops at the first hurt or bounce. Hurt alone is a plain
    // hurt, both in the same step is a bounce that hurts, and only after those is the enemy's own
    // fate looked at.
    if (!has_bounced()) return Landing::kHurtsHer;
    if (is_hurt()) return Landing::kBouncesAndHurtsHer;
    if (is_dead(rig)) return Landing::kKillsIt;
    // A bounce that neither killed it nor took health fits none of the outcomes and is not
    // counted.
    return breakable(enemy).hp < hp ? std::optional(Landing::kWoundsIt) : std::nullopt;
  }
};

TEST_P(Cast, KeepsItsHeightAndItsBeatWhileAlone) {
  Rig rig = stage(std::nullopt);
  const Instance& enemy = rig.first(GetParam().kind);
  int crossings = 0;
  for (int frame = 0; frame < 2000; ++frame) {
    const bool was_left = enemy.x() < kEnemyX;
    rig.play();
    const double risen = kFloorY - GetParam().hovers - enemy.bbox().bottom;
    // Clamping leaves a value within the range alone, so the two agree only from 0 up to bounces.
    // With bounces 170 a rise of 170 passes and 171 is off by 1; with none, it has to stay exactly
    // at its height, and sinking by 1 fails too.
    ASSERT_NEAR(risen, std::clamp(risen, 0.0, GetParam().bounces), 1e-9) << "in frame " << frame;
    ASSERT_NEAR(enemy.x(), kEnemyX, kHalfBeat);
    // Counts each change of side between two steps.
    crossings += int{was_left != (enemy.x() < kEnemyX)};
  }
  EXPECT_EQ(crossings >= 4, GetParam().patrols);
}

TEST_P(Cast, HurtsHerWhenSheWalksIntoIt) {
  Rig rig = stage(400);
  rig.hold(key::kRight);
  // It may throw as she comes near, but the condition removes its shots, so only walking into it
  // can cost the life.
  EXPECT_GE(rig.play_until([&] { return is_hurt_by_its_body(rig); }, 300), 0);
  EXPECT_FALSE(is_dead(rig));
}

TEST_P(Cast, TakesAnOrdinaryJumpInItsOwnWay) {
  Rig rig = stage(490);
  const Instance& enemy = rig.first(GetParam().kind);
  // She meets it head on.
  rig.play_until([&] { return enemy.hspeed <= 0 || !rig.has(GetParam().kind); });
  // One that stands still at 2000 meets this at once; a walker coming from the right is caught as
  // it nears the middle.
  rig.play_until([&] { return enemy.x() <= kEnemyX + 100; });
  std::map<Landing, int> take_offs;
  // Each round starts from the same moment and differs only in how many frames she runs before she
  // jumps, from 0 to 119.
  for (int run_up = 0; run_up < 120; ++run_up) {
    if (const auto landing = jump_at_it(rig, enemy.handle(), run_up)) ++take_offs[*landing];
  }
  // Reading a missing outcome from the map adds it with 0, so an outcome that did not occur fails
  // here and passes the checks for 0 below.
  EXPECT_GE(take_offs[GetParam().landing], 4) << "too few frames in which to jump";
  if (GetParam().landing != Landing::kKillsIt) {
    EXPECT_EQ(take_offs[Landing::kKillsIt], 0);
  }
  // Where a landing only hurts, not one take-off may give her a bounce.
  if (GetParam().landing == Landing::kHurtsHer) {
    EXPECT_EQ(take_offs[Landing::kBouncesAndHurtsHer], 0);
  }
}

TEST_P(Cast, FallsToTheRightNumberOfFirstSpells) {
  // More than the 11 hits of the toughest row, so that one that cannot be beaten shows itself by
  // using them all up.
  constexpr int kMostCasts = 15;
  Rig rig = stage(300);
  Instance& enemy = rig.first(GetParam().kind);
  const Vec2 home = enemy.position();
  int casts = 0;
  // The cast that kills is still counted: with hits 4, the fourth ends the inner loop, casts
  // becomes 4 and only then does the outer loop stop.
  for (; casts < kMostCasts && !is_dead(rig); ++casts) {
    rig.hold(key::kSpace);
    // Long enough for an attack to end, in which a shooter bears one hit more.
    for (int frame = 0; frame < 100 && !is_dead(rig); ++frame) {
      // Put back in each step, it stays in the line of her spells however it walks or dashes.
      enemy.move_to(home);
      clear_shots(rig);
      player(rig.witch()).invincible = true;
      rig.play();
      // The key is down for one step only, so each round of up to 100 frames makes a single cast.
      rig.let_go(key::kSpace);
    }
  }
  // A spell that flew past would leave fewer hits than casts and make the count below meaningless.
  EXPECT_EQ(rig.times_played("snd_enemyhit"), casts) << "a spell missed";
  EXPECT_EQ(casts, GetParam().death != nullptr ? GetParam().hits : kMostCasts);
}

// A drawing with a frame more or less than its row holds would twitch for ever, or stand up again.
TEST_P(Cast, ItsDeathEndsOnItsLastFrameOrInNothing) {
  if (GetParam().death == nullptr || GetParam().death_loops) return;
  // Farther than the longest sight in the table, 1344, so it dies from its ordinary form and not
  // out of an attack.
  Rig rig = stage(1800);
  // Kept as a handle because its death may destroy it; a reference would then dangle.
  const Handle it = rig.first(GetParam().kind).handle();
  const Vec2 home = rig.world.find(it)->position();
  breakable(*rig.world.find(it)).hp = 0;
  for (int frame = 0; frame < 120; ++frame, rig.play()) {
    Instance* dead = rig.world.find(it);
    // Gone or invisible is a proper end as well.
    if (dead == nullptr || !dead->visible) return;
    // Held in place, so that nothing it would meet on its way can change how the death plays out.
    dead->move_to(home);
    // The first 90 frames are for the drawing to run through, and the last 30 must all show its
    // final frame. Frames count from 0, so a row of 8 ends on 7.
    if (frame >= 90) {
      ASSERT_EQ(dead->whole_frame(), dead->frame_count() - 1);
    }
  }
}

// A fixture of its own, so that these tests can be given only the rows that have an attack.
class Attackers : public Cast {};

TEST_P(Attackers, NoticeHerFromTheirDistanceAndAttackOnce) {
  const Member& member = GetParam();
  // The pair of distances pins the limit: with sees_from 224 it must ignore her at 225 and attack
  // at 224.
  Rig too_far = stage(member.sees_from + 1);
  too_far.play();
  EXPECT_FALSE(too_far.has(member.attack));

  Rig rig = stage(member.sees_from);
  rig.play(2);
  ASSERT_TRUE(rig.has(member.attack));
  // She stands to its left, so turning to her means being mirrored.
  EXPECT_EQ(rig.first(member.attack).xscale(), member.turns_to_her ? -1 : 1);

  // A shot is seen in many frames but keeps its id, so the size of the set is the number thrown.
  std::set<uint32_t> shots;
  for (int frame = 0; frame < 400; ++frame) {
    rig.play();
    // Once the attack is over she is frozen, or she could set off another from the same spot and
    // add a second shot.
    if (!rig.has(member.attack)) rig.world.freeze(rig.kind("oPlayer"));
    if (member.shot == nullptr) continue;
    for (const Instance* shot : rig.all(member.shot)) shots.insert(shot->handle().id);
  }
  if (member.relents) {
    EXPECT_FALSE(rig.has(member.attack));
  }
  EXPECT_EQ(shots.size(), member.shot != nullptr ? 1U : 0U);
}

TEST_P(Attackers, FinishAnAttackWithHerGoneOrFrozen) {
  Rig attacked = stage(GetParam().sees_from);
  // Tries each of the first 45 steps, so that she vanishes before the attack, at its start and in
  // the middle of it.
  for (int frame = 0; frame < 45; ++frame) {
    attacked.play();
    for (const auto vanish : {&World::destroy_all, &World::freeze}) {
      // Both ways of vanishing start from a copy, so attacked itself goes on undisturbed to the
      // next frame.
      Rig rig = attacked;
      (rig.world.*vanish)(rig.kind("oPlayer"));
      const int frames = rig.play_until([&] { return !rig.has(GetParam().attack); }, 400);
      // Those that do not relent may go on for ever; the rest have to stop within 400 steps.
      EXPECT_TRUE(frames >= 0 || !GetParam().relents);
      // Nothing is checked after this. The steps run its code for a while longer with no witch to
      // be found.
      rig.play(60);
    }
  }
}

// Picked out of the table, so a new row with an attack joins these tests by itself.
std::vector<Member> attackers() {
  std::vector<Member> found;
  std::ranges::copy_if(kCast, std::back_inserter(found),
                       [](const Member& member) { return member.attack != nullptr; });
  return found;
}

// GoogleTest wants names that are unique within a suite and made of letters, digits and
// underscores, so no kind may appear in two rows.
std::string kind_of(const testing::TestParamInfo<Member>& row) { return row.param.kind; }

INSTANTIATE_TEST_SUITE_P(Enemies, Cast, testing::ValuesIn(kCast), kind_of);
INSTANTIATE_TEST_SUITE_P(Enemies, Attackers, testing::ValuesIn(attackers()), kind_of);

}  // namespace
}  // namespace thistlewick
