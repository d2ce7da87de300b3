#include "flow/flow.h"

namespace thistlewick {

void define_flow(CatalogueBuilder& builder) {
  builder.define("DorvsAdsCrtl");
  define_music_players(builder);
}

}  // namespace thistlewick
