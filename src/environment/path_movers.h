#pragma once

#include "environment/carry_step.h"

namespace thistlewick {

// A path mover traces the shape of its path from wherever it was put.
struct PathMoverFields {
  PathId path;
  double pSpd = 0;      // pixels of path per frame
  bool reverse = true;  // turns at both ends; otherwise it runs once and rests
  double pPos = 0;      // from 0 to 1 along the path
  int pDir = 1;
  bool pMov = true;
};

inline PathMoverFields& path_mover(Instance& self) { return self.fields<PathMoverFields>(); }

// For example {.path = builder.path(31), .pSpd = 6, .reverse = false}.
KindBuilder define_path_mover(CatalogueBuilder& builder, const Name& name, const Name& sprite,
                              const PathMoverFields& journey);

}  // namespace thistlewick
