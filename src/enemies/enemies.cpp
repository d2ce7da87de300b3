#include "enemies/enemies.h"

#include "enemies/enemy_rules.h"

namespace thistlewick {

void define_enemies(CatalogueBuilder& builder) {
  builder.resolve<EnemyNames>();
  define_plain_walkers(builder);
  define_hop_chargers(builder);
  define_lungers(builder);
  define_dashers(builder);
  define_walker_variants(builder);
}

}  // namespace thistlewick
