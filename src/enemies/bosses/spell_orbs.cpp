// A fallen boss leaves an orb, which opens a spell when the witch takes it and then flies away.

#include "core/game_state.h"
#include "core/trail.h"
#include "core/witch.h"
#include "enemies/bosses/bosses.h"

namespace thistlewick {
namespace {

struct Names : NameList {
  KindId message = kind("GETspells1_o");
};

// One spell's orb, which takes two kinds: the one that waits to be taken, and the one that flies
// away.
struct Orb {
  const char* kind;
  const char* flies_away;
  const char* sprite;
  int path;
  const char* lock;
  bool leaves_its_trails = false;  // a new instance flies away in its place
};

// The touch handlers keep references to these entries, so the table must outlive the catalogue.
constexpr Orb kOrbs[] = {
    {.kind = "getspell2_o1",
     .flies_away = "getspell2_o2",
     .sprite = "getspell2_s",
     .path = 47,
     .lock = "spellGVlock"},
    {.kind = "getspell3_o1",
     .flies_away = "getspell3_o2",
     .sprite = "getspell3_s",
     .path = 50,
     .lock = "spellCMlock"},
    {.kind = "getspell4_o1",
     .flies_away = "getspell4_o2",
     .sprite = "getspell4_s",
     .path = 48,
     .lock = "spellKClock"},
    {.kind = "getspell5_o1",
     .flies_away = "getspell5_o2",
     .sprite = "getspell5_s",
     .path = 49,
     .lock = "spellEDlock",
     .leaves_its_trails = true},
    {.kind = "getspell6_o1",
     .flies_away = "getspell6_o2",
     .sprite = "getspell6_s",
     .path = 52,
     .lock = "spellGYlock"},
};

constexpr int kOrbDepth = kWitchDepth + 5;
constexpr Vec2 kScale = {1.5, 1.5};
constexpr double kPathSpeed = 8;
constexpr Vec2 kFlyAwaySpeed = {9, -2};
constexpr int kTrailAlarm = 0;
constexpr int kFramesBeforeTrails = 3;

// Both forms call this as they are created. Without the alarm set here, the handler in define_form
// would not run and the orb would have no trails.
void light_up(Instance& self) {
  self.set_scale(kScale);
  self.set_alarm(kTrailAlarm, kFramesBeforeTrails);
}

// What the two forms share. The builder is handed back so that each can add its own create event.
// The scale is set again in each step, so a change made to it elsewhere does not last.
KindBuilder define_form(CatalogueBuilder& builder, const Name& name, const Name& sprite) {
  return builder.define(name)
      .sprite(sprite)
      .depth(kOrbDepth)
      .on_alarm(kTrailAlarm,
                [](World& world, Instance& self) { attach_trail_pair(world, self, {.glow = kOrange}); })
      .on_step([](World&, Instance& self) { self.set_scale(kScale); });
}

KindId define_fly_away(CatalogueBuilder& builder, const Orb& orb) {
  return define_form(builder, orb.flies_away, orb.sprite)
      .on_create([](World&, Instance& self) {
        light_up(self);
        self.set_velocity(kFlyAwaySpeed);
      })
      .on_outside_room(destroy_self)
      .id();
}

// The path must end first, or it would go on steering the orb against its flying speed. In both
// branches the flying form's create event runs, which sets that speed and lights the orb up again.
void fly_away(World& world, Instance& self, const Orb& orb, KindId flying) {
  self.end_path();
  if (orb.leaves_its_trails) {
    world.destroy(self);
    world.create(flying, self.position());
  } else {
    world.change_kind(self, flying);
  }
}

}  // namespace

void define_spell_orbs(CatalogueBuilder& builder) {
  builder.resolve<Names>();
  for (const Orb& orb : kOrbs) {
    // The flying form is defined first, because the touch handler below needs its id.
    const KindId flying = define_fly_away(builder, orb);
    define_form(builder, orb.kind, orb.sprite)
        .on_create([path = builder.path(orb.path)](World& world, Instance& self) {
          light_up(self);
          // At the end of its path the orb stops and waits there to be taken.
          world.start_path(self, path, kPathSpeed, PathEnd::kStop);
        })
        .on_touch("oPlayer", [&orb, flying, lock = Lock::named(orb.lock)](World& world, Instance& self,
                                                                          Instance& witch) {
          world.create(world.names<Names>().message, witch.position());
          game_state(world).open(lock);
          // Comes last, since it replaces or destroys the orb. The flying form has no touch
          // handler, so the spell is opened and announced once.
          fly_away(world, self, orb, flying);
        });
  }
}

}  // namespace thistlewick
