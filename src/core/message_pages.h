#pragma once

#include <span>

#include "engine/catalogue_builder.h"
#include "engine/world.h"

namespace thistlewick {

struct MessagePage {
  const char* kind;
  const char* sprite;
};

// A chain of pages. The first holds the witch and the pause button, a tap turns each page into the next, and
// a tap on the last lets them go and removes it. Returns the last page, for a chain that ends otherwise.
KindBuilder define_message(CatalogueBuilder& builder, std::span<const MessagePage> pages);

void release_witch(World& world);

}  // namespace thistlewick
