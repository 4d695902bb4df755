/*
 * Adds a CameraManager to a scene's controller object and copies the three authored camera views
 * into it from the shipped board layout.
 */
#include "scenes/BoardCameras.h"

#include "content/BoardLayout.h"
#include "foundation/CameraManager.h"
#include "platform/core/Object.h"

CameraManager& BoardCameras::Add(eng::Object& controller) {
    const BoardLayout& layout = BoardLayout::Shipped();
    auto& cameras = controller.AddComponent<CameraManager>();
    cameras.mergeCam = layout.mergeCam;
    cameras.gameCam = layout.gameCam;
    cameras.oldGameCam = layout.oldGameCam;
    return cameras;
}
