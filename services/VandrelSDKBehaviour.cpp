#include "services/VandrelSDKBehaviour.h"

#include "foundation/GameRandom.h"
#include "foundation/GameServices.h"
#include "services/VandrelSDK.h"
#include "platform/core/Engine.h"

void VandrelSDKBehaviour::Configure(const VandrelSDKSettings& settings) {
    settings_ = settings;
    network_.SetShowSeconds(settings.adShowSeconds);
}

VandrelSDKBehaviour::VandrelSDKBehaviour() {
    network_.SetCoverHandlers(
        [this](eng::AdKind, const std::string&) {
            covering_ = true;
            VandrelSDK::OnAdStart().Raise();
        },
        [this](eng::AdKind, const std::string&) {
            covering_ = false;
            VandrelSDK::OnAdStop().Raise();
        });
}

void VandrelSDKBehaviour::Start() {
    testGroups_.SetDataFolder(settings_.dataFolder.empty() ? GameServices::dataFolder() : settings_.dataFolder);
    testGroups_.SetOverride(settings_.testGroupOverride);
    testGroups_.SetDelaySeconds(settings_.testGroupDelaySeconds);
    eng::Random& random = settings_.random ? *settings_.random : GameRandom::Get();
    testGroups_.Begin(random, [this](int group) { OnTestGroupArrived(group); });
}

void VandrelSDKBehaviour::Update() {
    const float dt = engine().time.unscaledDeltaTime;
    network_.Pump(dt);
    testGroups_.Pump(dt);
}

void VandrelSDKBehaviour::OnDestroy() {
    network_.SetPresenter(nullptr);
    // Never leave the game frozen under an advert that can no longer end.
    if (covering_) VandrelSDK::OnAdStop().Raise();
    covering_ = false;
}

void VandrelSDKBehaviour::OnTestGroupArrived(int group) {
    VandrelSDK::SetActiveTestGroupIndex(group);
    eng::Log::Info("VandrelSDK: test group " + std::to_string(group) + " assigned");
    // AppStart listens here and sets its testGroupIdAssigned.
    VandrelSDK::OnTestGroupAssigned().Raise(group);
}

void VandrelSDKBehaviour::ShowRewardedVideo(const std::string& placementName, std::function<void(bool)> callback) {
    network_.Request(eng::AdKind::Rewarded, placementName, [callback = std::move(callback)](const eng::AdOutcome& o) {
        // The failure notice goes first, so a retry made by the callback is
        // already seen as following a failure.
        if (!o.success) VandrelSDK::OnRewardedFailed().Raise(VandrelAdError{o.message, o.source, o.placement});
        if (callback) callback(o.success);
    });
}

void VandrelSDKBehaviour::ShowInterstitial(const std::string& placementName, bool /*ignoreInterval*/) {
    // The stand-in has no interval between interstitials: every request plays.
    network_.Request(eng::AdKind::Interstitial, placementName, [](const eng::AdOutcome& o) {
        if (o.success) VandrelSDK::OnInterstitialSucceed().Raise(VandrelAdSuccess{o.source, o.placement});
        else VandrelSDK::OnInterstitialFailed().Raise(VandrelAdError{o.message, o.source, o.placement});
    });
}

void VandrelSDKBehaviour::ShowAppOpenAd(const std::string& placementName,
                                        std::function<void(bool, const std::string&)> done) {
    network_.Request(eng::AdKind::AppOpen, placementName, [done = std::move(done)](const eng::AdOutcome& o) {
        if (done) done(o.success, o.message);
    });
}
