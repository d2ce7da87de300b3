#include "enemies/enemies.h"

#include "enemies/enemy_rules.h"

namespace thistlewick {

void define_enemies(CatalogueBuilder& builder) {
  builder.resolve<EnemyNames>();
  builder.define("caork2_walk_o");
  builder.define("caork2_dash_o");
  define_plain_walkers(builder);
}

}  // namespace thistlewick
