#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "platform/audio/AudioService.h"
#include "platform/core/Engine.h"
#include "platform/device/Device.h"
#include "platform/physics/PhysicsWorld.h"

class GameManager;

// The real engine and physics with the persistent arena and the enemy side's
// survivors (a boot scene) and a minimal main scene: GameManager and the
// scene's enemy objects. A seeded game generator; no interface.
class MainSceneFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60;

    void TearDown() override;
    // Binds the services, registers both scenes and loads the boot scene.
    void SetUpScenes(uint64_t seed);
    // Destroys the enemies the level start placed and frees their slots, so a
    // test can place the enemies it needs.
    void ClearLevelEnemies();
    void Frames(int n);
    GameManager& gm();

    eng::Device device_;
    std::unique_ptr<eng::AudioService> audio_;
    eng::PhysicsWorld physics_;  // declared before the engine: outlives its objects
    eng::Engine engine_;
};
