#include "environment/environment.h"

namespace thistlewick {

void define_environment(CatalogueBuilder& builder) {
  define_drops(builder);
  define_parallax_controllers(builder);
}

}  // namespace thistlewick
