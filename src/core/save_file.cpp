/*
 * Keeps the player's progress in a file and brings it back. Saving writes the fields that
 * `record_of` lists as numbers in a text, encodes it in base64, appends a digest and scrambles the
 * whole; loading undoes these steps in reverse and turns down a text whose digest does not match.
 * Both ways walk the same list, so its order is the format of the file. Loading also notes whether
 * the file could be read at all, and saving and clearing heed that.
 */
#include "core/save_file.h"

#include "core/encodings.h"
#include "engine/file_error.h"
#include "engine/text_lines.h"

namespace thistlewick {
namespace {

constexpr uint32_t kScramblingKey = THISTLEWICK_SAVE_KEY;

// A file that could not be read may still hold someone's progress, so this run leaves it alone.
struct SaveFileAccess {
  bool is_unreadable = false;
};

// The field of each slot of the file; null for a reserved one.
using SavegameRecord = std::vector<double*>;

SavegameRecord record_of(GameState& state) {
  SavegameRecord slots;
  const auto add_locks = [&](const char* first, const char* last) {
    // Takes in both ends, so the order of the locks in the game state is part of the format too.
    for (size_t i = Lock::named(first).index, end = Lock::named(last).index; i <= end; ++i) {
      slots.push_back(&state.locks.at(i));
    }
  };
  slots.push_back(&state.gold);
  add_locks("lockGL2", "lockGYboss");
  slots.insert(slots.end(), {&state.trys, nullptr});
  add_locks("spellGVlock", "spellGYlock");
  slots.insert(slots.end(), {nullptr, nullptr});
  for (const char* name : {"lockLW2", "lockLW3", "lowhigh", "lockLW4", "rateme", "lockLW5", "normalspeed",
                           "lockLW6", "ads", "lockLW7", "optin"}) {
    slots.push_back(state.field(name));
  }
  // Slots are known by position alone, and one put in between would shift all that follow. At the
  // end a new one does no harm: a shorter file just leaves its field as it was.
  add_locks("lockOP2", "lockFire5");
  return slots;
}

std::string scrambled(std::string_view text) {
  std::string bytes(text);
  for (size_t i = 0; i < bytes.size(); ++i) {
    // The shift goes 16, 8, 0 and round again, so three bytes of the key take turns. As this is an
    // exclusive or, a second pass restores the text.
    bytes[i] = static_cast<char>(static_cast<uint8_t>(bytes[i]) ^ (kScramblingKey >> (16 - i % 3 * 8)));
  }
  return bytes;
}

// Of the text taken as 16-bit characters, low byte first.
std::string digest_of(std::string_view text) {
  std::string wide;
  for (const char character : text) wide += {character, '\0'};
  return md5_hex(wide);
}

}  // namespace

std::string string_save_encrypted(std::string_view text) {
  const std::string encoded = base64_encode(text);
  return scrambled(encoded + digest_of(encoded));
}

std::optional<std::string> string_load_encrypted(std::string_view bytes) {
  // A text shorter than the digest would make the subtraction below wrap around.
  if (bytes.size() < kDigestLength || bytes.size() > kLongestSave) return std::nullopt;
  const std::string text = scrambled(bytes);
  const std::string encoded = text.substr(0, text.size() - kDigestLength);
  if (!text.ends_with(digest_of(encoded))) return std::nullopt;
  return base64_decode(encoded);
}

bool read_savegame(std::string_view bytes, GameState& state) {
  const std::optional<std::string> text = string_load_encrypted(bytes);
  if (!text) return false;
  std::vector<double> values;
  for (const std::string_view word : split_words(*text)) {
    const std::optional<double> value = parse_number(word);
    if (!value) return false;
    values.push_back(*value);
  }
  // Only reached when every word is a number, so a file that is turned down has changed nothing in
  // `state`.
  const SavegameRecord slots = record_of(state);
  for (size_t i = 0; i < std::min(values.size(), slots.size()); ++i) {
    if (slots[i] != nullptr) *slots[i] = values[i];
  }
  return true;
}

void savegame_save(World& world) {
  if (world.fields<SaveFileAccess>().is_unreadable) return;
  std::ostringstream text;
  // Enough digits for each double to be read back exactly.
  text.precision(std::numeric_limits<double>::max_digits10);
  // A reserved slot is written as 1 to keep its place, and is skipped on reading.
  for (const double* slot : record_of(game_state(world))) text << (slot != nullptr ? *slot : 1) << ' ';
  world.services.storage->replace(kSaveFile, string_save_encrypted(text.str()));
}

void savegame_load(World& world) {
  using Result = Storage::Reading::Result;
  // One byte more than allowed, so that a file that is too long shows itself by its size.
  const Storage::Reading file = world.services.storage->read(kSaveFile, kLongestSave + 1);
  // Looked at again at every start, so that a file mended in the meantime is saved to after a restart.
  world.fields<SaveFileAccess>().is_unreadable = file.result == Result::kUnreadable;
  if (file.result != Result::kRead || read_savegame(file.bytes, game_state(world))) return;
  world.services.desktop->show_message_and_wait("Savegame File is Corrupted!");
  savegame_clear(world);
}

void savegame_clear(World& world) {
  if (!world.fields<SaveFileAccess>().is_unreadable) world.services.storage->remove(kSaveFile);
}

void begin_game(World& world) {
  world.display.border = kBlack;
  world.display.smooth_textures = false;
  // Resets only the `StartingState` part of the game state. This must come before loading, which
  // overwrites just the fields that the file holds.
  static_cast<StartingState&>(game_state(world)) = {};
  counters(world).lives = kFullLives;
  savegame_load(world);
}

}  // namespace thistlewick
