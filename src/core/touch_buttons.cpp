#include "core/definitions.h"
#include "engine/catalogue_builder.h"
#include "engine/world.h"

namespace thistlewick {
namespace {

struct TouchButton {
  const char* name;
  Box area;  // reaches past the bottom of the screen, for thumbs that slip
  int key;
  int touch_number;
  const char* sprite;
  Vec2 drawn_at;
};

constexpr TouchButton kButtons[] = {
    {"left_ob", Box::sized(0, 479, 218, 512), key::kLeft, 3, "spr_left", {126, 619}},
    {"right_ob", Box::sized(258, 479, 190, 512), key::kRight, 2, "spr_right", {358, 619}},
    {"fire_ob", Box::sized(853, 479, 190, 512), key::kSpace, 0, "spr_boton_A", {953, 619}},
    {"UP_OB", Box::sized(1057, 479, 220, 512), key::kUp, 1, "spr_boton_B", {1157, 619}},
};

// A touch on the button's own instance holds its key as well. Levels place the buttons at (0, 0), where this
// shape lies outside the room.
constexpr Box kOwnShape = {-64, -64, 0, 0};

}  // namespace

void define_touch_buttons(CatalogueBuilder& builder) {
  for (const TouchButton& button : kButtons) {
    builder.define(button.name)
        .shape(kOwnShape)
        .on_create([&button](World& world, Instance& self) {
          world.add_virtual_key(self, button.area.moved(self.position()), button.key);
        })
        .on_step([&button](World& world, Instance& self) {
          const std::optional<Vec2> touch = world.input.touch(button.touch_number);
          if (touch && kScreen.contains(*touch) && self.contains(world.in_room(*touch))) {
            world.input.press(button.key);
          }
        })
        .on_draw_gui([&button, sprite = builder.sprite(button.sprite)](World&, Instance&, Canvas& canvas) {
          canvas.sprite(sprite, 0, button.drawn_at);
        });
  }
}

}  // namespace thistlewick
