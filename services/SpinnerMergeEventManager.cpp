/*
 * Turns game happenings into analytics events and hands them to the reporter. Small builder
 * functions fix the fields that a family of events shares, and the methods add the dimensions and
 * value that differ. Calls come directly from game code, or through the advert, sound and
 * vibration subscriptions that Awake makes and OnDestroy releases. SpinnerEvent leaves a summary
 * of the board in two member strings, and the battle events read it, so it has to run before them.
 * Rewarded videos also pass a stored flag per placement, shared by the request, success and fail
 * reports.
 */
#include "services/SpinnerMergeEventManager.h"

#include <algorithm>
#include <map>
#include <sstream>

#include "foundation/SoundToggle.h"
#include "foundation/settings/CheckedSettings.h"
#include "foundation/settings/GameSettings.h"
#include "services/AnalyticsReporter.h"
#include "services/AnalyticsTexts.h"
#include "services/ReportContext.h"
#include "services/VandrelSDK.h"

namespace {

using Texts = AnalyticsTexts;
using Reporter = AnalyticsReporter;

AnalyticsEvent RewardedVideo(const std::string& category, const std::string& element, const std::string& action) {
    return AnalyticsEvent::Make("rewarded_video", category, element, action);
}

// Built on RewardedVideo, so a failure has the same category and element as its request and
// differs by the action and the reason in dimension 1.
AnalyticsEvent RewardedVideoFail(const std::string& category, const std::string& element,
                                 const std::string& reason) {
    return RewardedVideo(category, element, "fail").Dimension(1, reason);
}

// Dimension 1 stays free here because IdleAdFailed puts its reason there; the battle status is in
// dimension 2 for all three actions.
AnalyticsEvent IdleAd(const std::string& action, int coolDownTimer, const std::string& battleStatus) {
    return AnalyticsEvent::Make("interstitial", "idle_ad", Texts::MainLevel(), action)
        .Dimension(2, battleStatus)
        .Value(coolDownTimer, AnalyticsUnit::Seconds);
}

// Names the level before the stored one, the same choice MultiplierElement makes after a win.
AnalyticsEvent LevelEndInterstitial(const std::string& action) {
    return AnalyticsEvent::Make("interstitial", "level_end", Texts::MainLevelMinusOne(), action);
}

// Category and element are empty, so the action alone tells request, success and fail apart.
AnalyticsEvent AppOpen(const std::string& action) { return AnalyticsEvent::Make("app_open", "", "", action); }

// The shared form of the menu clicks; methods that have a state or number to report add it as the
// value.
AnalyticsEvent HudClick(const std::string& element) {
    return AnalyticsEvent::Make("game_action", "hud_click", element, "click");
}

}  // namespace

// Each callback captures this, so the subscriptions must not outlive the component. Rewarded
// successes have no handler here: they are reported by direct calls to the RVSucceed methods.
void SpinnerMergeEventManager::Awake() {
    adResults_.Add({[this](const VandrelAdError& e) { OnInterstitialFailed(e); },
                    [this](const VandrelAdSuccess& s) { OnInterstitialSucceed(s); },
                    [this](const VandrelAdError& e) { OnRewardedFailed(e); }});
    soundHandle_ = SoundToggle::OnSoundSwitched().Add([this](int on) { SoundsButtonClicked(on); });
    vibrationHandle_ = SoundToggle::OnVibrationSwitched().Add([this](int on) { VibrationButtonClicked(on); });
}

// Mirrors Awake: a subscription added there needs its removal here, or its callback would run on a
// destroyed object.
void SpinnerMergeEventManager::OnDestroy() {
    adResults_.Remove();
    SoundToggle::OnSoundSwitched().Remove(soundHandle_);
    SoundToggle::OnVibrationSwitched().Remove(vibrationHandle_);
}

// --- advert notifications, by placement ---

void SpinnerMergeEventManager::OnInterstitialFailed(const VandrelAdError& error) {
    // The delay and battle status are read when the failure arrives, so they can differ from those
    // sent with the request. A placement name matching neither branch is ignored.
    if (error.adName == "IdleAd")
        IdleAdFailed(error.errorMessage, ReportContext::IdleHintDelaySeconds(), Texts::MainBattleStatus());
    else if (error.adName == "EndCanvasInterstitial")
        EndOfLevelInterstitialFailed(error.errorMessage);
}

void SpinnerMergeEventManager::OnInterstitialSucceed(const VandrelAdSuccess& success) {
    if (success.adName == "IdleAd") {
        // The first-advert report goes out before the success event, and its text tells which
        // interstitial was seen.
        FTUE_FirstAd("IdleIS");
        IdleAdSucceed(ReportContext::IdleHintDelaySeconds(), Texts::MainBattleStatus());
    } else if (success.adName == "EndCanvasInterstitial") {
        // "CanvasIS" marks the level-end interstitial, against "IdleIS" for the idle one.
        FTUE_FirstAd("CanvasIS");
        EndOfLevelInterstitialSucceed();
    }
}

// Maps the advert placement names to the funnels, whose report names differ: "LevelCompleteCash"
// ends up as "coin_multiplier". A name missing from this chain produces no failure report, so a
// new placement needs a branch here.
void SpinnerMergeEventManager::OnRewardedFailed(const VandrelAdError& error) {
    const std::string& placement = error.adName;
    if (placement == "SpawnCharacter") SpawnSpinnerRVFailed(error.errorMessage);
    else if (placement == "LevelCompleteCash") CoinMultiplierRVFailed(error.errorMessage);
    else if (placement == "SkipMission") MissionSkipRVFailed(ReportContext::CurrentMissionDescription(), error.errorMessage);
    else if (placement == "BonusSpinner") BonusSpinnerRVFailed(error.errorMessage);
}

// --- app start and onboarding ---

void SpinnerMergeEventManager::TextGroupInitialized(int value) {
    // The group number becomes part of the action text: group 2 is sent as "test_group_2".
    Reporter::Report(AnalyticsEvent::Make("session_start", "test_group", Texts::PlatformAndVersion(),
                                          "test_group_" + std::to_string(value)));
}

// The onboarding steps run from 1 to 16, each with a fixed number and name. Both are sent, so
// renumbering a step would make new reports disagree with those already collected.
void SpinnerMergeEventManager::FTUE_FirstSpawn() { Reporter::ReportMainOnboardingStep(1, "first_spawn"); }
void SpinnerMergeEventManager::FTUE_SecondSpawn() { Reporter::ReportMainOnboardingStep(2, "second_spawn"); }
void SpinnerMergeEventManager::FTUE_FirstMerge() { Reporter::ReportMainOnboardingStep(3, "first_merge"); }
void SpinnerMergeEventManager::FTUE_SpinnerUnlock() { Reporter::ReportMainOnboardingStep(4, "spinner_unlock"); }
void SpinnerMergeEventManager::FTUE_SpinnerUnlockDismiss() {
    Reporter::ReportMainOnboardingStep(5, "spinner_unlock_dismiss");
}
void SpinnerMergeEventManager::FTUE_StartBattle() { Reporter::ReportMainOnboardingStep(6, "start_battle"); }
void SpinnerMergeEventManager::FTUE_WinBattle() { Reporter::ReportMainOnboardingStep(7, "win_battle"); }
// The one numbered step with an extra text: "coin_multiplier" or "no_thanks", depending on which
// of the two methods below sends it.
void SpinnerMergeEventManager::FTUE_Level1Complete(const std::string& endAction) {
    Reporter::ReportMainOnboardingStep(8, "first_level_complete", endAction);
}
void SpinnerMergeEventManager::FTUE_MissionsUI() { Reporter::ReportMainOnboardingStep(9, "open_missions_UI"); }
void SpinnerMergeEventManager::FTUE_ClaimsFirstMission() {
    Reporter::ReportMainOnboardingStep(10, "claim_first_mission");
}
void SpinnerMergeEventManager::FTUE_MissionClose() { Reporter::ReportMainOnboardingStep(11, "close_missions_UI"); }
void SpinnerMergeEventManager::FTUE_SpawnSpinnerLevel2() { Reporter::ReportMainOnboardingStep(12, "spawn_spinner_2"); }
void SpinnerMergeEventManager::FTUE_SecondBattleStart() { Reporter::ReportMainOnboardingStep(13, "start_battle_2"); }
void SpinnerMergeEventManager::FTUE_SecondBattleWin() { Reporter::ReportMainOnboardingStep(14, "win_battle_2"); }
void SpinnerMergeEventManager::FTUE_DailyRewards() { Reporter::ReportMainOnboardingStep(15, "daily_rewards"); }
void SpinnerMergeEventManager::FTUE_DailyRewardsClaim() {
    Reporter::ReportMainOnboardingStep(16, "claim_daily_reward");
}
// Has no step number, as the first advert can come at any point of play. The text joins the
// placement and the kind, IS for interstitial and RV for rewarded video.
void SpinnerMergeEventManager::FTUE_FirstAd(const std::string& adType) { Reporter::ReportFirstAd(adType); }

// --- settings and menu controls ---

void SpinnerMergeEventManager::SoundsButtonClicked(int value) {
    // Also runs from the switch subscription made in Awake, so calling it again from the button
    // would report one switch twice.
    Reporter::Report(HudClick("sound_toggle").Value(value));
}
void SpinnerMergeEventManager::VibrationButtonClicked(int value) {
    // Subscribed in the same way as the sound switch, with the same risk of a double report.
    Reporter::Report(HudClick("vibrate_toggle").Value(value));
}
void SpinnerMergeEventManager::SettingsButtonClicked() { Reporter::Report(HudClick("settings")); }
void SpinnerMergeEventManager::MissionsButtonClicked(int value) { Reporter::Report(HudClick("missions").Value(value)); }
void SpinnerMergeEventManager::CollectionButtonClicked(int value) {
    Reporter::Report(HudClick("collection").Value(value));
}

// --- battles ---

namespace {
// The whole numbers of a ","-joined list; parts that are not numbers are skipped.
std::vector<int> ListNumbers(const std::string& list) {
    std::vector<int> out;
    std::istringstream in(list);
    for (std::string part; std::getline(in, part, ',');) {
        try {
            // std::stoi reads a leading number and ignores the rest, so "5x" counts as 5. Empty
            // parts, plain words and numbers too large for int throw and are dropped: "3,x,,7"
            // gives 3 and 7.
            out.push_back(std::stoi(part));
        } catch (const std::exception&) {
        }
    }
    return out;
}

template <class T>
std::string Joined(const std::vector<T>& values) {
    std::string out;
    // The comma goes before each value except the first, when `out` is still empty: 1, 2, 5 become
    // "1,2,5", and no values give an empty text.
    for (const T& v : values) out += (out.empty() ? "" : ",") + std::to_string(v);
    return out;
}
}  // namespace

// Groups the board by level. Spinners at levels 2, 1, 2, 5 give the levels "1,2,5" and the counts
// "1,2,1", where equal positions belong together.
void SpinnerMergeEventManager::SpinnerEvent(const std::vector<int>& spinnerLevels) {
    std::map<int, int> countByLevel;  // ascending by level
    for (int level : spinnerLevels) ++countByLevel[level];
    std::vector<int> levels, counts;
    for (const auto& [level, count] : countByLevel) {
        levels.push_back(level);
        counts.push_back(count);
    }
    // Both strings are replaced in the same call so that they describe one board; they then stay
    // until the next call.
    levelPropertiesString = Joined(levels);
    countString = Joined(counts);
}

// Works on a joined list such as "1,2,5", giving 5, and does not depend on its order.
int SpinnerMergeEventManager::FindMaxInt(const std::string& list) {
    const std::vector<int> numbers = ListNumbers(list);
    // An empty board (every spinner lost) has no highest level: 0.
    return numbers.empty() ? 0 : *std::max_element(numbers.begin(), numbers.end());
}

// Applied to the counts it gives the number of spinners on the board: "1,2,1" adds up to 4, and an
// empty list to 0.
int SpinnerMergeEventManager::CalculateSum(const std::string& list) {
    int sum = 0;
    for (int n : ListNumbers(list)) sum += n;
    return sum;
}

namespace {
// Reduces the board to two figures, the highest level in dimension 2 and the number of spinners in
// dimension 3. For spinners at levels 2, 1, 2, 5 these are "5" and "4".
AnalyticsEvent Battle(const std::string& category, const std::string& action, const std::string& difficulty,
                      const std::string& levels, const std::string& counts) {
    return AnalyticsEvent::Make("game_action", category, Texts::MainLevel(), action)
        .Dimension(1, difficulty)
        .Dimension(2, std::to_string(SpinnerMergeEventManager::FindMaxInt(levels)))
        .Dimension(3, std::to_string(SpinnerMergeEventManager::CalculateSum(counts)));
}
}  // namespace

// Sends the board as SpinnerEvent last saw it; without a fresh call before the battle, the figures
// are those of an earlier board.
void SpinnerMergeEventManager::BattleStarted(const std::string& difficulty) {
    Reporter::Report(Battle("battle_start", "start", difficulty, levelPropertiesString, countString));
}
// The end status is the action. The board figures equal those of the start event unless
// SpinnerEvent ran in between.
void SpinnerMergeEventManager::BattleEnded(const std::string& difficulty, const std::string& endStatus) {
    Reporter::Report(Battle("battle_end", endStatus, difficulty, levelPropertiesString, countString));
}

// --- wallet sizes ---

void SpinnerMergeEventManager::LevelStartWalletSize(float coins) {
    // Coin balances carry the level in the element and leave the action empty.
    Reporter::Report(AnalyticsEvent::Make("coin_wallet", "level_start", Texts::MainLevel(), "").Value(coins));
}
void SpinnerMergeEventManager::LevelEndWalletSize(float coins) {
    Reporter::Report(AnalyticsEvent::Make("coin_wallet", "level_end", Texts::MainLevel(), "").Value(coins));
}
void SpinnerMergeEventManager::SessionStartDiamondWalletSize(int gems) {
    // Gem balances do the reverse of the coin ones: the element is empty and the level sits in the
    // action. A query over both wallets has to allow for that.
    Reporter::Report(AnalyticsEvent::Make("diamond_wallet", "session_start", "", Texts::MainLevel()).Value(gems));
}
void SpinnerMergeEventManager::LevelStartDiamondWalletSize(int gems) {
    Reporter::Report(AnalyticsEvent::Make("diamond_wallet", "level_start", "", Texts::MainLevel()).Value(gems));
}

// --- board play ---

namespace {
// Element of the purchase events: the level a purchase buys.
std::string SpawnLevelSpinner() { return Texts::Spinner(CheckedSettings::SpawnLevel() + 1); }

// The element is taken by the spinner, so the main level moves to dimension 1. A stored spawn
// level of 3 gives the element for spinner 4.
AnalyticsEvent SpawnSpinner(const std::string& action) {
    return AnalyticsEvent::Make("game_action", "spawn_spinner", SpawnLevelSpinner(), action)
        .Dimension(1, Texts::MainLevel());
}
}  // namespace

// The cost is sent as the value just for coin purchases; the two rewarded-video events below have
// none.
void SpinnerMergeEventManager::SpinnerSpawnedWithCoins(int spawnCost) {
    Reporter::Report(SpawnSpinner("spawn").Value(spawnCost));
}
// "buy_click" marks the press and "buy" the delivered spinner, so the difference between their
// counts shows the presses that led to nothing.
void SpinnerMergeEventManager::SpinnerSpawnWithRVClicked() { Reporter::Report(SpawnSpinner("buy_click")); }
void SpinnerMergeEventManager::SpinnerSpawnedWithRV() { Reporter::Report(SpawnSpinner("buy")); }
// The caller gives the level as text, which is joined unchecked: "4" is sent as "spinner_4".
void SpinnerMergeEventManager::SpinnersMerged(const std::string& spinnerLevel) {
    Reporter::Report(AnalyticsEvent::Make("game_action", "spinner_merge", "spinner_" + spinnerLevel, "merge")
                         .Dimension(1, Texts::MainLevel()));
}
// Names the spinner one above the stored highest, so a stored 3 is reported as spinner 4.
void SpinnerMergeEventManager::SpinnerUnlocked() {
    Reporter::Report(
        AnalyticsEvent::Make("game_action", "spinner_unlock", Texts::Spinner(CheckedSettings::HighestSpinner() + 1), "unlock")
            .Dimension(1, Texts::MainLevel()));
}
// Records the spending side of a spawn under the same element as SpinnerSpawnedWithCoins, in the
// coin category. The two are separate reports, and neither method sends the other.
void SpinnerMergeEventManager::SpawnSpinnerCoinSpent(int coinsSpent) {
    Reporter::Report(AnalyticsEvent::Make("coin_outflow", "spawn_spinner", SpawnLevelSpinner(), "spawn")
                         .Dimension(1, Texts::MainLevel())
                         .Value(coinsSpent));
}

// --- level-end rewards and the coin multiplier ---

namespace {
// The level just played: a win has already advanced the stored index.
std::string MultiplierElement(const std::string& endStatus) {
    // The comparison is exact, so any text other than "win" counts as a level not advanced and
    // uses the stored one unchanged.
    return endStatus == "win" ? Texts::MainLevelMinusOne() : Texts::MainLevel();
}

AnalyticsEvent CoinMultiplier(const std::string& action, const std::string& endStatus) {
    return AnalyticsEvent::Make("game_action", "coin_multiplier", MultiplierElement(endStatus), action)
        .Dimension(1, endStatus);
}

// A multiplier of 3 is written "3x".
std::string MultiplierText(int multiplier) { return std::to_string(multiplier) + "x"; }
}  // namespace

void SpinnerMergeEventManager::CoinMultiplierRVClicked(int multiplier, const std::string& endStatus) {
    // The multiplier is sent twice: as text to group by, and as a number that can be averaged.
    Reporter::Report(CoinMultiplier("click", endStatus).Dimension(2, MultiplierText(multiplier)).Value(multiplier));
}
void SpinnerMergeEventManager::CoinMultiplierRVEarned(int multiplier, const std::string& endStatus) {
    // Closing the first level's reward screen is an onboarding step. It is sent from here or from
    // NoThanksClicked, depending on the player's choice, and in both cases before the multiplier
    // event.
    if (CheckedSettings::LevelIndex() == 1) FTUE_Level1Complete("coin_multiplier");
    Reporter::Report(CoinMultiplier("multiply", endStatus).Dimension(2, MultiplierText(multiplier)).Value(multiplier));
}
void SpinnerMergeEventManager::NoThanksClicked(const std::string& endStatus) {
    if (CheckedSettings::LevelIndex() == 1) FTUE_Level1Complete("no_thanks");
    // There is no multiplier to report on this path, so dimension 2 and the value stay unset.
    Reporter::Report(CoinMultiplier("no_thanks", endStatus));
}
void SpinnerMergeEventManager::LevelEndCoinEarned(float coinsEarned, const std::string& winLossText) {
    // The outcome text is the action, so coins from wins and losses can be separated within one
    // category.
    Reporter::Report(
        AnalyticsEvent::Make("coin_inflow", "level", Texts::MainLevelMinusOne(), winLossText).Value(coinsEarned));
}
// The value is the coin amount here, unlike in the click events, so the multiplier appears just as
// the action text.
void SpinnerMergeEventManager::CoinMultiplierCoinEarned(int multiplier, int coinsEarned) {
    Reporter::Report(AnalyticsEvent::Make("coin_inflow", "multiplier", Texts::MainLevel(), MultiplierText(multiplier))
                         .Value(coinsEarned));
}
void SpinnerMergeEventManager::LevelDiamondInFlow(int earnedGems) {
    Reporter::Report(
        AnalyticsEvent::Make("diamond_inflow", "level_reward", Texts::MainLevelMinusOne(), "").Value(earnedGems));
}

// The element names the spinner, so the main level goes in the action and the gem price is the
// value.
void SpinnerMergeEventManager::SpinnerShopBuySpinner(int cost) {
    Reporter::Report(AnalyticsEvent::Make("diamond_outflow", "spawn_spinner", Texts::Spinner(CheckedSettings::HighestSpinner()),
                                          Texts::MainLevel())
                         .Value(cost));
}

// --- scrap ---

namespace {
// The spinner the scrap upgrade builds next: the spawn level's next one.
std::string ScrapSpinner() { return Texts::Spinner(CheckedSettings::SpawnLevel() + 2); }
}  // namespace

// Scrap from spinners carries the next upgrade target and the end status. The base scrap below has
// the same category and element and is told apart by the action, "spinner" against "base".
void SpinnerMergeEventManager::ScrapEarnFromSpinners(int scrapAmount, const std::string& levelEndStatus) {
    Reporter::Report(AnalyticsEvent::Make("scraps_inflow", "level_end", Texts::MainLevel(), "spinner")
                         .Dimension(1, ScrapSpinner())
                         .Dimension(2, levelEndStatus)
                         .Value(scrapAmount));
}
void SpinnerMergeEventManager::ScrapEarnFromLevelBase(int scrapAmount) {
    // No dimensions are set: the base amount is reported without an upgrade target or end status.
    Reporter::Report(AnalyticsEvent::Make("scraps_inflow", "level_end", Texts::MainLevel(), "base").Value(scrapAmount));
}
void SpinnerMergeEventManager::ScrapModeEnterUI() {
    Reporter::Report(AnalyticsEvent::Make("game_action", "scrap_upgrade", Texts::MainLevelMinusOne(), "enter")
                         .Dimension(1, ScrapSpinner()));
}

// --- rewarded-video funnels ---

void SpinnerMergeEventManager::ResetRVEventFlags() {
    // The loop goes over addresses so that Set acts on the shared settings themselves and not on
    // copies. A new funnel flag has to be added to this list, or it would keep its value through a
    // reset.
    for (const IntSetting* flag : {&GameSettings::SpawnSpinnerEventFlag, &GameSettings::CoinMultiplierEventFlag,
                                   &GameSettings::MissionSkipEventFlag, &GameSettings::BonusSpinnerEventFlag})
        flag->Set(0);
}

// The request, success and fail reports of one placement hand over the same flag together with the
// event, so all three must name the same setting. Passing another placement's flag would mix two
// funnels.
void SpinnerMergeEventManager::SpawnSpinnerRVRequested() {
    Reporter::ReportFunnelRequest(GameSettings::SpawnSpinnerEventFlag,
                                  RewardedVideo("spawn_spinner", Texts::MainLevel(), "request"));
}
void SpinnerMergeEventManager::SpawnSpinnerRVSucceed() {
    Reporter::ReportFunnelSuccess(GameSettings::SpawnSpinnerEventFlag,
                                  RewardedVideo("spawn_spinner", Texts::MainLevel(), "success"));
    // A success also counts as an advert seen, so it feeds the first-advert report as the
    // interstitial handlers do.
    FTUE_FirstAd("SpawnSpinnerRV");
}
// Reached from the advert callback for the "SpawnCharacter" placement.
void SpinnerMergeEventManager::SpawnSpinnerRVFailed(const std::string& failureReason) {
    Reporter::ReportFunnelFail(GameSettings::SpawnSpinnerEventFlag,
                               RewardedVideoFail("spawn_spinner", Texts::MainLevel(), failureReason));
}

// The element is the stored main level for each outcome, with no regard to win or loss. It can
// therefore differ from that of the CoinMultiplierRVClicked event, which steps back one level
// after a win.
void SpinnerMergeEventManager::CoinMultiplierRVRequested() {
    Reporter::ReportFunnelRequest(GameSettings::CoinMultiplierEventFlag,
                                  RewardedVideo("coin_multiplier", Texts::MainLevel(), "request"));
}
void SpinnerMergeEventManager::CoinMultiplierRVSucceed() {
    Reporter::ReportFunnelSuccess(GameSettings::CoinMultiplierEventFlag,
                                  RewardedVideo("coin_multiplier", Texts::MainLevel(), "success"));
    FTUE_FirstAd("CoinMultiplierRV");
}
// Reached from the advert callback for the "LevelCompleteCash" placement.
void SpinnerMergeEventManager::CoinMultiplierRVFailed(const std::string& failureReason) {
    Reporter::ReportFunnelFail(GameSettings::CoinMultiplierEventFlag,
                               RewardedVideoFail("coin_multiplier", Texts::MainLevel(), failureReason));
}

// The mission's description takes the place of the level as the element. Request and outcome line
// up just when both are given the same text.
void SpinnerMergeEventManager::MissionSkipRVRequested(const std::string& missionDescription) {
    Reporter::ReportFunnelRequest(GameSettings::MissionSkipEventFlag,
                                  RewardedVideo("mission_skip", missionDescription, "request"));
}
void SpinnerMergeEventManager::MissionSkipRVSucceed(const std::string& missionDescription) {
    Reporter::ReportFunnelSuccess(GameSettings::MissionSkipEventFlag,
                                  RewardedVideo("mission_skip", missionDescription, "success"));
    FTUE_FirstAd("MissionSkipRV");
}
// When called from the advert callback, the description is the one ReportContext gives at that
// moment, which is empty if no provider is installed.
void SpinnerMergeEventManager::MissionSkipRVFailed(const std::string& missionDescription,
                                                   const std::string& failureReason) {
    Reporter::ReportFunnelFail(GameSettings::MissionSkipEventFlag,
                               RewardedVideoFail("mission_skip", missionDescription, failureReason));
}

void SpinnerMergeEventManager::BonusSpinnerRVRequested() {
    Reporter::ReportFunnelRequest(GameSettings::BonusSpinnerEventFlag,
                                  RewardedVideo("bonus_spinner", Texts::MainLevel(), "request"));
}
void SpinnerMergeEventManager::BonusSpinnerRVSucceed() {
    Reporter::ReportFunnelSuccess(GameSettings::BonusSpinnerEventFlag,
                                  RewardedVideo("bonus_spinner", Texts::MainLevel(), "success"));
}
// Reached from the advert callback for the "BonusSpinner" placement.
void SpinnerMergeEventManager::BonusSpinnerRVFailed(const std::string& failureReason) {
    Reporter::ReportFunnelFail(GameSettings::BonusSpinnerEventFlag,
                               RewardedVideoFail("bonus_spinner", Texts::MainLevel(), failureReason));
}

// --- interstitials ---

void SpinnerMergeEventManager::IdleAdRequested(int coolDownTimer, const std::string& battleStatus) {
    // The request takes the delay and battle status from its caller, while the advert callbacks
    // read them from ReportContext and AnalyticsTexts.
    Reporter::Report(IdleAd("request", coolDownTimer, battleStatus));
}
void SpinnerMergeEventManager::IdleAdSucceed(int coolDownTimer, const std::string& battleStatus) {
    Reporter::Report(IdleAd("success", coolDownTimer, battleStatus));
}
void SpinnerMergeEventManager::IdleAdFailed(const std::string& failureReason, int coolDownTimer,
                                            const std::string& battleStatus) {
    // The reason fills dimension 1, which IdleAd leaves open; dimension 2 already holds the battle
    // status.
    Reporter::Report(IdleAd("fail", coolDownTimer, battleStatus).Dimension(1, failureReason));
}

// Success and failure arrive through the "EndCanvasInterstitial" branches of the advert handlers,
// but no subscription here reports the request, so the code that asks for the advert must call
// this.
void SpinnerMergeEventManager::EndOfLevelInterstitialRequested() { Reporter::Report(LevelEndInterstitial("request")); }
void SpinnerMergeEventManager::EndOfLevelInterstitialSucceed() { Reporter::Report(LevelEndInterstitial("success")); }
void SpinnerMergeEventManager::EndOfLevelInterstitialFailed(const std::string& failureReason) {
    Reporter::Report(LevelEndInterstitial("fail").Dimension(1, failureReason));
}

// --- app-open adverts ---

void SpinnerMergeEventManager::AppOpenAdRequested() { Reporter::Report(AppOpen("request")); }
void SpinnerMergeEventManager::AppOpenAdSucceed() { Reporter::Report(AppOpen("success")); }
void SpinnerMergeEventManager::AppOpenAdFailed(const std::string& failureReason) {
    Reporter::Report(AppOpen("fail").Dimension(1, failureReason));
}
