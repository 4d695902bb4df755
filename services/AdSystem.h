#pragma once
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/services/AdNetworkStandIn.h"
#include "services/AdBanner.h"
#include "services/AdFormatLoader.h"
#include "services/AdResults.h"

// The advert layer behind the publisher services: a rewarded video or an
// interstitial shows from the fallback network when it has one loaded, else
// from the second network; the bottom banner likewise. Every request ends in
// exactly one AdResults, delivered from Pump (never inside RequestAd); a
// request made while one is open fails at once and the open one goes on.
// Each outcome also raises the publisher's notification of its format once
// (interstitials: succeeded or failed; rewarded videos: failed). Owned by
// the publisher services component, which pumps it in unscaled time.
class AdSystem {
public:
    using AdDelegate = std::function<void(AdResults)>;
    static constexpr const char* kFallbackSource = "Admob";
    static constexpr const char* kSecondSource = "Adjoe";

    // What the publisher services do for this layer.
    struct Hooks {
        std::function<void()> resetInterstitialTime;
        // Holds the game (true) from a request until its result (false).
        std::function<void(bool)> holdGame;
    };

    AdSystem();
    AdSystem(const AdSystem&) = delete;
    AdSystem& operator=(const AdSystem&) = delete;
    // The running publisher services' layer, or null. The services component
    // that owns it installs the lookup, so this layer needs no type of it.
    static AdSystem* Instance() { return lookup_ ? lookup_() : nullptr; }
    using Lookup = AdSystem* (*)();
    static void SetLookup(Lookup lookup) { lookup_ = lookup; }

    void SetHooks(Hooks hooks) { hooks_ = std::move(hooks); }
    void SetFallbackEnabled(bool enabled) { fallbackEnabled_ = enabled; }

    // Loads the fallback formats (once, when the services start).
    void LoadAds();
    void RequestAd(const std::string& placement, bool interstitial, AdDelegate onFinished);
    void FinishCurrentAd(AdResults result);
    void Pump(float unscaledDt);

    bool IsRewardedVideoAvailable() const { return IsAvailable(eng::AdKind::Rewarded); }
    bool IsInterstitialAvailable() const { return IsAvailable(eng::AdKind::Interstitial); }
    bool RequestOpen() const { return open_; }
    const std::string& lastPlacement() const { return lastPlacement_; }

    // Scripts: per network, or (the driver's shorthand) both at once.
    void SetScript(eng::AdNetworkId network, eng::AdKind kind, eng::AdScript script);
    void SetScript(eng::AdKind kind, eng::AdScript script);
    eng::AdScript Script(eng::AdNetworkId network, eng::AdKind kind) const { return Network(network).Script(kind); }

    eng::AdNetworkStandIn& Network(eng::AdNetworkId id) { return id == eng::AdNetworkId::Fallback ? fallback_ : second_; }
    const eng::AdNetworkStandIn& Network(eng::AdNetworkId id) const {
        return id == eng::AdNetworkId::Fallback ? fallback_ : second_;
    }
    const AdFormatLoader& loader() const { return loader_; }
    const AdBanner& banner() const { return banner_; }

    // Both networks at once, for the presenter, the show time, the load
    // delay, the close control and the checks that an advert is up.
    void SetPresenter(eng::AdPresenter* presenter);
    void SetShowSeconds(float seconds);
    void SetLoadSeconds(float seconds);
    float LoadSeconds() const { return fallback_.LoadSeconds(); }
    void CloseCurrent();
    bool IsShowing() const { return fallback_.IsShowing() || second_.IsShowing(); }
    // Results still to come: the open request's, refused ones', app-open ones'.
    size_t OutstandingCount() const;
    // The fallback network's app-open advert (the only network serving them).
    void Load(eng::AdKind kind, eng::AdNetworkStandIn::Loaded done) { fallback_.Load(kind, std::move(done)); }
    void Request(eng::AdKind kind, std::string placement, eng::AdNetworkStandIn::Done done) {
        fallback_.Request(kind, std::move(placement), std::move(done));
    }
    void SetCoverHandlers(eng::AdNetworkStandIn::CoverHandler onStart, eng::AdNetworkStandIn::CoverHandler onStop);

private:
    static inline Lookup lookup_ = nullptr;
    bool IsAvailable(eng::AdKind kind) const;
    void ShowFallback(eng::AdKind kind);
    void OnFallbackDone(eng::AdKind kind, const eng::AdOutcome& o);
    void ShowSecond(eng::AdKind kind);
    void OnSecondDone(eng::AdKind kind, const eng::AdOutcome& o);
    void Succeed(eng::AdKind kind, const std::string& source);
    void Fail(eng::AdKind kind, const std::string& message, const std::string& source);
    void ForwardRevenue(eng::AdKind kind, const eng::AdOutcome& o) const;

    eng::AdNetworkStandIn fallback_{kFallbackSource};
    eng::AdNetworkStandIn second_{kSecondSource};
    AdFormatLoader loader_{fallback_};
    AdBanner banner_{fallback_, second_, loader_};
    Hooks hooks_;
    bool fallbackEnabled_ = true;
    bool open_ = false;
    AdDelegate addFinishedCallback_;
    std::string lastPlacement_;
    // Refused requests: they fail at the next Pump, after the open one's
    // answer of that pump.
    struct Refused {
        eng::AdKind kind;
        std::string placement;
        AdDelegate done;
    };
    std::vector<Refused> refused_;
};
