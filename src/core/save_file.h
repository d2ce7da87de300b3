#pragma once

#include <optional>
#include <string>

#include "core/game_state.h"

// The save file is 85 numbers as text, in base64, followed by a digest, and all of it scrambled.
// That keeps honest players honest and finds damage; it is no secret.
namespace thistlewick {

inline constexpr const char* kSaveFile = "savegame";

// The longest save file that the game writes: 85 numbers of at most 24 characters each
// ("-2.2250738585072014e-308") with a space after each, in base64, then the 32 hexadecimal digits of the
// digest. A longer one is damaged, and is not read any further.
inline constexpr size_t kSavedSlots = 85;
inline constexpr size_t kLongestSavedNumber = 24;
inline constexpr size_t kDigestLength = 32;
inline constexpr size_t kLongestSave = (kSavedSlots * (kLongestSavedNumber + 1) + 2) / 3 * 4 + kDigestLength;

void savegame_save(World& world);
void savegame_load(World& world);
void savegame_clear(World& world);

// The creation code of the first room: the defaults, and the save file over them.
void begin_game(World& world);

std::string string_save_encrypted(std::string_view text);
// Nothing if the digest does not match, or the bytes are longer than any save.
std::optional<std::string> string_load_encrypted(std::string_view bytes);

// Says whether the bytes were a sound save file. If not, the state is as it was.
bool read_savegame(std::string_view bytes, GameState& state);

}  // namespace thistlewick
