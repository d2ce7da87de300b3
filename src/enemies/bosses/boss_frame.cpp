/*
 * Builds the common kinds of a boss fight and draws its health bar. start_boss records the full
 * health once, and later states share the same fields through changes of kind, so the bar can
 * always compare what is left with that first value. A trigger knows nothing of its boss: it calls
 * the function that it was given.
 */
#include "enemies/bosses/boss_frame.h"

#include "core/find_witch.h"
#include "core/hud.h"

namespace thistlewick {
namespace {

struct Names : NameList {
  SpriteId bar = sprite("spr_healthbars");
  SpriteId fill = sprite("boss_health_s");
};

}  // namespace

void start_boss(World& world, Instance& self, const Start& start) {
  start_enemy(world, self, start);
  self.fields<BossFields>().maxhealth = start.hp;
}

void draw_health_bar(World& world, Canvas& canvas, double health, double maxhealth) {
  constexpr Vec2 kPlace = {450, 32};
  constexpr int kBackFrame = 0;
  constexpr int kFillFrame = 1;
  constexpr int kSurroundFrame = 3;
  const auto& names = world.names<Names>();
  // The order makes the layers: the back, the fill on it, and the surround over both.
  canvas.sprite(names.bar, kBackFrame, kPlace);
  draw_custom_healthbar(world, canvas, names.fill, kFillFrame, health, maxhealth, kPlace);
  canvas.sprite(names.bar, kSurroundFrame, kPlace);
}

void draw_own_health_bar(World& world, Instance& self, Canvas& canvas) {
  draw_health_bar(world, canvas, breakable(self).hp, self.fields<BossFields>().maxhealth);
}

KindBuilder define_boss_state(CatalogueBuilder& builder, const Name& name, const Name& sprite,
                              const Name& parent) {
  // The parent's creation step would take the health that the boss brings along from its last state.
  const Handler keep_health = [](World&, Instance&) {};
  // A first state sets its own creation step after this call, and fills in the health there
  // through start_boss.
  return builder.define(name)
      .parent(parent)
      .counts_as("boss_o")
      .sprite(sprite)
      .on_create(keep_health)
      .on_draw_gui(draw_own_health_bar);
}

KindBuilder define_fallen_boss(CatalogueBuilder& builder, const Name& name, const Name& sprite,
                               int last_frame) {
  // Runs at each end of the animation, so with a last_frame of 4 it repeats from frame 4 onward.
  return builder.define(name).sprite(sprite).on_animation_end(
      [last_frame](World&, Instance& self) { self.frame = last_frame; });
}

KindBuilder define_boss_trigger(CatalogueBuilder& builder, const Name& name, const Name& boss_sprite,
                                void (*start_fight)(World&, const Instance&)) {
  return builder.define(name)
      .shows_later(boss_sprite)
      .shows_later("spr_healthbars")
      .shape(kMarkerShape)
      .on_touch("oPlayer", [start_fight](World& world, Instance& self, Instance& witch) {
        // The fight starts first, because the next line takes this trigger away too.
        start_fight(world, witch);
        world.destroy_all(self.kind());
      });
}

void define_boss_platform(CatalogueBuilder& builder, const Name& name, const Name& sprite) {
  builder.define(name).parent("oParJumpThru").sprite(sprite);
}

void stare_at_witch(World& world, Instance& self, double drawn_heading) {
  if (const Instance* witch = find_witch(world)) {
    // When she lies exactly toward drawn_heading the angle comes out as 0, the picture as drawn.
    self.set_angle(direction_of(witch->position() - self.position()) - drawn_heading);
  }
}

void define_boss_frame(CatalogueBuilder& builder) {
  builder.resolve<Names>();
  builder.define("boss_o");
}

}  // namespace thistlewick
