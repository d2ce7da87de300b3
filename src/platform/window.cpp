#include "platform/window.h"

#include <utility>

namespace thistlewick {
namespace {

constexpr int kWidth = static_cast<int>(kScreen.width());
constexpr int kHeight = static_cast<int>(kScreen.height());

std::runtime_error no_window(const std::string& reason) {
  return std::runtime_error("cannot open a window: " + reason);
}

template <class T>
T* made(T* thing) {
  if (thing == nullptr) throw no_window(SDL_GetError());
  return thing;
}

}  // namespace

Box letterbox(Vec2 window_size) {
  const double scale = std::min(window_size.x / kScreen.width(), window_size.y / kScreen.height());
  const Vec2 size = {std::ceil(kScreen.width() * scale - approx::kTolerance),
                     std::ceil(kScreen.height() * scale - approx::kTolerance)};
  return Box::sized(std::floor((window_size.x - size.x) / 2), std::floor((window_size.y - size.y) / 2),
                    size.x, size.y);
}

Window::Video::Video() {
#ifndef __EMSCRIPTEN__
  // Left to itself SDL falls back on a driver that shows nothing, and the game would run unseen.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") != nullptr ? "x11,wayland" : "x11");
#endif
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // The game needs none of the shaders that SDL would spend time and memory compiling.
  SDL_SetHint(SDL_HINT_RENDER_OPENGL_SHADERS, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw no_window("there is no display");
}

Window::Video::~Video() { SDL_Quit(); }

#ifdef __EMSCRIPTEN__
// The page sizes the canvas; it is drawn at the display's own pixels, so that it is sharp on a phone.
constexpr Uint32 kWindowFlags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
#else
constexpr Uint32 kWindowFlags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN;
#endif

Window::Window()
    : window_(made(SDL_CreateWindow("Thistlewick", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth,
                                    kHeight, kWindowFlags))),
      target_(made(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_TARGETTEXTURE))) {
  SDL_SetWindowMinimumSize(window_.get(), kWidth / 4, kHeight / 4);
  // The game takes no text, and an input method would keep keys from it.
  SDL_StopTextInput();
}

Renderer Window::make_renderer(const Catalogue& catalogue, const std::filesystem::path& assets) {
  return {target_.get(), catalogue, assets};
}

Vec2 Window::size() const {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window_.get(), &width, &height);
  return {static_cast<double>(width), static_cast<double>(height)};
}

Vec2 Window::pixels() const {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(target_.get(), &width, &height);
  return {static_cast<double>(width), static_cast<double>(height)};
}

void Window::show(Renderer& renderer, const Display& display, std::initializer_list<const DrawList*> lists) {
  if (!std::exchange(has_appeared_, true)) SDL_ShowWindow(window_.get());
  resize_if_asked(display);
  if ((SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED) != 0) return;

  // Tiles that were scaled one by one would show seams, so the picture is drawn at its own size first.
  const Vec2 drawn = pixels();
  const bool is_scaled = drawn != kScreen.size();
  if (is_scaled) SDL_SetRenderTarget(target_.get(), stage());
  clear(kBlack);
  renderer.set_smooth(display.smooth_textures);
  for (const DrawList* list : lists) renderer.draw(*list);
  if (is_scaled) {
    SDL_SetRenderTarget(target_.get(), nullptr);
    clear(display.border);
    const SDL_Rect place = rect_of(letterbox(drawn));
    SDL_RenderCopy(target_.get(), stage(), nullptr, &place);
  }
  SDL_RenderPresent(target_.get());
}

void Window::resize_if_asked(const Display& display) {
  if (std::exchange(size_asked_, display.window_size) == display.window_size || !size_asked_) return;
  SDL_SetWindowSize(window_.get(), nearest_int(size_asked_->x), nearest_int(size_asked_->y));
}

void Window::clear(Colour colour) {
  SDL_SetRenderDrawColor(target_.get(), colour.red(), colour.green(), colour.blue(), SDL_ALPHA_OPAQUE);
  SDL_RenderClear(target_.get());
}

SDL_Texture* Window::stage() {
  if (!stage_) {
    stage_.reset(made(SDL_CreateTexture(target_.get(), SDL_PIXELFORMAT_XRGB8888, SDL_TEXTUREACCESS_TARGET,
                                        kWidth, kHeight)));
    SDL_SetTextureScaleMode(stage_.get(), SDL_ScaleModeLinear);
  }
  return stage_.get();
}

}  // namespace thistlewick
