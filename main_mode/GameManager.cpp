#include "main_mode/GameManager.h"

#include "foundation/EnvironmentManager.h"
#include "foundation/GameServices.h"
#include "platform/device/Device.h"

void GameManager::Awake() {
    GameServices::device().SetTargetFrameRate(kTargetFrameRate);
    // Every level starts from an empty board model; the saved board is
    // restored on top of it.
    if (EnvironmentManager* env = EnvironmentManager::instance()) env->ResetEnvironment();
}
