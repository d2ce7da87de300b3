#pragma once

#include <string>

#include "engine/world.h"

namespace thistlewick {

// What a publisher sets in cmake/settings.cmake. Any of it may be empty.
struct Publisher {
  std::string application_id;
  std::string publisher_id;
  std::string interstitial_id;
  std::string rewarded_video_id;
  std::string banner_id;
  std::string privacy_page;
  std::string social_page;
  std::string rating_page;
};

// Belongs to the run, so that a test can play another publisher's build.
Publisher& publisher(World& world);

// An empty address opens nothing.
void open_web_page(World& world, const std::string& address);

}  // namespace thistlewick
