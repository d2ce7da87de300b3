#pragma once

#include <optional>
#include <string>

#include "core/game_state.h"

// The save file is 85 numbers as text, in base64, followed by a digest, and all of it scrambled.
// That keeps honest players honest and finds damage; it is no secret.
namespace thistlewick {

inline constexpr const char* kSaveFile = "savegame";

void savegame_save(World& world);
void savegame_load(World& world);
void savegame_clear(World& world);

// The creation code of the first room: the defaults, and the save file over them.
void begin_game(World& world);

std::string string_save_encrypted(std::string_view text);
// Nothing if the digest does not match.
std::optional<std::string> string_load_encrypted(std::string_view bytes);

// Says whether the bytes were a sound save file. If not, the state is as it was.
bool read_savegame(std::string_view bytes, GameState& state);

}  // namespace thistlewick
