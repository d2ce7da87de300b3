/*
 * Turns a cast into flying shots and keeps the energy that pays for them. A dispatcher instance
 * looks up the selected spell in the game state, takes its price from guishootchoose and changes
 * into the spell's leading shot, whose creation step launches it and creates its partners. From
 * then on a shot steers itself step by step until its range or a wall ends it. Its parent kind,
 * one of spellshotA_o to spellshotH_o, is what targets react to. The handlers hold references into
 * the spell table, so the table must outlive them.
 */
#include "core/spells.h"

#include <optional>

#include "core/core_names.h"
#include "core/definitions.h"
#include "core/game_state.h"
#include "core/message_pages.h"
#include "core/sound_priorities.h"
#include "core/trail.h"
#include "core/witch.h"

namespace thistlewick {
namespace {

// A greater depth lies further back, so this puts the shots in front of the witch.
constexpr int kShotDepth = kWitchDepth - 5;
constexpr double kHopSpeed = -7;
// For a cast to the right: back the way it came, and upward, since y grows downward.
constexpr Vec2 kOffShield = {-12, -9};

// What differs between a cast to the right and one to the left.
struct Twins {
  const char* right;
  const char* left;

  const char* toward(int facing) const { return facing == 1 ? right : left; }
};

// Speeds and angles are those of a cast to the right.
struct Shot {
  Twins kinds;
  Twins sprites;
  Vec2 speed;
  double angle = 0;
  double spin = 0;
};

struct Spell {
  std::vector<Shot> shots;  // the first creates the others
  Twins hits_as;
  // The straight distance from the start, not the length of the path flown.
  double range = 0;
  bool is_paid = true;
  double gravity = 0;
  bool hops = false;
  bool passes_walls = false;
  bool spins_mirror = true;
  std::optional<Colour> burst;  // without one it ends in an explosion
  int trail_after = 0;          // frames; 0 for no trail
  TrailPair trail;
};

// An entry's place here is the value of numshoot that selects it, so reordering the table changes
// what a selection casts. The names in hits_as settle the damage: the first spell counts as an E
// shot to the right and as an F shot to the left.
const Spell kSpells[kSpellCount] = {
    {.shots = {{.kinds = {"shoot_obj", "shoot_objL"},
                .sprites = {"shootest", "shoottestL"},
                .speed = {14, -3}}},
     .hits_as = {"spellshotE_o", "spellshotF_o"},
     .range = 430,
     .is_paid = false,
     .gravity = 0.8,
     .hops = true,
     .burst = kPurple,
     .trail_after = 7,
     .trail = {.glow = kPurple}},
    {.shots = {{.kinds = {"shoot2_o", "shoot2_oL"}, .sprites = {"shoot2_s", "shoot2L_s"}, .speed = {16, 0}},
               {.kinds = {"shoot2_o2", "shoot2_oL2"},
                .sprites = {"shoot1_s", "shoot1L_s"},
                .speed = {16, -7},
                .angle = 25}},
     .hits_as = {"spellshotE_o", "spellshotF_o"},
     .range = 430,
     .is_paid = false,
     .burst = kPurple},
    {.shots = {{.kinds = {"shoot3_o", "shoot3_oL"}, .sprites = {"shoot3_s", "shoot3L_s"}, .speed = {14, 0}}},
     .hits_as = {"spellshotC_o", "spellshotD_o"},
     .range = 280,
     .passes_walls = true,
     .burst = kBlue,
     .trail_after = 3,
     .trail = {.glow = kBlue, .points = 4, .core_width = 4, .glow_width = 6}},
    {.shots = {{.kinds = {"shoo4_o", "shoot4_oL"},
                .sprites = {"shoot4_s", "shoot4L_s"},
                .speed = {16, 0},
                .spin = 20},
               {.kinds = {"shoot4_o2", "shoot4_oL2"},
                .sprites = {"spell4_s2", "shoot4L_s2"},
                .speed = {16, -5},
                .spin = 20},
               {.kinds = {"shoot4_o3", "shoot4_oL3"},
                .sprites = {"spell4_s2", "shoot4L_s2"},
                .speed = {16, 5},
                .spin = 20}},
     .hits_as = {"spellshotH_o", "spellshotH_o"},
     .range = 380,
     .burst = kPurple},
    {.shots = {{.kinds = {"shoot5_o", "shoot5_oL"},
                .sprites = {"shoot5_s", "shoot5L_s"},
                .speed = {16, 0},
                .spin = -20},
               {.kinds = {"shoot5_o2", "shoot5_oL2"},
                .sprites = {"shoot5_s", "shoot5L_s"},
                .speed = {16, 0},
                .spin = 20}},
     .hits_as = {"spellshotG_o", "spellshotG_o"},
     .range = 380,
     .spins_mirror = false,
     .burst = kOrange},
    {.shots = {{.kinds = {"shoot6_o", "shoot6_oL"},
                .sprites = {"shoot6_s", "shoot6L_s"},
                .speed = {12, -10}}},
     .hits_as = {"spellshotA_o", "spellshotB_o"},
     .range = 550,
     .gravity = 0.8,
     .passes_walls = true,
     .trail_after = 4,
     .trail = {.glow = kRed}},
};

constexpr MessagePage kNewSpellMessage[] = {{"GETspells1_o", "new_spell_s"},
                                            {"GETspells2_o", "new_spell_s2"}};

struct Names : NameList {
  KindId energy = kind("guishootchoose");
  KindId walking_shield = kind("caork2_walk_o");
  KindId leaping_shield = kind("caork2_dash_o");
  SpriteId icons = sprite("guishoot");
  SoundId cast_sound = sound("snd_playershoot");
};

void end_shot(World& world, Instance& self, const Spell& spell) {
  if (spell.burst) {
    world.burst(self.position(), *spell.burst);
  } else {
    world.create(core_names(world).explosion, self.position());
  }
  world.destroy(self);
}

// One step of flight. Later rules win over earlier ones: the push of a shield replaces a hop given
// in the same step.
void fly(World& world, Instance& self, const Spell& spell, int facing) {
  if (approx::greater(distance(self.start_position(), self.position()), spell.range)) {
    end_shot(world, self, spell);
    return;
  }
  const auto& names = world.names<Names>();
  const auto is_in = [&](KindId family) { return world.touching(self, family) != nullptr; };
  // A hop changes the vertical speed alone, so the shot keeps its pace forward and skips along the
  // ground.
  if (spell.hops && (is_in(core_names(world).jump_through) || is_in(core_names(world).solid))) {
    self.vspeed = kHopSpeed;
  }
  if (is_in(names.walking_shield) || is_in(names.leaping_shield)) {
    // A cast to the right is thrown back at (-12, -9), one to the left at (12, -9).
    self.set_velocity({kOffShield.x * facing, kOffShield.y});
  }
  self.gravity = spell.gravity;
}

// Defines the kind of one shot for one facing. Both spell and shot must refer into kSpells: the
// handlers keep the references, and the address of the shot tells whether it leads.
void define_shot(CatalogueBuilder& builder, const Spell& spell, const Shot& shot, int facing) {
  const bool leads = &shot == spell.shots.data();
  std::vector<KindId> partners;
  // The list stays empty for a shot that does not lead. If partners had it too, they would create
  // further shots without end.
  for (size_t i = 1; leads && i < spell.shots.size(); ++i) {
    partners.push_back(builder.kind(spell.shots[i].kinds.toward(facing)));
  }
  // A spin of 20 becomes -20 to the left. The fifth spell opts out: its two shots spin at -20 and
  // 20, so mirroring would merely swap them.
  const double spin = spell.spins_mirror ? shot.spin * facing : shot.spin;

  KindBuilder kind = builder.define(shot.kinds.toward(facing));
  kind.parent(spell.hits_as.toward(facing))
      .sprite(shot.sprites.toward(facing))
      .depth(kShotDepth)
      .on_create([&spell, &shot, facing, leads, partners](World& world, Instance& self) {
        // The vertical speed is not mirrored. The second shot of the second spell flies at (16,
        // -7) to the right and (-16, -7) to the left, with its angle going from 25 to -25.
        self.set_velocity({shot.speed.x * facing, shot.speed.y});
        self.set_angle(shot.angle * facing);
        for (const KindId partner : partners) world.create(partner, self.position());
        // One sound for the whole cast, however many shots it has.
        if (leads) world.play_sound(world.names<Names>().cast_sound, kHighPriority);
        self.set_alarm(0, spell.trail_after);
      })
      .on_alarm(0, [&spell](World& world, Instance& self) { attach_trail_pair(world, self, spell.trail); })
      .on_step([&spell, spin, facing](World& world, Instance& self) {
        self.turn_by(spin);
        fly(world, self, spell, facing);
      });
  // A shot that passes walls gets no wall handler, so its range or a target has to end it.
  if (spell.passes_walls) return;
  kind.on_touch("ground6_o",
                [&spell](World& world, Instance& self, Instance&) { end_shot(world, self, spell); });
}

// The dispatcher becomes the first shot of the selected spell, if she can pay for it.
void define_dispatcher(CatalogueBuilder& builder, const Name& name, int facing) {
  // In the order of kSpells, so that numshoot can index it.
  std::vector<KindId> first_shots;
  for (const Spell& spell : kSpells) first_shots.push_back(builder.kind(spell.shots[0].kinds.toward(facing)));

  builder.define(name).on_create([first_shots](World& world, Instance& self) {
    Instance* source = world.first(world.names<Names>().energy);
    const double selected = game_state(world).numshoot;
    // These checks come before any payment. Without a guishootchoose even the free spells are not
    // cast, and a negative selection must be turned away while it is still a double, before the
    // conversion to size_t.
    if (source == nullptr || selected < 0 || selected >= kSpellCount) return;
    const auto spell = static_cast<size_t>(selected);
    if (kSpells[spell].is_paid) {
      int& power0 = source->fields<SpellEnergy>().power0;
      // Starting from 3, four casts in a row succeed, at 3, 2, 1 and 0. The last leaves -1, which
      // refuses paid spells until a refill.
      if (power0 < 0) return;
      --power0;
    }
    world.change_kind(self, first_shots[spell]);
  });
}

void define_spell_energy(CatalogueBuilder& builder) {
  enum Alarm { kFullRefill, kTick };
  constexpr int kRefillFrames = 15;
  constexpr int kRefilled = 3;
  constexpr Vec2 kIconAt = {1040, 32};

  builder.define("guishootchoose")
      .on_create([](World&, Instance& self) { self.set_alarm(kTick, kRefillFrames); })
      .on_alarm(kTick,
                [](World&, Instance& self) {
                  // An alarm runs out once, so the tick has to set itself again.
                  self.set_alarm(kTick, kRefillFrames);
                  int& power0 = self.fields<SpellEnergy>().power0;
                  // At 3 it still adds one, so ticks stop at 4, which is five casts in hand.
                  if (power0 <= kRefilled) ++power0;
                })
      .on_step([](World&, Instance& self) {
        // While the value stays at 0, every step restarts this countdown. The jump to 3 therefore
        // comes about 15 frames after the value has left 0, whether by a cast or by a tick.
        if (self.fields<SpellEnergy>().power0 == 0) self.set_alarm(kFullRefill, kRefillFrames);
      })
      .on_alarm(kFullRefill, [](World&, Instance& self) { self.fields<SpellEnergy>().power0 = kRefilled; })
      .on_draw_gui([kIconAt](World& world, Instance&, Canvas& canvas) {
        canvas.sprite(world.names<Names>().icons, static_cast<int>(game_state(world).numshoot), kIconAt);
      });
}

}  // namespace

void define_spells(CatalogueBuilder& builder) {
  builder.resolve<Names>();
  // Bare parents for the shots, one for each letter that the targets' handlers can listen for.
  for (const char letter : std::string("ABCDEFGH")) builder.define(std::string("spellshot") + letter + "_o");
  for (const int facing : {1, -1}) {
    for (const Spell& spell : kSpells) {
      for (const Shot& shot : spell.shots) define_shot(builder, spell, shot, facing);
    }
  }
  define_dispatcher(builder, "createshoot_o", 1);
  define_dispatcher(builder, "createshoot_oL", -1);
  define_spell_energy(builder);
  builder.define("shoot5_e").sprite("shoot5explo").depth(kShotDepth).on_animation_end(destroy_self);
  define_message(builder, kNewSpellMessage);
}

}  // namespace thistlewick
