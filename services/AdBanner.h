#pragma once
#include <string>

#include <nlohmann/json.hpp>

#include "platform/services/AdNetworkStandIn.h"
#include "services/AdFormatLoader.h"

// The bottom banner: the fallback network's while it loads, else (when the
// second network's banners are enabled) the second network's. While either
// shows, the strip it covers is reserved (BannerWhiteSpaceHandler), so the
// banner never sits over the board or its buttons.
class AdBanner {
public:
    enum class Shown { None, Fallback, Second };

    AdBanner(eng::AdNetworkStandIn& fallback, eng::AdNetworkStandIn& second, AdFormatLoader& loader)
        : fallback_(fallback), second_(second), loader_(loader) {}

    void SetSecondEnabled(bool enabled) { secondEnabled_ = enabled; }
    // `id`: the fallback banner's placement identifier, named in its revenue.
    void SetFallbackId(std::string id) { fallbackId_ = std::move(id); }

    // The loader's answer for the fallback banner.
    void OnFallbackLoaded(bool ok);
    // A script changed: the fallback banner refreshes, a second-network
    // banner that is no longer served goes.
    void Refresh();

    Shown shown() const { return shown_; }
    float Height() const { return shown_ == Shown::None ? 0.0f : eng::AdNetworkStandIn::kBannerHeight; }
    // {"shown", "network", "height"} for `state`.
    nlohmann::json Describe() const;

private:
    void ShowSecond();
    void SetShown(Shown shown);

    eng::AdNetworkStandIn& fallback_;
    eng::AdNetworkStandIn& second_;
    AdFormatLoader& loader_;
    std::string fallbackId_ = "fallback-banner";
    bool secondEnabled_ = true;
    bool secondWanted_ = false;  // the fallback banner failed; the second one stands in
    Shown shown_ = Shown::None;
};
