#include "scenes/ui/GauntletEntryBuilder.h"

#include "content/GauntletCatalog.h"
#include "foundation/ClickSound.h"
#include "foundation/settings/CheckedSettings.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiStyle.h"
#include "scenes/SceneCatalog.h"
#include "scenes/ui/UiFactory.h"

void GauntletEntryBuilder::Build(eng::Scene& scene, eng::Object& hud) {
    // Top left, between the wallet and the level strip: the one free corner
    // that covers neither the enemy line-up nor the side buttons.
    eng::UiButton& enter = UiFactory::Button(scene, hud, "GauntletEnterButton", "GAUNTLET", {{0, 0}, {136, 50}, {12, 94}},
                                             eng::Color::Rgb(0x0f766e), 22);
    enter.object().AddComponent<ClickSound>().Click = true;
    enter.AddListener([] { eng::Engine::Current().LoadScene(SceneCatalog::kGauntlet); });
    enter.object().SetActive(CheckedSettings::LevelIndex() >= GauntletCatalog::Shipped().enterUnlockLevelIndex);
}
