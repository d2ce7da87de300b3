#pragma once

#include <filesystem>
#include <string>

#include "bake/drawing.h"

namespace thistlewick::bake {

// Renders every sprite of a drawing into the pages "0.png", "1.png", ... of `folder`, and returns their lines
// of the sprite list (see engine/sprite.h), in which the folder is called `listed_as`.
std::string bake_atlas(const Drawing& drawing, const std::filesystem::path& folder,
                       const std::string& listed_as);

}  // namespace thistlewick::bake
