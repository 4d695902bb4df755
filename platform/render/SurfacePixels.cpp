/*
 * Describes an SDL surface's own memory as an image without copying, so the result is usable only
 * while the surface lives.
 */
#include "platform/render/SurfacePixels.h"

#include <SDL.h>

namespace eng {

bool ReachSurfacePixels(NativeSurface* native, PixelImage& image) {
    auto* s = reinterpret_cast<SDL_Surface*>(native);
    if (!s || !s->pixels || SDL_MUSTLOCK(s) || s->pitch % 4 != 0) return false;
    const SDL_PixelFormat* f = s->format;
    if (f->BytesPerPixel != 4 || f->Rmask != 0x00FF0000u || f->Gmask != 0x0000FF00u || f->Bmask != 0x000000FFu) return false;
    if (f->Amask != 0 && f->Amask != 0xFF000000u) return false;
    // SDL counts pitch in bytes, the image in pixels: 2160 becomes 540.
    image = {static_cast<uint32_t*>(s->pixels), s->w, s->h, s->pitch / 4, f->Amask != 0};
    return true;
}

}  // namespace eng
