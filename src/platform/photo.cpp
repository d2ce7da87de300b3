/*
 * Draws lists in memory with SDL's software renderer and gathers them in one picture. Each paste
 * draws a list at full size on the easel, shrinks the result and copies it into its place; save
 * writes whatever has been pasted so far as a PNG. The easel is made at the first paste and kept
 * for later ones.
 */
#include "platform/photo.h"

#include <SDL_image.h>

#include "engine/file_error.h"
#include "platform/renderer.h"

namespace thistlewick {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Throws on failure, so callers need not check for null.
Surface make_surface(Vec2 size) {
  Surface surface(SDL_CreateRGBSurfaceWithFormat(0, nearest_int(size.x), nearest_int(size.y), 32,
                                                 SDL_PIXELFORMAT_XRGB8888),
                  SDL_FreeSurface);
  if (!surface) throw std::runtime_error(SDL_GetError());
  return surface;
}

// Lists are drawn at full size on an easel, which keeps its textures from one list to the next.
struct Easel {
  Easel(const Catalogue& catalogue, const std::filesystem::path& assets, Vec2 size)
      : extent(size),
        surface(make_surface(size)),
        target(SDL_CreateSoftwareRenderer(surface.get()), SDL_DestroyRenderer),
        renderer(target.get(), catalogue, assets) {}

  // The order matters: the target draws into the surface and the renderer uses the target, so they
  // are built in this order and destroyed in reverse.
  Vec2 extent;
  Surface surface;
  std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> target;
  Renderer renderer;
};

}  // namespace

struct Photo::Surfaces {
  // Only a reference, so the catalogue must outlive the photo.
  const Catalogue& catalogue;
  std::filesystem::path assets;
  Surface picture;
  std::optional<Easel> easel;
};

Photo::Photo(const Catalogue& catalogue, const std::filesystem::path& assets, Vec2 size)
    : surfaces_(std::make_unique<Surfaces>(Surfaces{catalogue, assets, make_surface(size)})) {}

// Defined here because destroying the unique_ptr needs the whole of Surfaces.
Photo::~Photo() = default;

void Photo::paste(const DrawList& list, Vec2 extent, const Box& place) {
  std::optional<Easel>& easel = surfaces_->easel;
  // Too small in either direction means a new easel: after 1000 x 500, an extent of 800 x 600
  // replaces it, and its textures load again.
  if (!easel || easel->extent.x < extent.x || easel->extent.y < extent.y) {
    easel.emplace(surfaces_->catalogue, surfaces_->assets, extent);
  }
  SDL_SetRenderDrawColor(easel->target.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(easel->target.get());
  easel->renderer.draw(list);
  // SDL may queue its drawing, and the pixels are read straight from the surface next.
  SDL_RenderFlush(easel->target.get());

  // Halving step by step averages every pixel, which one large step would not.
  SDL_Surface* source = easel->surface.get();
  SDL_Rect part = rect_of(Box::between({}, extent));
  Surface halved(nullptr, SDL_FreeSurface);
  // From 1600 wide to a place 300 wide, the steps are 800 and 400, and the last stretch goes from
  // 400 to 300.
  while (part.w > 2 * place.width()) {
    Surface smaller = make_surface({part.w / 2.0, part.h / 2.0});
    SDL_SoftStretchLinear(source, &part, smaller.get(), nullptr);
    // Until here source may still point into the old halved surface, so that is replaced only
    // after the stretch.
    halved = std::move(smaller);
    source = halved.get();
    part = {0, 0, source->w, source->h};
  }
  const SDL_Rect target = rect_of(place);
  SDL_SoftStretchLinear(source, &part, surfaces_->picture.get(), &target);
}

void Photo::save(const std::filesystem::path& png) const {
  const Surface opaque(SDL_ConvertSurfaceFormat(surfaces_->picture.get(), SDL_PIXELFORMAT_RGB24, 0),
                       SDL_FreeSurface);
  if (!opaque || IMG_SavePNG(opaque.get(), png.c_str()) != 0) {
    throw FileError(png.string(), "cannot be written");
  }
}

}  // namespace thistlewick
