#include "services/AdFormatLoader.h"

#include <algorithm>
#include <string>

#include "platform/core/Log.h"

void AdFormatLoader::Load(eng::AdKind kind) {
    Format& f = At(kind);
    if (!f.pending || f.loading) return;
    f.pending = false;
    f.loading = true;
    f.retryIn = 0;
    network_.Load(kind, [this, kind](bool ok, const std::string& message) {
        if (!ok) eng::Log::Info("AdSystem: " + std::string(eng::AdKindName(kind)) + " failed to load: " + message);
        OnLoaded(kind, ok);
    });
}

void AdFormatLoader::OnLoaded(eng::AdKind kind, bool ok) {
    Format& f = At(kind);
    f.loading = false;
    f.loaded = ok;
    if (ok) {
        f.failures = 0;
    } else {
        f.pending = true;
        ++f.failures;
        const float backOff = kFirstRetrySeconds * static_cast<float>(1 << std::min(f.failures - 1, 5));
        f.retryIn = std::min(backOff, kMaxRetrySeconds);
    }
    if (listener_) listener_(kind, ok);
}

void AdFormatLoader::Reload(eng::AdKind kind) {
    Format& f = At(kind);
    if (f.loading) {
        // The load under way stands for the new one; it answers as usual.
        f.loaded = false;
        return;
    }
    f.loaded = false;
    f.pending = true;
    // A format backing off after failed loads waits for its next try, so
    // requests made meanwhile don't ask a network without fill again.
    if (f.retryIn <= 0) Load(kind);
}

void AdFormatLoader::RetryNow(eng::AdKind kind) {
    At(kind).retryIn = 0;
    Reload(kind);
}

void AdFormatLoader::Pump(float unscaledDt) {
    for (eng::AdKind kind : {eng::AdKind::Interstitial, eng::AdKind::Rewarded, eng::AdKind::Banner}) {
        Format& f = At(kind);
        if (!f.pending || f.retryIn <= 0) continue;
        f.retryIn -= unscaledDt;
        if (f.retryIn <= 0) Load(kind);
    }
}
