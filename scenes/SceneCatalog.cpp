/*
 * Gives the engine an index, a name and a build callback for each scene; the callbacks capture
 * nothing and just forward the scene to its builder.
 */
#include "scenes/SceneCatalog.h"

#include "scenes/BootSceneBuilder.h"
#include "scenes/GauntletSceneBuilder.h"
#include "scenes/MainSceneBuilder.h"
#include "platform/core/Engine.h"

void SceneCatalog::RegisterAll(eng::Engine& engine) {
    engine.RegisterScene(kBoot, "Boot", [](eng::Scene& s) { BootSceneBuilder::Build(s); });
    engine.RegisterScene(kMain, "MainScene", [](eng::Scene& s) { MainSceneBuilder::Build(s); });
    engine.RegisterScene(kGauntlet, "Gauntlet", [](eng::Scene& s) { GauntletSceneBuilder::Build(s); });
}
