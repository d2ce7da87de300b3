/*
 * Defines the overlays that interrupt a level and the things that open them. The P key and the
 * button in the corner both create `oPause`, the spellbook, which freezes the rest of the room as
 * it opens. Choosing a spell stores its number in the game state and resumes the room; the way out
 * saves and changes the music once the wipe is taken. The two older pauses do the same over a
 * snapshot of the room.
 */
#include "core/core_names.h"
#include "core/definitions.h"
#include "core/game_state.h"
#include "core/menu_rooms.h"
#include "core/overlay.h"
#include "core/save_file.h"
#include "core/sound_priorities.h"
#include "core/spells.h"
#include "core/targets.h"

namespace thistlewick {
namespace {

constexpr int kPauseKey = 'P';
// A thumb's width each way: the button is drawn 88 px square, and the key reaches a little below it.
constexpr Vec2 kPauseButtonSize = {88, 100};
constexpr Overlay::Picture kBook = {"zauberbuch_s", {256, 64}};
constexpr std::array kSpellCards = {"spell1_s", "spell2_s", "spell3_s", "spell4_s", "spell5_s", "spell6_s"};

enum class Locks { kHonoured, kIgnored };

// Three cards on each page of the book.
std::vector<Overlay::Button> spell_buttons(Locks locks) {
  constexpr int kCardsPerPage = 3;
  std::vector<Overlay::Button> buttons;
  for (int spell = 0; spell < kSpellCount; ++spell) {
    const int page = spell / kCardsPerPage;
    Overlay::Button& button = buttons.emplace_back();
    button.key = key::numpad(spell + 1);
    // Pages lie side by side with their cards stacked. Spell 4, the fifth, is on page 1 in row 1,
    // so its card starts at 312 + 352 = 664 and 128 + 176 = 304, and its key is numpad 5.
    button.area = Box::sized(312 + 352 * page, 128 + 176 * (spell % kCardsPerPage), 294, 97);
    button.sprite = kSpellCards.at(static_cast<size_t>(spell));
    button.action = [spell](World& world, Instance& self) {
      game_state(world).numshoot = spell;
      resume_room(world, self);
    };
    // A button without `is_offered` counts as offered, so the first spell can always be chosen,
    // and with `kIgnored` the others can too.
    if (spell == 0 || locks == Locks::kIgnored) continue;
    button.lock = "spell_lock_s";
    // The first spell has no lock, so the list of locks starts with the second: spell 1 takes
    // entry 0.
    button.is_offered = [lock = Lock::named(kSpellLocks.at(static_cast<size_t>(spell - 1)))](World& world) {
      return game_state(world).is_open(lock);
    };
  }
  return buttons;
}

// The level stays frozen under the wipe.
void save_for_the_map(World& world) {
  savegame_save(world);
  // Silence comes before the map's music, or it would stop that too.
  world.stop_all_sounds();
  start_music(world, core_names(world).map_music, kLowPriority);
}

Handler leave_for(int room) { return leave_by_overlay(room, save_for_the_map); }

void define_spellbook(CatalogueBuilder& builder) {
  Overlay book = {.on_open = pause_room, .pictures = {kBook}, .buttons = spell_buttons(Locks::kHonoured)};
  // Keys 8 and 9 keep clear of 1 to 6, which the spells use.
  book.buttons.push_back({.key = key::numpad(8),
                          .area = Box::sized(64, 512, 128, 128),
                          .sprite = "return_s",
                          .action = leave_for(rooms::epsiodesel),
                          .frame = kToTheEpisodes});
  book.buttons.push_back({key::numpad(9), Box::sized(1088, 512, 128, 128), "nextlevel_s", resume_room});
  // The key that opens the book also closes it.
  define_overlay(builder, "oPause", book).on_key_press(kPauseKey, resume_room);

  const auto open_book = [pause = builder.kind("oPause")](World& world, Instance&) { world.create(pause); };
  builder.define("menu_button_o")
      .on_create([](World& world, Instance& self) {
        // The key's area starts where the button is placed, but the picture below is drawn at a
        // fixed 1168, 16. The level furniture in room_assembly.cpp places the button at that same
        // point, which makes the area reach to 1256, 116; whoever moves one has to move the other.
        world.add_virtual_key(self, Box::sized(self.x(), self.y(), kPauseButtonSize.x, kPauseButtonSize.y),
                              key::kEnter);
      })
      .on_key_press(key::kEnter, open_book)
      .on_draw_gui([sprite = builder.sprite("menu_button_s")](World&, Instance&, Canvas& canvas) {
        canvas.sprite(sprite, 0, {1168, 16});
      });
  builder.define("oControll")
      .on_key_press(kPauseKey, open_book)
      .on_draw_gui([](World& world, Instance&, Canvas& canvas) {
        canvas.text(core_names(world).small_font, "Press P to Pause", {world.view.width() / 2, 70},
                    Align::kCentre);
      });
}

KindBuilder define_snapshot_pause(CatalogueBuilder& builder, const Name& name, const Overlay& overlay) {
  return define_snapshot_overlay(builder, name, overlay).on_key_press(kPauseKey, resume_room);
}

// No level opens these any more; the workshop does.
void define_legacy_pauses(CatalogueBuilder& builder) {
  define_snapshot_pause(
      builder, "oPause_new",
      {.pictures = {{"backtomenu_S", {480, 128}}},
       .buttons = {{key::numpad(0), Box::sized(416, 448, 128, 128), "return_s",
                    leave_for(rooms::level_select)},
                   {key::numpad(1), Box::sized(672, 448, 128, 128), "nextlevel_s", resume_room}}})
      .on_key_press(key::kBack, [](World& world, Instance&) {
        // Unlike the return button, this key leaves the overlay in place while the wipe runs.
        leave_room(world, rooms::level_select, save_for_the_map);
      });

  define_snapshot_pause(builder, "Zauberbuch",
                        {.pictures = {kBook}, .buttons = spell_buttons(Locks::kIgnored)});

  builder.define("spell1")
      .parent("obj_breakable_parent2")
      .sprite("spell1_s")
      .on_create([](World& world, Instance& self) {
        make_breakable(world, self, {.hp = 1000, .fewest_chunks = 84, .most_chunks = 150, .shake = 2});
      })
      .on_tap([](World&, Instance& self) { lose_hit_point(self); });
}

}  // namespace

void define_pauses(CatalogueBuilder& builder) {
  define_spellbook(builder);
  define_legacy_pauses(builder);
}

}  // namespace thistlewick
