#include "core/save_file.h"

// Random bytes never have a good digest, so they are tried as the text inside a sound file as well.
extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
  using namespace thistlewick;
  GameState state;
  read_savegame({data, size}, state);
  read_savegame(string_save_encrypted({data, size}), state);
  return 0;
}
