/*
 * Decodes picture files into premultiplied RGBA pixels and hands them to GL on demand. `setSmooth`
 * and `write` change only memory and set `stale_`; the next `bind` does the upload, so they need
 * no current context. `bind` also makes a new GL texture when the context number has changed. A
 * texture with a file frees its pixels after the upload and decodes the file again for the next
 * one.
 */
#include "engine/render/Texture.h"

#include <GLES2/gl2.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/render/Window.h"

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Atomic because pictures are decoded on the worker thread as well as on the main one.
// `liveTextures` is a plain int, so textures must be made and destroyed on one thread.
std::atomic<int> decoded{0};
int liveTextures = 0;

bool hasNoAlpha(const Bitmap& bitmap) {
    return std::all_of(bitmap.pixels.begin(), bitmap.pixels.end(),
                       [](Color pixel) { return pixel.a == 255; });
}

}  // namespace

std::optional<Bitmap> Bitmap::decode(const std::string& file) {
    // A static local is initialised once even when several threads arrive together.
    [[maybe_unused]] static const int formats = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    const auto path = files::resolve(file);
    const Surface loaded(path ? IMG_Load(path->c_str()) : nullptr, SDL_FreeSurface);
    const Surface rgba(loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                       SDL_FreeSurface);
    if (!rgba) {
        logging::contentFault(fmt::format("{}: {}", file, path ? IMG_GetError() : "no such picture"));
        return std::nullopt;
    }
    ++decoded;
    // The rows are packed without padding, whatever the pitch of the SDL surface, so that pixel
    // (x, y) is at y * width + x.
    Bitmap bitmap{rgba->w, rgba->h, std::vector<Color>(static_cast<size_t>(rgba->w) * rgba->h)};
    // SDL multiplies only ARGB pixels, but it is enough that alpha is their last byte, as it is in ours.
    SDL_PremultiplyAlpha(rgba->w, rgba->h, SDL_PIXELFORMAT_ARGB8888, rgba->pixels, rgba->pitch,
                         SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(), rgba->w * sizeof(Color));
    return bitmap;
}

int Bitmap::decodeCount() {
    return decoded;
}

bool Bitmap::savePng(const std::string& path) const {
    // The surface borrows the pixels and does not copy them; freeing it leaves them to the bitmap.
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(pixels.data()), width, height, 32,
                                           width * sizeof(Color), SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

// Opacity is read from `bitmap_`, as the parameter has been moved from by then; this relies on
// `bitmap_` being declared before `opaque_`. It is settled here because the pixels may be gone
// after the upload.
Texture::Texture(Bitmap bitmap, std::string file)
    : bitmap_(std::move(bitmap)), file_(std::move(file)), opaque_(hasNoAlpha(bitmap_)) {
    ++liveTextures;
}

Texture::~Texture() {
    --liveTextures;
    // An id from an earlier context died with it, and the same number may now belong to another
    // texture.
    if (id_ != 0 && context_ == Window::contextNumber()) glDeleteTextures(1, &id_);
}

int Texture::liveCount() {
    return liveTextures;
}

void Texture::setSmooth(bool smooth) {
    smooth_ = smooth;
    stale_ = true;
}

// `part` must lie wholly inside the bitmap, as nothing is clipped. In a bitmap 10 wide, a 2 by 2
// part written at x = 3, y = 1 fills the pixels from 13 and from 23.
void Texture::write(int x, int y, const Bitmap& part) {
    for (int row = 0; row < part.height; ++row) {
        std::copy_n(&part.pixels[static_cast<size_t>(row) * part.width], part.width,
                    &bitmap_.pixels[static_cast<size_t>(y + row) * bitmap_.width + x]);
    }
    stale_ = true;
}

void Texture::bind() {
    if (context_ != Window::contextNumber()) {
        context_ = Window::contextNumber();
        glGenTextures(1, &id_);
        stale_ = true;
    }
    glBindTexture(GL_TEXTURE_2D, id_);
    // The upload acts on the bound texture, so it follows `glBindTexture`. The flag is cleared
    // first: a file that can no longer be read is not tried again at every bind.
    if (std::exchange(stale_, false)) upload();
}

void Texture::upload() {
    if (bitmap_.pixels.empty()) {
        auto again = Bitmap::decode(file_);
        if (!again) return;
        bitmap_ = std::move(*again);
    }
    const GLint filter = smooth_ ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    // OpenGL ES 2 samples a texture whose sides are not powers of two only with clamped edges and
    // without mipmaps; otherwise it comes out black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, bitmap_.width, bitmap_.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap_.pixels.data());
    // Assigning a new vector gives the memory back, where `clear` would keep the capacity. Width
    // and height stay, so `getSize` still answers.
    if (!file_.empty()) bitmap_.pixels = std::vector<Color>();
}

}  // namespace engine
