#pragma once

#include <filesystem>
#include <optional>

#include "app/packs.h"
#include "platform/pack_source.h"

namespace thistlewick {

// Whether the files that a room needs are here, and how far along they are. With no list of packs beside the
// assets, as on the desktop, every file is here.
class Downloads {
 public:
  Downloads() = default;
  Downloads(PackList list, std::unique_ptr<PackSource> source);
  // The list in the assets folder, fetched by the browser.
  static Downloads of(const std::filesystem::path& assets);

  // As a room starts: asks for what it needs, and after that for what it wants next.
  void room_started(int room);
  // From 0 to 1.
  double arrived(int room) const;
  void room_shown(int room);

 private:
  std::optional<PackList> list_;
  std::unique_ptr<PackSource> source_;
};

}  // namespace thistlewick
