#include "app/game.h"
#include "core/room_assembly.h"
#include "engine/file_error.h"

// Whatever the bytes, the reader gives a room or a FileError.
extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
  using namespace thistlewick;
  static const Catalogue catalogue = load_catalogue(find_assets());
  try {
    assemble_room(catalogue, TiledMap::parse({data, size}, "fuzz.tmx"), 0, "fuzz");
  } catch (const FileError&) {
  }
  return 0;
}
