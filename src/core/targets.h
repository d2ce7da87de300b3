#pragma once

#include <string_view>

#include "core/sound_priorities.h"
#include "engine/catalogue_builder.h"
#include "engine/world.h"

// Shots do no damage themselves: whatever they can hurt handles them. Most things inherit that from one of
// obj_breakable_parent, obj_spider_par, parent_boss_o, parent_boss_o2, obj_break_parent_for_object and
// break_par_PY_boss; obj_breakable_parent2 gives only the hit flash. The others put it together from these
// pieces.
namespace thistlewick {

struct BreakableFields {
  enum class Type { kVanishes, kBursts, kStays };

  double hp = 1;
  Type type = Type::kBursts;
  int chunks = 0;
  bool flash = true;  // whether the hit flash draws its tinted copy
  Colour color = kRed;
  int shake = 1;
  double alpha = 0;  // of the hit flash: 1 at a hit, fading to 0
};

inline BreakableFields& breakable(Instance& target) { return target.fields<BreakableFields>(); }

// What a target's creation step gives it. The defaults are those of the parents.
struct Toughness {
  double hp = 1;
  int fewest_chunks = 5;
  int most_chunks = 8;
  bool flash = true;
  Colour color = kRed;
  int shake = 1;
};
void make_breakable(World& world, Instance& self, const Toughness& toughness = {});

// One hit point less, and the hit flash begins.
void lose_hit_point(Instance& target);

// spellshotA_o to spellshotH_o.
enum class ShotKind { kA, kB, kC, kD, kE, kF, kG, kH };

struct ShotDamage {
  double ab = 3;
  double cd = 1;
  double ef = 1;
  double g = 1;
  double h = 1;

  double of(ShotKind kind) const;
};

// Gives a kind its own handler for the shot kinds of these letters. The shot is destroyed afterwards.
using ShotHandler = std::function<void(World&, Instance& self, ShotKind)>;
void on_shots(KindBuilder kind, const ShotHandler& handle, std::string_view letters = "ABCDEFGH");

// The usual hit: a heavy shot's explosion, the sound, the burst in the shot's colour and the start of the
// flash.
void show_hit(World& world, Instance& target, ShotKind kind, int sound_priority = kLowPriority);
Colour colour_of(ShotKind kind);
constexpr bool is_heavy(ShotKind kind) { return kind == ShotKind::kA || kind == ShotKind::kB; }

// The drawing of every target.
void draw_with_hit_flash(World& world, Instance& self, Canvas& canvas);

// Throws pieces of its picture about, and leaves it standing.
void burst_into_debris(World& world, Instance& target);
// The break routine: by its type it vanishes, with or without debris.
void break_target(World& world, Instance& target);
void break_if_spent(World& world, Instance& target);

}  // namespace thistlewick
