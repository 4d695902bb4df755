#include "content/BootSceneBuilder.h"

#include "content/EnemySideBuilder.h"
#include "content/EnvironmentBuilder.h"
#include "content/ui/AdCardBuilder.h"
#include "content/ui/UiFactory.h"
#include "foundation/AppStart.h"
#include "foundation/BackCompatibilityManager.h"
#include "foundation/EnvironmentManager.h"
#include "foundation/PlayerActivityManager.h"
#include "foundation/SoundManager.h"
#include "main_mode/SaveManager.h"
#include "platform/core/Engine.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiStyle.h"
#include "platform/ui/UiText.h"
#include "services/AppOpenAdManager.h"
#include "services/EventManagerGauntlet.h"
#include "services/SpinnerMergeEventManager.h"
#include "services/VandrelSDKBehaviour.h"

namespace {

VandrelSDKSettings& Settings() {
    static VandrelSDKSettings settings;
    return settings;
}

bool& ShowAdCards() {
    static bool show = false;
    return show;
}

template <class T>
T& Survivor(eng::Scene& scene, const char* name) {
    eng::Object& o = scene.CreateObject(name);
    T& component = o.AddComponent<T>();
    eng::Engine::Current().DontDestroyOnLoad(o);
    return component;
}

void BuildSplash(eng::Scene& scene) {
    eng::Object& canvas = UiFactory::Canvas(scene, "BootCanvas", 100);
    auto& bg = UiFactory::Stretch(scene, canvas, "splashBackground").AddComponent<eng::UiImage>(eng::Color::Rgb(0x1b1240));
    bg.shape = eng::UiImage::Shape::Rect;
    auto& title = UiFactory::Text(scene, canvas, "splashTitle", "SPINNERS", {{0.5f, 0.4f}, {480, 120}, {}}, 92);
    eng::UiStyle::Number(title, 92);
    title.color = eng::UiStyle::kGold;
    UiFactory::Text(scene, canvas, "splashLoading", "Loading...", {{0.5f, 0.62f}, {400, 60}, {}}, 30);
}

}  // namespace

void BootSceneBuilder::SetServiceSettings(const VandrelSDKSettings& settings, bool showAdCards) {
    Settings() = settings;
    ShowAdCards() = showAdCards;
}

void BootSceneBuilder::Build(eng::Scene& scene) {
    // Creation order is wake order: the services and reporters first, so the
    // migrations and the boot controller find them.
    Survivor<VandrelSDKBehaviour>(scene, "VandrelSDK").Configure(Settings());
    Survivor<SpinnerMergeEventManager>(scene, "SpinnerMergeEventManager");
    Survivor<EventManagerGauntlet>(scene, "EventManagerGauntlet");
    Survivor<BackCompatibilityManager>(scene, "BackCompatibilityManager");
    Survivor<AppStart>(scene, "AppStart");
    Survivor<PlayerActivityManager>(scene, "PlayerActivityManager");
    Survivor<SoundManager>(scene, "SoundManager");
    Survivor<SaveManager>(scene, "SaveManager");
    // The arena exists once: a boot scene loaded again (a debug load) keeps
    // the surviving one, whose slots the board and the enemy side use; a
    // second arena's slot colliders would catch drags and hold spinners of
    // destroyed scenes.
    if (!EnvironmentManager::instance()) eng::Engine::Current().DontDestroyOnLoad(EnvironmentBuilder::Build(scene));
    EnemySideBuilder::AddSurvivors(scene);
    Survivor<AppOpenAdManager>(scene, "AppOpenAdManager");
    if (ShowAdCards()) AdCardBuilder::Build(scene);
    BuildSplash(scene);
}
