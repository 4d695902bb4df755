/*
 * Builds an image in memory with a software renderer on it and hands both to CanvasTarget as a
 * Backend. If either cannot be created, the error is logged and an empty Backend is passed on
 * instead.
 */
#include "platform/render/OffscreenTarget.h"

#include <SDL.h>

#include <algorithm>

#include "platform/core/Log.h"

namespace eng {

OffscreenTarget::OffscreenTarget(int width, int height, bool direct) : CanvasTarget(CreateSoftware(width, height, direct)) {}

CanvasTarget::Backend OffscreenTarget::CreateSoftware(int width, int height, bool direct) {
    // Zero or negative sizes become one pixel, so a surface is always asked for with a valid size.
    width = std::clamp(width, 1, 8192);
    height = std::clamp(height, 1, 8192);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        Log::Error(std::string("render: cannot create offscreen image: ") + SDL_GetError());
        return {};
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        Log::Error(std::string("render: cannot create software renderer: ") + SDL_GetError());
        // No Backend owns the surface yet, so it has to be freed here.
        SDL_FreeSurface(surface);
        return {};
    }
    Backend backend;
    backend.renderer = reinterpret_cast<NativeRenderer*>(renderer);
    if (direct) backend.pixels = [surface] { return reinterpret_cast<NativeSurface*>(surface); };
    // The renderer goes first because it draws into the surface.
    backend.release = [renderer, surface] {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    };
    return backend;
}

}  // namespace eng
