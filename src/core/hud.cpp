/*
 * Draws the bar, hearts, coins, tries and gold on the GUI layer, and the falling curtain. The
 * drawing handlers read the counters and the game state afresh and keep no copies, so a change
 * shows at the next draw. Visibility is settled apart from drawing, by handlers that look at the
 * current room. One kind also carries a rule of play, the exchange of coins for a try.
 */
#include "core/hud.h"

#include <cstdio>

#include "core/core_names.h"
#include "core/definitions.h"
#include "core/game_state.h"
#include "core/menu_rooms.h"
#include "engine/ranges.h"

namespace thistlewick {
namespace {

constexpr Vec2 kBarAt = {30, 18};
constexpr int kCoinsPerTry = 200;

struct Names : NameList {
  SpriteId bar = sprite("scorebar");
  SpriteId heart = sprite("lives_sprite");
  SpriteId coin = sprite("guicoin_s");
  SpriteId hat = sprite("trys_s");
  SpriteId curtain = sprite("curtainfall_s");
};

void draw_count(const World& world, Canvas& canvas, double count, Vec2 at, Align align = Align::kLeft) {
  std::array<char, 32> digits{};
  // Prints a whole double without a decimal point, 200 as "200". Nine significant digits with sign
  // and exponent stay well under 32 characters, so the length never runs past the array.
  const int length = std::snprintf(digits.data(), digits.size(), "%.9g", count);
  canvas.text(core_names(world).counter_font, {digits.data(), static_cast<size_t>(length)}, at, align);
}

void draw_bar(World& world, Instance& /*self*/, Canvas& canvas) {
  canvas.sprite(world.names<Names>().bar, 0, kBarAt);
}

void draw_lives(World& world, Instance& self, Canvas& canvas) {
  draw_bar(world, self, canvas);
  const SpriteId heart = world.names<Names>().heart;
  for (int life = 0; life < counters(world).lives; ++life) {
    // The hearts sit side by side, each one sprite width further right: at a width of 40 they
    // start at 186, 226 and 266 from the instance. With no lives nothing is drawn.
    canvas.sprite(heart, 0, self.position() + Vec2{186 + life * world.catalogue().sprite(heart).width(), 32});
  }
}

void draw_score(World& world, Instance& /*self*/, Canvas& canvas) {
  draw_count(world, canvas, counters(world).score, {152, 104});
  canvas.sprite(world.names<Names>().coin, 0, {86, 128});
}

void draw_score_in_words(World& world, Instance& self, Canvas& canvas) {
  canvas.text(core_names(world).small_font, "Coins:" + std::to_string(counters(world).score),
              self.position() + Vec2{42, 26});
}

void draw_tries(World& world, Instance& /*self*/, Canvas& canvas) {
  draw_count(world, canvas, game_state(world).trys, {152, 43}, Align::kCentre);
  canvas.sprite(world.names<Names>().hat, 0, {86, 64});
}

void draw_gold(World& world, Instance& /*self*/, Canvas& canvas) {
  draw_count(world, canvas, game_state(world).gold, {622, 11});
  canvas.sprite(world.names<Names>().coin, 0, {554, 32});
}

void turn_coins_into_a_try(World& world, Instance& /*self*/) {
  if (counters(world).score < kCoinsPerTry) return;
  ++game_state(world).trys;
  // Set to 0 and not lowered by 200, so one exchange gives one try however high the score stood.
  counters(world).score = 0;
}

// Visible in every room that is not a menu, and in the menus listed; an empty list hides it in all
// menus. The list is captured by copy because the callers pass temporaries that are gone when the
// handler runs.
Handler hide_in_menus_but(const std::vector<int>& shown_in) {
  return [shown_in](World& world, Instance& self) {
    const int room = world.room().number;
    self.visible = !rooms::is_menu(room) || ranges::count(shown_in, room) > 0;
  };
}

void define_curtain(CatalogueBuilder& builder) {
  struct CurtainFields {
    double height = 100;
  };
  constexpr double kFullHeight = 750;
  constexpr double kFallPerFrame = 10;

  builder.define("curtainfall_o")
      .on_create([](World&, Instance& self) {
        self.vspeed = 5;
        self.set_scale({70, 70});
      })
      .on_step([](World&, Instance& self) {
        double& height = self.fields<CurtainFields>().height;
        // The exact comparison holds because 100 plus 65 steps of 10 is precisely 750. Start, step
        // and full height must keep fitting together, or the curtain would grow past its limit
        // without end.
        if (height != kFullHeight) height += kFallPerFrame;
      })
      .on_draw_gui([](World& world, Instance& self, Canvas& canvas) {
        canvas.sprite_stretched(world.names<Names>().curtain, 0,
                                {0, 0, kScreen.width(), self.fields<CurtainFields>().height});
      });
}

}  // namespace

void draw_custom_healthbar(const World& world, Canvas& canvas, SpriteId bar, int frame, double value,
                           double maximum, Vec2 at) {
  const Vec2 size = world.catalogue().sprite(bar).frame.size();
  // A maximum of 0 gives an empty bar and avoids the division. A value of 30 out of 120 shows a
  // quarter, 50 pixels of a bar 200 wide; values beyond either end show it empty or full.
  const double share = maximum > 0 ? std::clamp(value / maximum, 0.0, 1.0) : 0;
  canvas.sprite_part(bar, frame, {0, 0, size.x * share, size.y}, at);
}

void define_hud(CatalogueBuilder& builder) {
  using namespace rooms;
  builder.resolve<Names>();
  builder.define("draw_lives_obj").on_step(hide_in_menus_but({})).on_draw_gui(draw_lives);
  builder.define("score123").on_step(hide_in_menus_but({})).on_draw_gui(draw_score);
  // Settled once at creation, while score123 and scorebarO1 decide anew at each step.
  builder.define("scorebarO").on_create(hide_in_menus_but({})).on_draw_gui(draw_bar);
  builder.define("scorebarO1")
      .on_step(hide_in_menus_but({SelLW1, level_select_OP, level_select_desert2, level_select_Fire}))
      .on_draw_gui(draw_bar);
  builder.define("score123_new")
      .on_step(hide_in_menus_but({epsiodesel, SelLW1, level_select_OP, level_select_desert2}))
      .on_draw_gui(draw_score_in_words);
  builder.define("oTrys").on_step(turn_coins_into_a_try).on_draw_gui(draw_tries);
  builder.define("globalcoins").on_draw_gui(draw_gold);
  define_curtain(builder);
}

}  // namespace thistlewick
