#pragma once

#include "engine/catalogue_builder.h"
#include "engine/world.h"

namespace thistlewick {

// What happens when the witch touches each.
void take_coin(World& world, Instance& witch, Instance& coin);
void take_heart(World& world, Instance& witch, Instance& heart);
void take_jump_bonus(World& world, Instance& witch, Instance& bonus);

// What comes out of a box: it flies up, and then homes on her.
KindBuilder define_drop(CatalogueBuilder& builder, const Name& name, const Name& sprite);

}  // namespace thistlewick
