/*
 * Registers the boot, main and gauntlet scenes with the engine, each under its own id and name and
 * with a callback that runs its builder.
 */
#include "content/SceneCatalog.h"

#include "content/BootSceneBuilder.h"
#include "content/GauntletSceneBuilder.h"
#include "content/MainSceneBuilder.h"
#include "platform/core/Engine.h"

void SceneCatalog::RegisterAll(eng::Engine& engine) {
    engine.RegisterScene(kBoot, "Boot", [](eng::Scene& s) { BootSceneBuilder::Build(s); });
    engine.RegisterScene(kMain, "MainScene", [](eng::Scene& s) { MainSceneBuilder::Build(s); });
    engine.RegisterScene(kGauntlet, "Gauntlet", [](eng::Scene& s) { GauntletSceneBuilder::Build(s); });
}
