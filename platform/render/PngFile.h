#pragma once
#include <cstdint>
#include <string>

namespace eng {

// Writes 8-bit RGB pixels (rows `pitch` bytes apart) as a PNG file. The file
// is written beside `path` under a temporary name and renamed over it, so a
// reader sees the old file or the whole new one. False (and a logged error)
// on failure.
bool WritePngFile(const std::string& path, int width, int height, const uint8_t* rgb, int pitch);

}  // namespace eng
