/*
 * Ties the advert network, the interstitial pacing and the test group assignment to the engine's
 * clock and life cycle. The constructor wires the network's callbacks, Start begins the assignment
 * and the loading of adverts, and Update then drives both network and assignment. A show request
 * goes to the network, which calls back through the handlers set here to hold game time and to
 * announce when an advert covers or uncovers the game. Interstitials must pass the pacing rules
 * first, unless the caller waives them.
 */
#include "services/VandrelSDKBehaviour.h"

#include "content/AdvertCatalog.h"
#include "foundation/DebugState.h"
#include "foundation/GameRandom.h"
#include "foundation/GameServices.h"
#include "services/VandrelSDK.h"
#include "foundation/settings/CheckedSettings.h"
#include "platform/audio/AudioService.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

void VandrelSDKBehaviour::Configure(const VandrelSDKSettings& settings) {
    // Call this before Start, which reads the data folder, the test group override and its delay
    // just once. The interstitial rules are read at every query instead.
    settings_ = settings;
    network_.SetShowSeconds(settings.adShowSeconds);
    network_.SetLoadSeconds(settings.adLoadSeconds);
}

VandrelSDKBehaviour::VandrelSDKBehaviour() {
    // The lookup finds the instance anew at each call, so it yields null once the component is
    // gone rather than a stale pointer.
    AdSystem::SetLookup([]() -> AdSystem* {
        VandrelSDKBehaviour* sdk = instance();
        return sdk ? &sdk->network() : nullptr;
    });
    // The request's hold survives scene loads, like the advert it waits for.
    network_.SetHooks({[this] { ResetInterstitialTime(); },
                       [this](bool hold) {
                           // The network's address is the key of the hold. Release must use the
                           // same key, as OnDestroy also does.
                           if (hold) engine().time.Hold(&network_, false);
                           else engine().time.Release(&network_);
                       }});
    network_.SetCoverHandlers(
        [this](eng::AdKind kind, const std::string& placement) {
            covering_ = true;
            // Counted when the advert really covers the game, not when it is requested, and for
            // interstitials only.
            if (kind == eng::AdKind::Interstitial) ++interstitialsShown_;
            eng::Log::Info(std::string("VandrelSDK: ") + eng::AdKindName(kind) + " '" + placement + "' covers the game");
            VandrelSDK::OnAdStart().Raise();
        },
        [this](eng::AdKind, const std::string&) {
            // Cleared before the signal, so a teardown from here on does not announce the same
            // stop twice.
            covering_ = false;
            VandrelSDK::OnAdStop().Raise();
        });
}

void VandrelSDKBehaviour::Start() {
    // Folder, override and delay are set before Begin, which starts the assignment with them.
    testGroups_.SetDataFolder(settings_.dataFolder.empty() ? GameServices::dataFolder() : settings_.dataFolder);
    testGroups_.SetOverride(settings_.testGroupOverride);
    testGroups_.SetDelaySeconds(settings_.testGroupDelaySeconds);
    // A generator given in the settings replaces the shared one, which lets the draw be repeated.
    eng::Random& random = settings_.random ? *settings_.random : GameRandom::Get();
    testGroups_.Begin(random, [this](int group) { OnTestGroupArrived(group); });
    // Pacing gets its start from the same unscaled clock that its later queries use; mixing clocks
    // would distort the interval.
    pacing_.Begin(Now());
    network_.LoadAds();
    DebugState::Register("publisher", [this] { return Describe(); });
}

double VandrelSDKBehaviour::Now() const { return engine().time.unscaledTime; }

InterstitialPacing::Rules VandrelSDKBehaviour::InterstitialRules() const {
    // Rules in the settings replace the catalog's as a whole. Otherwise the interval follows the
    // current test group, so a group that arrives late counts from the next query on.
    if (settings_.interstitialRules) return *settings_.interstitialRules;
    const AdvertCatalog& authored = AdvertCatalog::Shipped();
    return {authored.interstitialFreeLevels, authored.IntervalFor(VandrelSDK::ActiveTestGroupIndex())};
}

void VandrelSDKBehaviour::ResetInterstitialTime() { pacing_.ResetInterstitialTime(Now()); }

nlohmann::json VandrelSDKBehaviour::Describe() const {
    const InterstitialPacing::Rules rules = InterstitialRules();
    // Shown below in whole seconds, rounded up: 12.3 left becomes 13, exactly 12 stays 12, and an
    // interval that has run out shows 0.
    const double left = rules.intervalSeconds - pacing_.SecondsSinceReset(Now());
    return {{"requestOpen", network_.OutstandingCount() > 0},
            {"showing", network_.IsShowing()},
            {"banner", network_.banner().Describe()},
            {"interstitialsShown", interstitialsShown_},
            {"interstitialIntervalLeft", left > 0 ? static_cast<int>(left + 0.999) : 0},
            {"soundVolume", GameServices::audio().Volume()}};
}

void VandrelSDKBehaviour::Update() {
    // Unscaled time keeps running while game time is held; with scaled time a held game would
    // leave the advert unable to finish.
    const float dt = engine().time.unscaledDeltaTime;
    network_.Pump(dt);
    testGroups_.Pump(dt);
}

void VandrelSDKBehaviour::OnDestroy() {
    network_.SetPresenter(nullptr);
    DebugState::Unregister("publisher");
    // Never leave the game frozen under an advert that can no longer end.
    engine().time.Release(&network_);
    // Pairs with the OnAdStart already raised, so listeners that paused something for the advert
    // get their stop. With no advert covering, nothing is raised.
    if (covering_) VandrelSDK::OnAdStop().Raise();
    covering_ = false;
}

void VandrelSDKBehaviour::OnTestGroupArrived(int group) {
    // Stored before the signal, so a listener that asks for ActiveTestGroupIndex gets the new
    // group.
    VandrelSDK::SetActiveTestGroupIndex(group);
    eng::Log::Info("VandrelSDK: test group " + std::to_string(group) + " assigned");
    // AppStart listens here and sets its testGroupIdAssigned.
    VandrelSDK::OnTestGroupAssigned().Raise(group);
}

void VandrelSDKBehaviour::ShowRewardedVideo(const std::string& placementName, std::function<void(bool)> callback) {
    eng::Log::Info("VandrelSDK: rewarded video '" + placementName + "' requested");
    // Every result other than Success reaches the caller as false, and an empty callback is
    // allowed.
    network_.RequestAd(placementName, false, [callback = std::move(callback)](AdResults result) {
        if (callback) callback(result == AdResults::Success);
    });
}

void VandrelSDKBehaviour::ShowInterstitial(const std::string& placementName, bool ignoreInterval) {
    std::string why;
    // ignoreInterval skips the whole pacing check, the free levels as well as the interval. A
    // refusal puts its reason in why, is logged and never reaches the network.
    if (!ignoreInterval && !pacing_.Allows(InterstitialRules(), CheckedSettings::LevelIndex(), Now(), why)) {
        eng::Log::Info("VandrelSDK: interstitial '" + placementName + "' not shown: " + why);
        return;
    }
    eng::Log::Info("VandrelSDK: interstitial '" + placementName + "' requested at level index " +
                   std::to_string(CheckedSettings::LevelIndex()));
    // The outcome arrives through OnInterstitialSucceed / OnInterstitialFailed.
    network_.RequestAd(placementName, true, nullptr);
}

void VandrelSDKBehaviour::ShowAppOpenAd(const std::string& placementName,
                                        std::function<void(const eng::AdOutcome&)> done) {
    // Goes straight to the network without pacing, and the caller gets the full outcome rather
    // than a plain yes or no.
    network_.Request(eng::AdKind::AppOpen, placementName, std::move(done));
}
