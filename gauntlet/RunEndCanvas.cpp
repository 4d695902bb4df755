/*
 * Shows the result of a run and pays out its gems and ability points. EnableCanvas reads the saved
 * progress, works out and records the reward, starts the counting texts and then tells the game
 * manager how the run ended. The claim button pays the plain sum and the video button pays double
 * gems; they share `claimed`, so once one has paid the other does nothing. The tap-to-continue
 * path splits the work: PayFromTapToContinue pays, and AbilityCollectionTutorialDisabled later
 * sets `claimed` and loads the scene.
 */
#include "gauntlet/RunEndCanvas.h"

#include <algorithm>

#include "arena/AmountCounter.h"
#include "foundation/SoundManager.h"
#include "foundation/settings/GameSettingsGauntlet.h"
#include "foundation/settings/StoredRange.h"
#include "gauntlet/GameManagerGauntlet.h"
#include "gauntlet/RunRewardPayout.h"
#include "gauntlet/SaveManagerGauntlet.h"
#include "gauntlet/StatsCanvasGauntlet.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiText.h"
#include "services/EventManagerGauntlet.h"
#include "services/VandrelSDK.h"

using GS = GameSettingsGauntlet;

namespace {
EventManagerGauntlet* Events() { return EventManagerGauntlet::instance(); }

void CountUp(eng::Engine& e, eng::UiText* text, int to, float delay, const char* id) {
    if (!text) return;
    // Written at once, so the text reads 0 during the delay instead of its former content.
    text->text = "0";
    AmountCounter::Count(e, 0, static_cast<float>(to), RunEndCanvas::kCountSeconds,
                         [text](float v) { text->text = std::to_string(static_cast<int>(v)); })
        .SetDelay(delay)
        .SetId(id)
        .SetTarget(&text->object());
}
}  // namespace

int RunEndCanvas::RunGemReward(int wave, int winsBefore) {
    // The sum of 1 to `wave`: wave 5 gives 15, which becomes 30 after one earlier win and 45 after
    // two or more. One of the two factors is even, so the division loses nothing.
    const int sum = wave * (wave + 1) / 2;
    return winsBefore == 1 ? sum * 2 : winsBefore > 1 ? sum * 3 : sum;
}

void RunEndCanvas::EnableCanvas(RunEndCanvasTypes type) {
    // Repeated calls stop here, so the result is not recorded twice and the reward is not worked
    // out again from changed progress.
    if (open) return;
    open = true;
    currentType = type;
    GameManagerGauntlet* gm = GameManagerGauntlet::instance();
    SaveManagerGauntlet& save = SaveManagerGauntlet::Get();
    // Everything below is read before the run's result is recorded (which
    // raises the wins and marks the run for reset).
    const int wave = gm ? gm->Wave() : 1;
    const int waves = gm ? gm->WaveCount() : 20;
    const int winsBefore = save.GetRunNumOfWins();
    const int bestBefore = save.GetRunMaxWaveReached();
    const int attempts = save.GetRunNumOfAttempts();
    const bool win = type == RunEndCanvasTypes::win;
    // A win counts the current wave as finished; otherwise the last finished wave is the one
    // before, so losing in wave 5 reports 4.
    if (auto* events = Events()) events->GauntletRunEnd(win ? wave : wave - 1);
    for (auto [setup, shown] : {std::pair{winSetup, win}, std::pair{loseSetup, type == RunEndCanvasTypes::lose},
                                std::pair{statsSetup, type == RunEndCanvasTypes::stats}})
        if (setup) setup->SetActive(shown);
    // Cleared for every result; on a win ShowBadge turns the right one back on at the end.
    for (eng::Object* badge : {bronzeBadgeWin, silverBadgeWin, goldBadgeWin, hardModeUnlocked})
        if (badge) badge->SetActive(false);
    if (parent) parent->SetActive(true);
    SetButtons(true);
    totalGems = RunGemReward(wave, winsBefore);
    abilityPoints = StoredRange::Read(GS::GauntletCurrentRunAbilityPoints, 0, 1000000000);
    RunRewardPayout::Record(totalGems, abilityPoints);
    // Needs currentType, totalGems and abilityPoints, so it has to follow the lines that set them.
    GemCountAnimation(type == RunEndCanvasTypes::stats);
    if (stats && stats->buttonsParent) stats->buttonsParent->SetActive(type == RunEndCanvasTypes::lose);
    if (type == RunEndCanvasTypes::stats && stats) {
        // True only when there are no earlier attempts or wins and the iteration is still 1.
        const bool firstEver = attempts == 0 && winsBefore == 0 && GS::GauntletIteration.Get() == 1;
        stats->Show(wave, waves, bestBefore, firstEver);
    }
    if (gm && GS::CurrentRunIndex.Get() == 0 && attempts == 0) gm->ShowInterstitialEndOfFirstRun();
    ReportRunEndSteps(attempts, winsBefore);
    if (!gm) return;
    if (win) {
        if (SoundManager* s = SoundManager::instance()) s->GauntletRunSuccessSound();
        gm->RunComplete();
        // winsBefore leaves out the win just recorded, so the first win passes 1 and gets the
        // bronze badge.
        ShowBadge(winsBefore + 1);
    } else {
        // The stats type ends here as well: anything but a win is recorded as a failed run.
        gm->RunFailed();
    }
}

void RunEndCanvas::ReportRunEndSteps(int attempts, int winsBefore) {
    EventManagerGauntlet* events = Events();
    if (!events) return;
    // Works on the counts read before the result was recorded, which would otherwise hide a first
    // run. A non-zero run index with no attempts and no wins matches neither branch and reports
    // nothing.
    if (GS::CurrentRunIndex.Get() == 0 && attempts == 0) {
        events->GauntletFTUEFeatureFirstRunEnd();
        events->GauntletUEFirstRunEnd();
    } else if (attempts > 0 || winsBefore > 0) {
        events->GauntletFTUEEndsSecondRun();
        events->GauntletUESecondRunEnd();
    }
}

void RunEndCanvas::ShowBadge(int wins) {
    EventManagerGauntlet* events = Events();
    // The third win and those after it share the gold badge. Badges are switched on before the
    // check for the event manager, so they appear even without one.
    eng::Object* badge = wins == 1 ? bronzeBadgeWin : wins == 2 ? silverBadgeWin : goldBadgeWin;
    if (badge) badge->SetActive(true);
    if (wins == 1 && hardModeUnlocked) hardModeUnlocked->SetActive(true);
    if (!events) return;
    if (wins == 1) {
        events->GauntletFTUEWinNormalMode();
        events->GauntletUENormalModeWin();
    } else if (wins == 2) {
        events->GauntletFTUEWinHardMode();
        events->GauntletUEHardModeWin();
    } else {
        events->GauntletFTUEWinExtremeMode();
        events->GauntletUEExtremeModeWin();
    }
}

void RunEndCanvas::GemCountAnimation(bool statsLayout) {
    eng::Engine& e = engine();
    const float delay = statsLayout ? kStatsCountDelay : 0;
    eng::UiText* gems = statsLayout ? gemCountTextStats
                        : currentType == RunEndCanvasTypes::win ? gemCountTextWin
                                                                : gemCountTextLose;
    // The id "GemEarn" lets TwoXButtonPressed stop this count; the ability points have their own
    // id and keep counting, since the video does not double them.
    CountUp(e, gems, totalGems, delay, "GemEarn");
    CountUp(e, statsLayout ? abilityPointsTextStats : abilityPointsTextWin, abilityPoints, delay, "AbilityEarn");
}

// The stats type also reports as "lose".
std::string RunEndCanvas::Status() const { return currentType == RunEndCanvasTypes::win ? "win" : "lose"; }

void RunEndCanvas::SetButtons(bool usable) {
    for (eng::UiButton* b : {twoXButtonWin, noThanksButtonWin, twoXButtonLose, noThanksButtonLose})
        if (b) b->interactable = usable;
}

void RunEndCanvas::HideButtons() {
    for (eng::UiButton* b : {twoXButtonWin, noThanksButtonWin, twoXButtonLose, noThanksButtonLose})
        if (b) b->object().SetActive(false);
}

void RunEndCanvas::GainRewards() {
    if (auto* events = Events()) {
        events->GauntletGemInflowRunEnd(totalGems);
        events->GauntletAbilityPointInflowRunEnd(abilityPoints);
    }
    RunRewardPayout::Pay(totalGems, abilityPoints);
}

void RunEndCanvas::GemSpreadAnimation() {
    if (!gemSpread) return;
    gemSpread->SetActive(true);
    int shown = 0;
    // One child lights up per gem up to kMaxGemSpread and the rest are hidden: 3 gems show the
    // first three children.
    for (eng::Object* gem : gemSpread->children()) gem->SetActive(shown++ < std::min(totalGems, kMaxGemSpread));
}

void RunEndCanvas::NextLevel(float waitSeconds) {
    Invoke("RunEndReload", waitSeconds, [] {
        // The manager is looked up when the wait ends, not when it starts, so no pointer is held
        // in between.
        if (GameManagerGauntlet* gm = GameManagerGauntlet::instance()) gm->LoadGauntletScene();
    });
}

void RunEndCanvas::ClaimButtonPressed() {
    if (claimed || videoShowing_) return;
    // Set before anything is paid, so another press of either button pays nothing more.
    claimed = true;
    SetButtons(false);
    if (auto* events = Events()) events->GauntletDiamondMultiplierNoThanks(Status());
    HideButtons();
    GainRewards();
    NextLevel(kReloadSeconds);
    GemSpreadAnimation();
}

void RunEndCanvas::TwoXButtonPressed() {
    if (claimed || videoShowing_) return;
    // Set ahead of the request, so a result that arrives during the call can clear it. Until then
    // the claim button is blocked too.
    videoShowing_ = true;
    SetButtons(false);
    if (auto* events = Events()) {
        events->RVRequestedMultiplier("diamond");
        events->GauntletDiamondMultiplierClick(Status());
    }
    VandrelSDK::Monetization::ShowRewardedVideo("GauntletGem2X", [this](bool success) {
        // Compares the address before using any member, as the scene may have been replaced while
        // the video played.
        if (RunEndCanvas::instance() != this) return;
        videoShowing_ = false;
        if (claimed) return;  // paid already: a second result pays nothing
        if (!success) {
            // `claimed` is still false here, so the player can try the video again or take the
            // plain reward.
            SetButtons(true);
            return;
        }
        if (auto* events = Events()) {
            // Reports the gems the video adds, which equal the sum before doubling.
            events->GauntletGemInflowRunEndMultiplier(totalGems);
            events->RVRSucceedMultiplier("diamond");
            events->GauntletDiamondMultiplierEarn(Status());
        }
        HideButtons();
        claimed = true;
        // Doubled before GainRewards, so the payout and its inflow event both use the new sum: 15
        // becomes 30. Ability points stay as they are.
        totalGems *= 2;
        // A count still running would overwrite the doubled number with values heading for the old
        // sum, so it is stopped before the texts are set.
        engine().tweens.Kill("GemEarn");
        for (eng::UiText* t : {gemCountTextWin, gemCountTextLose, gemCountTextStats})
            if (t) t->text = std::to_string(totalGems);
        GainRewards();
        NextLevel(kReloadSeconds);
        GemSpreadAnimation();
    });
}

// Starts no reload; that is left to AbilityCollectionTutorialDisabled.
void RunEndCanvas::PayFromTapToContinue() {
    GemSpreadAnimation();
    GainRewards();
}

void RunEndCanvas::AbilityCollectionTutorialDisabled() {
    // Does nothing if a button has already paid, as that path has scheduled its own reload.
    if (claimed) return;
    claimed = true;
    if (auto* events = Events()) {
        events->GauntletFTUEAbilityScreenExit();
        events->GauntletDiamondMultiplierNoThanks(Status());
        // The tap that led here paid the run and reported its inflow.
    }
    HideButtons();
    // No wait is needed, because the gem spread was started by the earlier tap.
    NextLevel(0);
}
