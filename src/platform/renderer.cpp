#include "platform/renderer.h"

#include <SDL_image.h>
#include <malloc.h>

#include <fstream>

#include "engine/file_error.h"
#include "platform/hushed_libraries.h"

namespace thistlewick {
namespace {

SDL_BlendMode mode_of(Blend blend) {
  return std::array{SDL_BLENDMODE_BLEND, SDL_BLENDMODE_ADD, SDL_BLENDMODE_MOD,
                    SDL_BLENDMODE_NONE}[static_cast<size_t>(blend)];
}

// Subtracting a colour is multiplying by its opposite, which every renderer can do.
SDL_Color colour_of(Colour colour, double alpha, Blend blend) {
  if (blend == Blend::kSubtract) colour.bits = ~colour.bits;
  return {colour.red(), colour.green(), colour.blue(),
          static_cast<Uint8>(nearest_int(std::clamp(alpha, 0.0, 1.0) * 255))};
}

SDL_FPoint point_of(Vec2 v) { return {static_cast<float>(v.x), static_cast<float>(v.y)}; }

// Graphics drivers take textures of this many pixels a side, and some of no more. A picture whose header
// claims more is damaged, and would take gigabytes before failing.
constexpr uint32_t kLargestPage = 8192;

// The size that a PNG file's header claims, read before anything is given to it.
void refuse_if_huge(const std::filesystem::path& file) {
  constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";
  constexpr size_t kSizeAt = 16;  // after the signature, and the length and type of the header chunk
  std::array<char, kSizeAt + 8> header{};
  std::ifstream(file, std::ios::binary).read(header.data(), header.size());
  if (!std::string_view(header.data(), header.size()).starts_with(kSignature)) return;
  const auto side = [&](size_t at) {
    uint32_t value = 0;
    for (size_t i = at; i < at + 4; ++i) value = value << 8 | static_cast<uint8_t>(header[i]);
    return value;
  };
  const uint32_t width = side(kSizeAt);
  const uint32_t height = side(kSizeAt + 4);
  if (std::max(width, height) > kLargestPage) {
    throw FileError(file.string(), "claims to be " + std::to_string(width) + " x " + std::to_string(height) +
                                       " pixels, more than any picture of the game");
  }
}

// Without shaders an SDL renderer takes the spare byte of a picture without alpha for its alpha, and would
// draw a sky or a pool as clear as glass. So such a page is given an alpha of its own.
SDL_Texture* load_page(SDL_Renderer* target, const std::filesystem::path& file) {
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> picture(IMG_Load(file.c_str()), SDL_FreeSurface);
  if (picture && picture->format->Amask == 0) {
    picture.reset(SDL_ConvertSurfaceFormat(picture.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  }
  return picture ? SDL_CreateTextureFromSurface(target, picture.get()) : nullptr;
}

}  // namespace

SDL_Rect rect_of(const Box& box) {
  const int left = nearest_int(box.left);
  const int top = nearest_int(box.top);
  return {left, top, nearest_int(box.right) - left, nearest_int(box.bottom) - top};
}

Renderer::Renderer(SDL_Renderer* target, const Catalogue& catalogue, const std::filesystem::path& assets)
    : target_(target), catalogue_(catalogue), art_(assets / "art"), textures_(catalogue.pages().size()) {
  // Left to itself the allocator learns to keep large blocks, and the game grows with every room's textures.
  constexpr int kLargeBlock = 128 * 1024;
  mallopt(M_MMAP_THRESHOLD, kLargeBlock);
}

SDL_Texture* Renderer::texture(uint16_t page) {
  if (!textures_[page]) {
    const std::filesystem::path file = art_ / catalogue_.pages()[page].file;
    refuse_if_huge(file);
    const HushedLibraries hush;
    textures_[page].reset(load_page(target_, file));
    if (!textures_[page]) throw FileError(file.string(), "cannot be read");
    SDL_SetTextureScaleMode(textures_[page].get(), scale_mode_);
    draw_nothing_untextured();
  }
  return textures_[page].get();
}

void Renderer::set_smooth(bool smooth) {
  const SDL_ScaleMode wanted = smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest;
  if (wanted == scale_mode_) return;
  scale_mode_ = wanted;
  for (const auto& texture : textures_) {
    if (texture) SDL_SetTextureScaleMode(texture.get(), scale_mode_);
  }
}

void Renderer::drop_textures() {
  for (auto& texture : textures_) texture.reset();
}

void Renderer::keep_only(const std::vector<bool>& pages) {
  for (size_t page = 0; page < pages.size(); ++page) {
    if (!pages[page]) textures_[page].reset();
  }
  for (size_t page = 0; page < pages.size(); ++page) {
    if (pages[page]) texture(static_cast<uint16_t>(page));
  }
}

// Without shaders SDL believes texturing to be on where loading a texture has switched it off, and would draw
// each picture after it as a white box until something without a texture came. That something is this.
void Renderer::draw_nothing_untextured() {
  constexpr SDL_Vertex kNowhere[3] = {};
  SDL_RenderGeometry(target_, nullptr, kNowhere, 3, nullptr, 0);
}

void Renderer::draw(const DrawList& list) {
  draw_nothing_untextured();
  for (const auto& command : list.commands) {
    if (const auto* sprite = std::get_if<SpriteDraw>(&command)) {
      draw(*sprite);
    } else {
      draw(std::get<TrianglesDraw>(command), list.vertices);
    }
  }
}

void Renderer::draw(const SpriteDraw& sprite) {
  const Look& look = sprite.look;
  SDL_Texture* page = texture(sprite.page);
  const SDL_Color colour = colour_of(look.tint, look.alpha, look.blend);
  SDL_SetTextureColorMod(page, colour.r, colour.g, colour.b);
  SDL_SetTextureAlphaMod(page, colour.a);
  SDL_SetTextureBlendMode(page, mode_of(look.blend));

  const SDL_Rect texels = {nearest_int(sprite.texel.x), nearest_int(sprite.texel.y),
                           nearest_int(sprite.area.width()), nearest_int(sprite.area.height())};
  const Box upright = reach_of(sprite.area, {.position = sprite.at, .scale = look.scale});
  const SDL_FPoint corner = point_of(upright.top_left());
  const SDL_FPoint size = point_of(upright.size());
  const SDL_FRect place = {corner.x, corner.y, size.x, size.y};
  const SDL_FPoint pivot = point_of(sprite.at - upright.top_left());
  const int flip = (look.scale.x < 0 ? SDL_FLIP_HORIZONTAL : 0) | (look.scale.y < 0 ? SDL_FLIP_VERTICAL : 0);
  SDL_RenderCopyExF(target_, page, &texels, &place, -std::fmod(look.angle, 360), &pivot,
                    static_cast<SDL_RendererFlip>(flip));
}

void Renderer::draw(const TrianglesDraw& triangles, const std::vector<Vertex>& vertices) {
  batch_.clear();
  for (const Vertex& vertex : std::span(vertices).subspan(triangles.first, triangles.count)) {
    batch_.push_back(
        {point_of(vertex.at), colour_of(vertex.colour, vertex.alpha, triangles.blend), point_of(vertex.uv)});
  }
  SDL_Texture* page = triangles.page == TrianglesDraw::kUntextured ? nullptr : texture(triangles.page);
  if (page != nullptr) {
    SDL_SetTextureColorMod(page, 255, 255, 255);
    SDL_SetTextureAlphaMod(page, 255);
    SDL_SetTextureBlendMode(page, mode_of(triangles.blend));
  }
  SDL_SetRenderDrawBlendMode(target_, mode_of(triangles.blend));
  SDL_RenderGeometry(target_, page, batch_.data(), static_cast<int>(batch_.size()), nullptr, 0);
}

}  // namespace thistlewick
