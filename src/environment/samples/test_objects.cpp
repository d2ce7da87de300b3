// Small things with which to try the view, the pointer and the drawing in the workshop.

#include "environment/samples/test_objects.h"

#include "engine/catalogue_builder.h"
#include "engine/world.h"
#include "environment/environment.h"
#include "environment/traps.h"

namespace thistlewick {
namespace {

constexpr Vec2 kCameraWindow = {640, 480};
constexpr double kPinwheelSpin = 0.5;
constexpr double kPinwheelAlpha = 0.3;
// Lower depths lie in front, so this puts the preview before things such as the rain at -200.
constexpr int kPreviewDepth = -4995959;

// The view stays centred on it.
void pan_with_mouse(World& world, Instance& self) {
  constexpr double kEdge = 48;
  constexpr double kSpeed = 4;
  const Vec2 mouse = world.input.pointer();
  // Gives 4 within 48 pixels of the far edge, -4 within 48 of the near one and 0 between them. For
  // a size of 640, a place of 600 gives 4 and one of 30 gives -4.
  const auto push = [](double place, double size) {
    return kSpeed * (int{place > size - kEdge} - int{place < kEdge});
  };
  const Vec2 wanted = self.position() + Vec2{push(mouse.x, kScreen.width()), push(mouse.y, kScreen.height())};
  world.move_view_to(wanted - kScreen.centre());
  // Reads the view back instead of using wanted, so the two still agree should the view stop short
  // of it.
  self.move_to(world.view.centre());
}

struct SwingFields {
  double timer = 0;  // in radians
};

// Its timer grows by spd, in radians, and it swings amplitude pixels to either side of ox, where it began.
constexpr struct {
  double spd;
  double amplitude;
} kSwing = {.spd = 0.1, .amplitude = 200};

// Works out the place from the start each time, so rounding does not add up to a drift. The cosine
// begins near 1, so the first step puts it about 199 pixels to the right of ox; a full swing takes
// about 63 steps.
void swing(World& /*world*/, Instance& self) {
  const double ox = self.start_position().x;
  double& timer = self.fields<SwingFields>().timer;
  timer += kSwing.spd;
  self.set_x(ox + kSwing.amplitude * std::cos(timer));
}

void draw_touches(World& world, Instance& /*self*/, Canvas& canvas) {
  constexpr int kTouches = 5;
  constexpr double kRadius = 16;
  for (int number = 0; number < kTouches; ++number) {
    // A number without a touch yields nothing and is skipped. Touches need turning into room
    // coordinates before they are drawn.
    if (const auto touch = world.input.touch(number))
      canvas.disc(world.in_room(*touch), kRadius, {.colour = kRed});
  }
}

void define_button(CatalogueBuilder& builder) {
  builder.define("objButton")
      .sprite("test_button_s")
      .on_pointer_press([](World&, Instance& self) { self.fields<TestButton>().bPressed = true; })
      .on_tap([](World&, Instance& self) { self.fields<TestButton>().bPressed = false; })
      .on_draw([](World&, Instance& self, Canvas& canvas) {
        // Reaches a little past the sprite on each side, so that red shows as a rim around it. It
        // has to be painted before the instance, or it would cover it.
        const Box backing = {-2, -2, self.sprite_width() + 1, self.sprite_height() + 1};
        if (self.fields<TestButton>().bPressed)
          canvas.rectangle(backing.moved(self.position()), {.colour = kRed});
        canvas.instance(self);
      });
}

}  // namespace

void define_test_objects(CatalogueBuilder& builder) {
  builder.define("obj_camera")
      .sprite("test_camera_s")
      .on_create([](World& world, Instance&) { world.display.window_size = kCameraWindow; })
      .on_step(pan_with_mouse);

  builder.define("object1")
      .sprite("test_pinwheel_s")
      .on_step(spin(kPinwheelSpin))
      .on_draw([](World&, Instance& self, Canvas& canvas) {
        canvas.instance(self);
        // Set after the drawing, so it takes effect from the second draw on.
        self.alpha = kPinwheelAlpha;
      });

  builder.define("object4")
      .sprite("test_bell_s")
      .on_step(swing)
      .on_key_press('R', [](World& world, Instance&) { world.restart_game(); });

  builder.define("touchtest").on_draw(draw_touches);
  define_button(builder);
  builder.define("preview").sprite("test_preview_s").depth(kPreviewDepth);
  builder.define("objTestCreateLiquid");
}

}  // namespace thistlewick
