/*
 * Registers the enemies with the catalogue, one family after another. The shared names are
 * resolved first, since strike and the stomp rules look up their sounds through them, and the
 * bosses come last.
 */
#include "enemies/enemies.h"

#include "enemies/bosses/bosses.h"
#include "enemies/enemy_rules.h"

namespace thistlewick {

void define_enemies(CatalogueBuilder& builder) {
  builder.resolve<EnemyNames>();
  define_plain_walkers(builder);
  define_hop_chargers(builder);
  define_lungers(builder);
  define_dashers(builder);
  define_walker_variants(builder);
  define_shooters(builder);
  define_fire_ghost(builder);
  define_throwers(builder);
  define_thrown_objects(builder);
  define_flyers(builder);
  define_hanging_spider(builder);
  define_ice_bat(builder);
  define_pumpkins(builder);
  define_walking_spider(builder);
  define_fish(builder);
  define_hopper(builder);
  define_cannon(builder);
  define_bosses(builder);
}

}  // namespace thistlewick
