/*
 * Declares define_environment and the functions for single groups that it runs. They return
 * nothing and work by adding kinds to the builder passed in. Callers need define_environment
 * alone: it already calls every other function declared here, so calling one separately would
 * define its kinds a second time.
 */
#pragma once

#include "engine/catalogue_builder.h"
#include "engine/world.h"

namespace thistlewick {

void define_environment(CatalogueBuilder& builder);

void define_bump_boxes(CatalogueBuilder& builder);
void define_crumbling_platforms(CatalogueBuilder& builder);
void define_fixtures(CatalogueBuilder& builder);
void define_liquid(CatalogueBuilder& builder);
void define_machine_movers(CatalogueBuilder& builder);
void define_path_movers(CatalogueBuilder& builder);
void define_pools(CatalogueBuilder& builder);
void define_splash(CatalogueBuilder& builder);
void define_drops(CatalogueBuilder& builder);
void define_development_controller(CatalogueBuilder& builder);
void define_grid_rain(CatalogueBuilder& builder);
void define_rain_emitter(CatalogueBuilder& builder);
void define_test_objects(CatalogueBuilder& builder);
void define_trail_demos(CatalogueBuilder& builder);
void define_parallax_controllers(CatalogueBuilder& builder);

}  // namespace thistlewick
