#pragma once

namespace eng {

// Opaque stand-ins for the windowing library's objects, so that no header of
// the engine layer names a library type. Only this folder's .cpp files turn
// them back into the real pointers.
struct NativeRenderer;
struct NativeFont;
struct NativeSurface;  // an image in memory that a software renderer draws into

}  // namespace eng
