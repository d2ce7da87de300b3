// Things that stand about to be shot to pieces. None of them hurts her, blocks her way or holds anything.

#include "core/core_names.h"
#include "core/markers.h"
#include "core/sound_priorities.h"
#include "environment/traps.h"

namespace thistlewick {
namespace {

struct Names : NameList {
  SoundId hit_sound = sound("snd_enemyhit");
};

// One row of the tables below. Creation steps keep a reference to it, so a row must live as long
// as the catalogue that is built from it.
struct Prop {
  const char* name;
  const char* sprite;
  Toughness toughness;
  Grounds rests_on;
};

constexpr Toughness earthenware(double hp) {
  return {.hp = hp, .fewest_chunks = 9, .most_chunks = 13, .color = kOrange};
}

// These break but do not fall by themselves: define_prop sets no speed, and rests_on is left at
// its default.
constexpr Prop kPlainProps[] = {
    {.name = "obj_crate",
     .sprite = "crate_s",
     .toughness = {.hp = 4, .fewest_chunks = 12, .most_chunks = 15, .shake = 2}},
    {.name = "obj_barrel", .sprite = "barrel_s", .toughness = earthenware(3)},
    {.name = "pyvase1_obj", .sprite = "vase_s", .toughness = earthenware(1)},
    {.name = "sarkoclose_obj", .sprite = "sarcophagus_s", .toughness = earthenware(2)},
    {.name = "obj_melon",
     .sprite = "melon_s",
     .toughness = {.fewest_chunks = 40, .most_chunks = 50, .flash = false, .shake = 0}},
};

constexpr Prop kIceBlock = {
    .name = "destructiveICE", .sprite = "loose_ice_s", .toughness = brittle(4, kBlue), .rests_on = {7, 9}};
constexpr Prop kDesertCrate = {
    .name = "desCrate", .sprite = "desert_crate_s", .toughness = brittle(4), .rests_on = {7, 8}};
constexpr Prop kCage = {
    .name = "cage1_o", .sprite = "cage_s", .toughness = brittle(4, kBlue), .rests_on = {7, 9}};
constexpr Prop kSpikeBallCrate = {
    .name = "descrate2spikeballO", .sprite = "big_crate_s", .toughness = brittle(1), .rests_on = {1}};

// Takes the prop by reference and hands that reference to the creation step. Pass one of the
// constants above, never a temporary.
KindBuilder define_prop(CatalogueBuilder& builder, const Prop& prop) {
  constexpr int kPropDepth = 10;
  KindBuilder kind =
      builder.define(prop.name).parent("obj_break_parent_for_object").sprite(prop.sprite).depth(kPropDepth);
  kind.on_create([&prop](World& world, Instance& self) { make_breakable(world, self, prop.toughness); });
  lands_on(builder, kind, prop.rests_on);
  return kind;
}

// Setting the speed anew on every step keeps the fall at a steady 6 without gathering pace. A stop
// lasts only until the next step, so the prop drops again once its support is gone.
KindBuilder define_falling_prop(CatalogueBuilder& builder, const Prop& prop) {
  constexpr double kFallSpeed = 6;
  return define_prop(builder, prop).on_step([](World&, Instance& self) { self.vspeed = kFallSpeed; });
}

// Even the heaviest spell takes only one hit point.
void take_silent_hit(World& world, Instance& self, ShotKind shot) {
  if (is_heavy(shot)) world.create(core_names(world).explosion, self.position());
  // The colour depends on the shot but the damage does not; kH is the one kind whose burst is red
  // whatever colour_of says.
  chip_with_burst(world, self, shot == ShotKind::kH ? kRed : colour_of(shot));
}

void take_hit(World& world, Instance& self, ShotKind shot) {
  world.play_sound(world.names<Names>().hit_sound, kLowPriority);
  take_silent_hit(world, self, shot);
}

// Her touch breaks it at once, however many hits it had left, and does nothing to her.
void shatter(World& world, Instance& self, Instance& /*witch*/) {
  burst_into_debris(world, self);
  world.destroy(self);
}

}  // namespace

// Names is resolved here because take_hit asks the world for it while the game runs.
void define_breakable_props(CatalogueBuilder& builder) {
  builder.resolve<Names>();
  for (const Prop& prop : kPlainProps) define_prop(builder, prop);

  const KindBuilder ice_block = define_falling_prop(builder, kIceBlock).on_touch("oPlayer", shatter);
  // The two letter sets do not overlap, so each listed shot has a single handler: E and F strike
  // without the sound, the others with it.
  on_shots(ice_block, take_hit, "ABCDGH");
  on_shots(ice_block, take_silent_hit, "EF");

  on_shots(define_falling_prop(builder, kDesertCrate).on_touch("oPlayer", shatter), take_hit);
  // Built with define_prop, so it stays where the room puts it instead of falling, and only E and
  // F are given a handler here.
  on_shots(define_prop(builder, kCage), take_silent_hit, "EF");

  // Neither shots nor her touch get a handler here. The spike ball in chasing_traps.cpp counts as
  // both kinds named, so rolling into the crate is what chips it.
  define_falling_prop(builder, kSpikeBallCrate)
      .on_touch(builder.kinds({"crusher_o", "wallbreaker_o"}),
                [](World& world, Instance& self, Instance&) { chip_with_burst(world, self, kRed); });
}

}  // namespace thistlewick
