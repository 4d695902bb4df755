#pragma once
#include <string>

// When an interstitial may show: never in the first levels of a new install,
// then at most one per interval (unscaled seconds, by test group). The
// interval restarts when an interstitial closes or a rewarded video pays,
// and at launch, so a session opens with a full interval of play.
class InterstitialPacing {
public:
    struct Rules {
        int freeLevels = 0;
        float intervalSeconds = 0;
    };

    void Begin(double now) { lastReset_ = now; }
    void ResetInterstitialTime(double now) { lastReset_ = now; }

    // True when an interstitial may show now; else `why` says what holds it.
    bool Allows(const Rules& rules, int levelIndex, double now, std::string& why) const;
    double SecondsSinceReset(double now) const { return now - lastReset_; }

private:
    double lastReset_ = 0;
};
