/*
 * Defines the title screen: the play and quit buttons that fly in, the swaying logo, the setting
 * buttons, the social link and the studio mark. A flying button is a kind of its own, outside the
 * group that the logo moves, and joins the group by changing kind when it touches its mark. The
 * setting buttons come in twins that swap kinds whenever the GameState value changes under a tap.
 */
#include "core/game_state.h"
#include "core/menu_rooms.h"
#include "core/sound_priorities.h"
#include "core/transition.h"
#include "flow/flow.h"
#include "flow/navigation.h"
#include "flow/publisher.h"

namespace thistlewick {
namespace {

constexpr double kSwaySpeed = 4;
constexpr double kFlyInSpeed = 6;
constexpr double kMarkSpeed = 3;
constexpr int kMarkPath = 24;

// Looked up through world.names by is_play_button_flying_in, and resolved in define_title_menu.
struct Names : NameList {
  KindId flying_play_button = kind("start2_o");
};

// It arrives with the speed that it had, and keeps it until the sway next turns. The sway never touches a
// vertical speed, so the room must let it fly in level.
void define_fly_in(CatalogueBuilder& builder, const Name& name, const Name& sprite, const Name& mark,
                   const Name& button) {
  builder.define(name)
      .sprite(sprite)
      .on_step([target = builder.kind(mark)](World& world, Instance& self) {
        // The goal is looked up and aimed at anew on each step, because the mark may be moving, as
        // startmark_o does along its path. Without a mark the button keeps its course.
        if (const Instance* goal = world.first(target)) self.head_for(goal->position(), kFlyInSpeed);
      })
      .on_touch(mark, [landed = builder.kind(button)](World& world, Instance& self, Instance&) {
        world.change_kind(self, landed);
      });
}

void define_start_and_exit(CatalogueBuilder& builder) {
  builder.define("startmark_o")
      .sprite("title_mark")
      .invisible()
      .on_create([path = builder.path(kMarkPath)](World& world, Instance& self) {
        world.start_path(self, path, kMarkSpeed, PathEnd::kStop);
      });
  define_fly_in(builder, "start2_o", "title_play", "startmark_o", "start_obj");
  builder.define("start_obj").sprite("title_play").on_tap([](World& world, Instance&) {
    // The sounds stop only when the transition is accepted, so a refused tap leaves the music
    // playing.
    if (room_goto_transition(world, rooms::epsiodesel)) world.stop_all_sounds();
  });

  define_fly_in(builder, "exit2_o", "title_quit", "exitbutton_mark_o", "exit_O");
  builder.define("exit_O").sprite("title_quit").on_tap(quit_game);
}

// Only the logo heeds the turn markers, so the whole group turns with it and keeps its spacing.
void define_swaying_logo(CatalogueBuilder& builder) {
  // The group lists kinds, not instances, and holds both twins of each setting, so a button that
  // has just swapped its look goes on swaying with the rest.
  const auto sway = [group = builder.kinds({"velklogo2", "menuwitchO", "start_obj", "quibdorvlogo_o", "fb_o",
                                            "exit_O", "revoke_o", "low_o", "high_o", "music_on", "music_off",
                                            "normalspeed_o", "turbospeed_o"})](World& world, double speed) {
    for (const KindId kind : group) world.for_each(kind, [speed](Instance& piece) { piece.hspeed = speed; });
  };
  builder.define("velklogo2")
      .sprite("title_logo")
      .on_create([sway](World& world, Instance&) { sway(world, kSwaySpeed); })
      .on_touch("turnrightmark_o", [sway](World& world, Instance&, Instance&) { sway(world, kSwaySpeed); })
      .on_touch("turnleftmark_o", [sway](World& world, Instance&, Instance&) { sway(world, -kSwaySpeed); });
}

// One look of a setting. A tap makes it its twin.
struct Toggle {
  const char* name;
  const char* sprite;
  // A pointer to the member, so that one pair of handlers can serve all three settings.
  double GameState::*setting;
  // Must be 0 or 1, because the twin's value is computed as 1 minus this.
  double shown_at;
  const char* twin;
};

// Twins must name each other, share a setting and differ in shown_at. If not, a tap would lead to
// a look that does not match the stored value.
constexpr Toggle kToggles[] = {
    {"low_o", "title_quality_low", &GameState::lowhigh, 1, "high_o"},
    {"high_o", "title_quality_high", &GameState::lowhigh, 0, "low_o"},
    {"music_on", "title_music_playing", &GameState::music, 1, "music_off"},
    {"music_off", "title_music_silent", &GameState::music, 0, "music_on"},
    {"normalspeed_o", "title_speed_normal", &GameState::normalspeed, 1, "turbospeed_o"},
    {"turbospeed_o", "title_speed_turbo", &GameState::normalspeed, 0, "normalspeed_o"},
};

void follow_music_setting(World& world, SoundId title_music) {
  if (game_state(world).music == 0) world.stop_all_sounds();
  start_music(world, title_music, kLowPriority);
}

void define_toggle(CatalogueBuilder& builder, const Toggle& toggle) {
  const KindId twin = builder.kind(toggle.twin);
  const double other_value = 1 - toggle.shown_at;
  builder.define(toggle.name)
      .sprite(toggle.sprite)
      .on_create([=](World& world, Instance& self) {
        self.animation_speed = 0;
        // Puts right a button placed with the wrong look. With lowhigh at 1, a high_o has 1 as its
        // other value and turns into low_o, whose own other value is 0, so it stays.
        if (game_state(world).*toggle.setting == other_value) world.change_kind(self, twin);
      })
      .on_tap([=, title_music = builder.sound("titelmusik_1")](World& world, Instance& self) {
        game_state(world).*toggle.setting = other_value;
        // Has to follow the write above, because follow_music_setting reads the new value from the
        // game state.
        if (toggle.setting == &GameState::music) follow_music_setting(world, title_music);
        // The twin's create check is not needed here, as the value just stored is the one at which
        // the twin is shown.
        world.change_kind_without_create(self, twin);
      });
}

}  // namespace

// Turns false as soon as the button lands, since it is then a start_obj.
bool is_play_button_flying_in(const World& world) {
  return world.exists(world.names<Names>().flying_play_button);
}

void define_title_menu(CatalogueBuilder& builder) {
  builder.resolve<Names>();
  define_start_and_exit(builder);
  define_swaying_logo(builder);
  for (const Toggle& toggle : kToggles) define_toggle(builder, toggle);
  builder.define("menuwitchO").sprite("title_witch");
  builder.define("quibdorvlogo_o").sprite("title_motto");
  builder.define("fb_o").sprite("title_social").on_tap([](World& world, Instance&) {
    open_web_page(world, publisher(world).social_page);
  });
  builder.define("objVORNStudios")
      .sprite("studio_corner_mark")
      .on_draw([](World& world, Instance& self, Canvas& canvas) {
        // Drawn at the lower right corner of the view, wherever the instance itself stands.
        canvas.sprite(self.sprite(), 0, {world.view.right, world.view.bottom});
      });
}

}  // namespace thistlewick
