#include "core/game_state.h"
#include "environment/environment.h"

namespace thistlewick {
namespace {

constexpr int kNormalFrameRate = 47;
constexpr int kTurboFrameRate = 52;

// A layer moves along with the view by its factor: at 0.8 it is far away, and below 0 nearer than the play.
// At 0 the controller leaves it alone.
struct Controller {
  const char* name;
  std::array<double, Layer::kSlots> factors;
  bool heeds_settings = true;
};

constexpr Controller kControllers[] = {
    {"pararain2", {0.8, 0.7, 0.6, 0.5, 0.4, 0.3}},
    {"GYparaO1", {0.8, 0.7, 0.6, 0.5, 0.4, 0.3, 0.2, -0.2}},
    {"OPparaO", {0, 0.8, 0.7, 0.6, 0.5, 0.4, 0.3, 0.2, -0.2}},
    {"OFirepara_o", {0, 0, 0.7, 0.6, 0.5, 0.4, 0.3}},
    {"LWpara_o", {0.8, 0.7, 0.6, 0.5, 0.4, 0.3, 0, -0.2}},
    {"pararoom1", {0.8, 0.7, 0.6, 0.4, -0.2}},
    {"pararoom01", {0.7, 0.7, 0.6, 0.4, -0.2, 0, -0.2}},
    {"paracave1", {0.8, 0.7, 0.6, 0.5, 0.4, 0, -0.2}},
    {"paracas2_new", {0, 0.7, 0.6, 0.4, 0.3, 0, 0, -0.2}},
    {"pararain21", {0.8, 0.7, 0.6, 0.5, 0.2, -0.2}, false},
};

void set_frame_rate(World& world, Instance& /*self*/) {
  world.frame_rate = game_state(world).normalspeed == 1 ? kNormalFrameRate : kTurboFrameRate;
}

void scroll(World& world, Instance& self, const Controller& controller) {
  if (controller.heeds_settings && game_state(world).lowhigh != 0) {
    world.destroy(self);
    return;
  }
  for (size_t slot = 0; slot < controller.factors.size(); ++slot) {
    const double factor = controller.factors[slot];
    if (factor != 0) world.layer_x[slot] = std::round(world.view.left) * factor;
  }
}

}  // namespace

void define_parallax_controllers(CatalogueBuilder& builder) {
  for (const Controller& controller : kControllers) {
    KindBuilder kind = builder.define(controller.name);
    if (controller.heeds_settings) kind.on_create(set_frame_rate);
    // After every step, so that the layers never lag behind a camera that the witch moves in hers.
    kind.on_end_step([&controller](World& world, Instance& self) { scroll(world, self, controller); });
  }
}

}  // namespace thistlewick
