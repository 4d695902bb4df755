#pragma once

namespace eng {
class Object;
}
class CameraManager;

// The board and fight views of the authored board layout, on a scene's
// controller object (both modes play on the same arena).
class BoardCameras {
public:
    static CameraManager& Add(eng::Object& controller);
};
