/*
 * Projects each player slot of the loaded board through the app's current camera, in slot order,
 * so the result holds only for the camera as it is at the call.
 */
#include "app/BoardSlots.h"

#include "app/GameApp.h"
#include "arena/EnvironmentManager.h"
#include "arena/SpawnPoint.h"
#include "platform/render/Camera.h"

std::vector<eng::Vec2> BoardSlots::ScreenPositions(const GameApp& app) {
    std::vector<eng::Vec2> out;
    const EnvironmentManager* env = EnvironmentManager::instance();
    if (!env) return out;
    const eng::Camera camera = app.CurrentCamera();
    for (const SpawnPoint* p : env->playerGridPositions)
        out.push_back(camera.WorldToScreen(p->object().transform.position() + p->offset).position);
    return out;
}
