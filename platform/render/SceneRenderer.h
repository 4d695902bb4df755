#pragma once

namespace eng {

class Engine;
class Camera;
class Painter;

// Draws every active Visual of the loaded scenes through the camera.
class SceneRenderer {
public:
    static void Draw(Engine& engine, const Camera& camera, Painter& painter);
};

}  // namespace eng
