/*
 * Keeps the publisher's settings among the world's fields, starting from the configured ones, and
 * opens web pages through the desktop service.
 */
#include "flow/publisher.h"

#include "publisher_settings.h"

namespace thistlewick {
namespace {

struct PublisherOfRun {
  Publisher settings = configured_publisher();
};

}  // namespace

Publisher& publisher(World& world) { return world.fields<PublisherOfRun>().settings; }

void open_web_page(World& world, const std::string& address) {
  if (!address.empty()) world.services.desktop->open_web_page(address);
}

}  // namespace thistlewick
