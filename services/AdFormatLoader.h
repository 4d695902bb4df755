#pragma once
#include <array>
#include <functional>

#include "platform/services/AdNetworkStandIn.h"

// Keeps the fallback network's interstitial, rewarded video and banner
// loaded: a format is loaded while its load-pending flag is set; after it
// closes or fails it is pending again and reloads at once; a failed load
// retries after a back-off that doubles from kFirstRetrySeconds up to
// kMaxRetrySeconds (unscaled time), so a network without fill is not asked
// every frame. Call Pump every frame.
class AdFormatLoader {
public:
    static constexpr float kFirstRetrySeconds = 2.0f;
    static constexpr float kMaxRetrySeconds = 64.0f;

    // `loaded(kind, ok)` runs after each finished load.
    using Listener = std::function<void(eng::AdKind, bool ok)>;

    explicit AdFormatLoader(eng::AdNetworkStandIn& network) : network_(network) {}
    void SetListener(Listener listener) { listener_ = std::move(listener); }

    // Starts the load of a pending format (nothing while it loads or is loaded).
    void Load(eng::AdKind kind);
    // The advert was used or lost: pending again, reloaded now (or at the
    // next try of a back-off under way).
    void Reload(eng::AdKind kind);
    // Like Reload, but a back-off under way is cut short (the network was
    // told to serve again).
    void RetryNow(eng::AdKind kind);
    bool IsLoaded(eng::AdKind kind) const { return At(kind).loaded; }
    bool IsPending(eng::AdKind kind) const { return At(kind).pending; }
    int Failures(eng::AdKind kind) const { return At(kind).failures; }
    // Seconds until the next try of a format whose last load failed (0: none due).
    float RetryIn(eng::AdKind kind) const { return At(kind).retryIn; }
    void Pump(float unscaledDt);

private:
    struct Format {
        bool pending = true, loading = false, loaded = false;
        int failures = 0;
        float retryIn = 0;
    };
    Format& At(eng::AdKind kind) { return formats_[static_cast<size_t>(kind)]; }
    const Format& At(eng::AdKind kind) const { return formats_[static_cast<size_t>(kind)]; }
    void OnLoaded(eng::AdKind kind, bool ok);

    eng::AdNetworkStandIn& network_;
    Listener listener_;
    std::array<Format, eng::kAdKindCount> formats_{};
};
