// A message that waits for an answer, shown in the real window.

#include "app/game.h"
#include "app/game_window.h"
#include "rig.h"

namespace thistlewick {
namespace {

void push_key(Uint32 type, SDL_Keycode key) {
  SDL_Event event{};
  event.key = {.type = type, .keysym = {.sym = key}};
  SDL_PushEvent(&event);
}

TEST(WaitingMessage, HoldsTheWorldUntilAnsweredAndLetsGoOfWhatWasHeld) {
  Rig rig{{floor_piece(), witch_at(100)}, {.is_level = true}};
  GameWindow window{*game_catalogue(), find_assets()};
  push_key(SDL_KEYDOWN, SDLK_RIGHT);
  window.play_frame(rig.world);
  const int frames = rig.world.frame_count();

  window.show_message_and_wait("Savegame File is Corrupted!");
  for (int turn = 0; turn < 5; ++turn) window.play_frame(rig.world);
  EXPECT_EQ(rig.world.frame_count(), frames) << "nothing moves while the message waits";

  // She was walking when it came up; the key went up unseen, and another one answers.
  push_key(SDL_KEYUP, SDLK_RIGHT);
  push_key(SDL_KEYDOWN, SDLK_SPACE);
  window.play_frame(rig.world);
  EXPECT_EQ(rig.world.frame_count(), frames);
  window.play_frame(rig.world);
  EXPECT_EQ(rig.world.frame_count(), frames + 1);
  const double x = rig.witch().x();
  for (int turn = 0; turn < 10; ++turn) window.play_frame(rig.world);
  EXPECT_EQ(rig.witch().x(), x) << "she stopped walking";
}

}  // namespace
}  // namespace thistlewick
