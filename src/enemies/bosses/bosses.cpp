/*
 * Registers the kinds for boss fights: the shared frame first, then the orbs and each group of
 * bosses.
 */
#include "enemies/bosses/bosses.h"

#include "enemies/bosses/boss_frame.h"

namespace thistlewick {

void define_bosses(CatalogueBuilder& builder) {
  define_boss_frame(builder);
  define_spell_orbs(builder);
  define_spider_boss(builder);
  define_castle_guard(builder);
  define_mountain_boss(builder);
  define_pyramid_boss(builder);
  define_flying_bosses(builder);
}

}  // namespace thistlewick
