/*
 * Builds the gauntlet's advert rows and hands each to the analytics reporter. Small builders fix
 * the texts that the request, success and fail rows of one placement share, so the three differ in
 * the action and, on failure, in dimension 1. Game code calls the public methods directly, while
 * the advert notifications subscribed in Awake are sorted by placement name and end in the same
 * methods. Wave, chapter and level texts are read when the row is built, so a late call carries
 * whatever is current by then.
 */
#include "services/EventManagerGauntlet.h"

#include "services/AnalyticsReporter.h"
#include "services/AnalyticsTexts.h"
#include "services/ReportContext.h"

namespace {

using Texts = AnalyticsTexts;
using Reporter = AnalyticsReporter;

// The idle interstitial's cool-down as the gauntlet reports it.
constexpr double kIdleAdSeconds = 15;

// Dimension 1 is left free here because the fail row puts the error text there.
AnalyticsEvent EndOfWave(const std::string& action) {
    return AnalyticsEvent::Make("interstitial", "wave_end", Texts::Wave(), action).Dimension(3, Texts::Chapter());
}

// All three idle rows carry the fixed 15 seconds as their value, not a measured time. Dimension 1
// again stays free for the error.
AnalyticsEvent IdleAd(const std::string& action) {
    return AnalyticsEvent::Make("interstitial", "idle_ad", Texts::Wave(), action)
        .Dimension(2, Texts::GauntletBattleStatus())
        .Dimension(3, Texts::Chapter())
        .Value(kIdleAdSeconds, AnalyticsUnit::Seconds);
}

// Sets no dimensions, so a row built straight from this one has neither wave nor chapter unless
// the caller adds them.
AnalyticsEvent Rewarded(const std::string& category, const std::string& element, const std::string& action) {
    return AnalyticsEvent::Make("rewarded_video", category, element, action);
}

// The rows whose element is the wave and whose dimension 3 is the chapter.
AnalyticsEvent RewardedInWave(const std::string& category, const std::string& action) {
    // With category "revive_run" and action "fail" this gives rewarded_video / revive_run / the
    // wave / fail, to which the caller adds the error.
    return Rewarded(category, Texts::Wave(), action).Dimension(3, Texts::Chapter());
}

// The element is the experience level instead of the wave, so these rows can't go through
// RewardedInWave.
AnalyticsEvent Reroll(const std::string& action) {
    return Rewarded("powerup_reroll", Texts::XPLevel(), action).Dimension(3, Texts::Chapter());
}

// Joined without a separator: name "Speed" at level 2 becomes "Speed2".
std::string PowerUpElement(const std::string& powerUpName, int powerUpLevel) {
    return powerUpName + std::to_string(powerUpLevel);
}

}  // namespace

// The three handlers are failed interstitial, successful interstitial and failed rewarded video,
// in that order. Rewarded successes have no handler here, so those rows depend on direct calls to
// the RVRSucceed methods.
void EventManagerGauntlet::Awake() {
    adResults_.Add({[this](const VandrelAdError& e) { OnInterstitialFailed(e); },
                    [this](const VandrelAdSuccess& s) { OnInterstitialSucceed(s); },
                    [this](const VandrelAdError& e) { OnRewardedFailed(e); }});
}

// The handlers hold a plain `this`, so they must be gone before the object is.
void EventManagerGauntlet::OnDestroy() {
    adResults_.Remove();
}

// --- advert notifications, by placement ---

void EventManagerGauntlet::OnInterstitialFailed(const VandrelAdError& error) {
    // The names must match the placement texts exactly. Another mode's adverts come through here
    // too when they fail, and a name that matches neither branch reports nothing.
    if (error.adName == "GauntletIdleAd") ISFailedIdleAd(error.errorMessage);
    else if (error.adName == "GauntletEndCanvasInterstitial") ISFailedEndOfWave(error.errorMessage);
}

void EventManagerGauntlet::OnInterstitialSucceed(const VandrelAdSuccess& success) {
    if (success.adName == "GauntletIdleAd") ISSucceedIdleAd();
    else if (success.adName == "GauntletEndCanvasInterstitial") ISSucceedEndOfWave();
}

// Maps a placement to its row, for example "GauntletGem2X" to category "diamond_multiplier". A new
// rewarded placement needs a branch here, or its failures go unreported.
void EventManagerGauntlet::OnRewardedFailed(const VandrelAdError& error) {
    const std::string& placement = error.adName;
    const std::string& message = error.errorMessage;
    if (placement == "GauntletSpawnCharacter") RVRFailedSpawn(message);
    else if (placement == "GauntletRevive") RVRFailedRevive(message);
    else if (placement == "GauntletReRoll") RVRFailedReroll(message);
    else if (placement == "GauntletCoin2X") RVRFailedMultiplier("coin", message);
    else if (placement == "GauntletGem2X") RVRFailedMultiplier("diamond", message);
    else if (placement == "GauntletFreePowerUp") RVRFailedFreePowerUp(message);
    else if (placement == "Gauntlet100Gems") RVRFailedFreeAbilityPoints(message);
}

// --- interstitials ---

void EventManagerGauntlet::ISRequestedEndOfWave() { Reporter::Report(EndOfWave("request")); }
void EventManagerGauntlet::ISSucceedEndOfWave() { Reporter::Report(EndOfWave("success")); }
// The error is added to a finished "fail" row, so the wave and chapter stay in the same places as
// in the request row.
void EventManagerGauntlet::ISFailedEndOfWave(const std::string& error) {
    Reporter::Report(EndOfWave("fail").Dimension(1, error));
}
void EventManagerGauntlet::ISRequestedIdleAd() { Reporter::Report(IdleAd("request")); }
void EventManagerGauntlet::ISSucceedIdleAd() { Reporter::Report(IdleAd("success")); }
void EventManagerGauntlet::ISFailedIdleAd(const std::string& error) {
    Reporter::Report(IdleAd("fail").Dimension(1, error));
}

// --- rewarded videos ---

void EventManagerGauntlet::RVRequestedMultiplier(const std::string& currency) {
    // The currency text becomes part of the category: "coin" gives "coin_multiplier". Request,
    // success and fail must use the same text to land in one category.
    Reporter::Report(RewardedInWave(currency + "_multiplier", "request"));
}
void EventManagerGauntlet::RVRSucceedMultiplier(const std::string& currency) {
    Reporter::Report(RewardedInWave(currency + "_multiplier", "success"));
}
void EventManagerGauntlet::RVRFailedMultiplier(const std::string& currency, const std::string& errorMessage) {
    Reporter::Report(RewardedInWave(currency + "_multiplier", "fail").Dimension(1, errorMessage));
}

void EventManagerGauntlet::RVRequestedSpawn() { Reporter::Report(RewardedInWave("spawn_spinner", "request")); }
void EventManagerGauntlet::RVRSucceedSpawn() { Reporter::Report(RewardedInWave("spawn_spinner", "success")); }
void EventManagerGauntlet::RVRFailedSpawn(const std::string& errorMessage) {
    Reporter::Report(RewardedInWave("spawn_spinner", "fail").Dimension(1, errorMessage));
}

void EventManagerGauntlet::RVRequestedRevive() { Reporter::Report(RewardedInWave("revive_run", "request")); }
void EventManagerGauntlet::RVRSucceedRevive() { Reporter::Report(RewardedInWave("revive_run", "success")); }
void EventManagerGauntlet::RVRFailedRevive(const std::string& errorMessage) {
    Reporter::Report(RewardedInWave("revive_run", "fail").Dimension(1, errorMessage));
}

void EventManagerGauntlet::RVRequestedReroll() { Reporter::Report(Reroll("request")); }
void EventManagerGauntlet::RVRSucceedReroll() { Reporter::Report(Reroll("success")); }
void EventManagerGauntlet::RVRFailedReroll(const std::string& errorMessage) {
    Reporter::Report(Reroll("fail").Dimension(1, errorMessage));
}

void EventManagerGauntlet::RVRequestedFreePowerUp(const std::string& powerUpName, int powerUpLevel) {
    Reporter::Report(Rewarded("free_powerup", PowerUpElement(powerUpName, powerUpLevel), "request"));
}
void EventManagerGauntlet::RVRSucceedFreePowerUp(const std::string& powerUpName, int powerUpLevel) {
    Reporter::Report(Rewarded("free_powerup", PowerUpElement(powerUpName, powerUpLevel), "success"));
}
// The failure notification brings just a placement and a message, so the power-up is looked up in
// the report context instead of being passed in.
void EventManagerGauntlet::RVRFailedFreePowerUp(const std::string& errorMessage) {
    Reporter::Report(Rewarded("free_powerup", ReportContext::CurrentFreePowerUp(), "fail").Dimension(1, errorMessage));
}

void EventManagerGauntlet::RVRRequestedFreeAbilityPoints() {
    // The element is empty and no dimension is set: this offer is reported without wave or
    // chapter.
    Reporter::Report(Rewarded("free_ability_points", "", "request"));
}
void EventManagerGauntlet::RVRSucceedFreeAbilityPoints() {
    Reporter::Report(Rewarded("free_ability_points", "", "success"));
}
void EventManagerGauntlet::RVRFailedFreeAbilityPoints(const std::string& errorMessage) {
    Reporter::Report(Rewarded("free_ability_points", "", "fail").Dimension(1, errorMessage));
}
