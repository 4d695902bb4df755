/*
 * Saves RGB pixels as a PNG by writing a temporary file next to the target and renaming it once
 * complete, so a failed save leaves an existing file at `path` untouched. Failures are logged and
 * reported as false.
 */
#include "platform/render/PngFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <system_error>

#include "platform/core/Log.h"

namespace eng {

bool WritePngFile(const std::string& path, int width, int height, const uint8_t* rgb, int pitch) {
    if (width <= 0 || height <= 0 || !rgb || path.empty()) {
        Log::Error("screenshot: nothing to write to '" + path + "'");
        return false;
    }
    // The surface refers to the caller's pixels without copying them, and freeing it leaves them
    // alone. `pitch` is the number of bytes from one row to the next.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgb), width, height, 24, pitch,
                                                              SDL_PIXELFORMAT_RGB24);
    if (!surface) {
        Log::Error(std::string("screenshot: cannot wrap pixels: ") + SDL_GetError());
        return false;
    }
    const std::string temp = path + ".tmp";
    const bool saved = IMG_SavePNG(surface, temp.c_str()) == 0;
    SDL_FreeSurface(surface);
    // Passing an error code keeps the filesystem calls from throwing on failure.
    std::error_code ec;
    if (!saved) {
        Log::Error("screenshot: cannot write '" + temp + "': " + IMG_GetError());
        std::filesystem::remove(temp, ec);
        return false;
    }
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        Log::Error("screenshot: cannot rename '" + temp + "' to '" + path + "': " + ec.message());
        // Reuses `ec`, so the rename's message has to be logged before this.
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

}  // namespace eng
