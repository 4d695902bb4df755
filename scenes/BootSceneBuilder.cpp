/*
 * Fills the boot scene with the game's long-lived services, the shared arena and a splash screen.
 * SetServiceSettings stores its arguments in function-local statics, and Build reads them, so it
 * has to be called before Build to have an effect. Build then creates the objects one after
 * another in an order that matters, and ends with the splash.
 */
#include "scenes/BootSceneBuilder.h"

#include "scenes/EnemySideBuilder.h"
#include "scenes/EnvironmentBuilder.h"
#include "scenes/Survivors.h"
#include "scenes/ui/AdCardBuilder.h"
#include "scenes/ui/UiFactory.h"
#include "services/AppStart.h"
#include "foundation/BackCompatibilityManager.h"
#include "arena/EnvironmentManager.h"
#include "foundation/PlayerActivityManager.h"
#include "foundation/SoundManager.h"
#include "main_mode/BonusSpinners.h"
#include "main_mode/SaveManager.h"
#include "meta/DailyRewardsManager.h"
#include "platform/core/Engine.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiStyle.h"
#include "platform/ui/UiText.h"
#include "gauntlet/SaveManagerGauntlet.h"
#include "services/AdSoundPause.h"
#include "services/AppOpenAdManager.h"
#include "services/EventManagerGauntlet.h"
#include "services/InactiveAd.h"
#include "services/OnlineEventManager.h"
#include "services/VandrelNotificationsBehaviour.h"
#include "scenes/ui/NotificationToastBuilder.h"
#include "scenes/ui/ReviewPromptBuilder.h"
#include "services/VandrelReviewSystem.h"
#include "services/SpinnerMergeEventManager.h"
#include "services/BannerWhiteSpaceHandler.h"
#include "services/VandrelSDKBehaviour.h"

namespace {

// Lives for the whole run, so a boot scene built again uses the same settings. Without a call to
// SetServiceSettings it holds the defaults.
VandrelSDKSettings& Settings() {
    static VandrelSDKSettings settings;
    return settings;
}

// Off until SetServiceSettings says otherwise, so by default Build adds no ad cards.
bool& ShowAdCards() {
    static bool show = false;
    return show;
}

void BuildSplash(eng::Scene& scene) {
    eng::Object& canvas = UiFactory::Canvas(scene, "BootCanvas", 100);
    auto& bg = UiFactory::Stretch(scene, canvas, "splashBackground").AddComponent<eng::UiImage>(eng::Color::Rgb(0x1b1240));
    bg.shape = eng::UiImage::Shape::Rect;
    auto& title = UiFactory::Text(scene, canvas, "splashTitle", "SPINNERS", {{0.5f, 0.4f}, {480, 120}, {}}, 92);
    // Number also sets the colour to white, so the gold on the next line has to come after it.
    eng::UiStyle::Number(title, 92);
    title.color = eng::UiStyle::kGold;
    UiFactory::Text(scene, canvas, "splashLoading", "Loading...", {{0.5f, 0.62f}, {400, 60}, {}}, 30);
}

}  // namespace

// Replaces both stored values together; objects that Build has already made are not touched by
// this call.
void BootSceneBuilder::SetServiceSettings(const VandrelSDKSettings& settings, bool showAdCards) {
    Settings() = settings;
    ShowAdCards() = showAdCards;
}

// When adding a service, place it above whatever looks for it on waking; appending it at the end
// can leave an earlier one without it.
void BootSceneBuilder::Build(eng::Scene& scene) {
    // Creation order is wake order: the services and reporters first, so the
    // migrations and the boot controller find them.
    Survivor<BannerWhiteSpaceHandler>(scene, "BannerWhiteSpaceHandler");
    // Configured as soon as it is created, ahead of the event managers and the boot controller
    // below.
    Survivor<VandrelSDKBehaviour>(scene, "VandrelSDK").Configure(Settings());
    Survivor<SpinnerMergeEventManager>(scene, "SpinnerMergeEventManager");
    Survivor<EventManagerGauntlet>(scene, "EventManagerGauntlet");
    Survivor<OnlineEventManager>(scene, "OnlineEventManager");
    Survivor<BackCompatibilityManager>(scene, "BackCompatibilityManager");
    Survivor<AppStart>(scene, "AppStart");
    Survivor<PlayerActivityManager>(scene, "PlayerActivityManager");
    // AdSoundPause shares the SoundManager's object, so the two live and die together.
    Survivor<SoundManager>(scene, "SoundManager").object().AddComponent<AdSoundPause>();
    Survivor<SaveManager>(scene, "SaveManager");
    Survivor<BonusSpinners>(scene, "BonusSpinners");
    Survivor<SaveManagerGauntlet>(scene, "SaveManagerGauntlet");
    // The arena exists once: a boot scene loaded again (a debug load) keeps
    // the surviving one, whose slots the board and the enemy side use; a
    // second arena's slot colliders would catch drags and hold spinners of
    // destroyed scenes.
    if (!EnvironmentManager::instance()) eng::Engine::Current().DontDestroyOnLoad(EnvironmentBuilder::Build(scene));
    // Kept below the arena step, so the arena is there whether it was just built or survived from
    // an earlier load.
    EnemySideBuilder::AddSurvivors(scene);
    Survivor<AppOpenAdManager>(scene, "AppOpenAdManager");
    Survivor<DailyRewardsManager>(scene, "DailyRewardsManager");
    Survivor<InactiveAd>(scene, "InactiveAd");
    Survivor<VandrelNotificationsBehaviour>(scene, "VandrelNotifications");
    NotificationToastBuilder::Build(scene);
    Survivor<VandrelReviewSystem>(scene, "VandrelReviewSystem");
    ReviewPromptBuilder::BuildCard(scene);
    // The flag is read at this moment, so changing it later has no effect until the scene is built
    // again.
    if (ShowAdCards()) AdCardBuilder::Build(scene);
    BuildSplash(scene);
}
