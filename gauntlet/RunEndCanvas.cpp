#include "gauntlet/RunEndCanvas.h"

#include "foundation/SoundManager.h"
#include "foundation/settings/GameSettingsGauntlet.h"
#include "foundation/settings/StoredRange.h"
#include "gauntlet/BalanceManagerGauntlet.h"
#include "gauntlet/GameManagerGauntlet.h"
#include "gauntlet/SaveManagerGauntlet.h"
#include "platform/core/Object.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiText.h"
#include "services/EventManagerGauntlet.h"
#include "services/VandrelSDK.h"

using GS = GameSettingsGauntlet;

int RunEndCanvas::RunGemReward(int wave, int winsBefore) {
    const int sum = wave * (wave + 1) / 2;
    return winsBefore == 1 ? sum * 2 : winsBefore > 1 ? sum * 3 : sum;
}

void RunEndCanvas::EnableCanvas(RunEndCanvasTypes type) {
    if (open) return;
    open = true;
    currentType = type;
    GameManagerGauntlet* gm = GameManagerGauntlet::instance();
    SaveManagerGauntlet& save = SaveManagerGauntlet::Get();
    // The reward is fixed before the run's result is recorded (which marks
    // the run for reset).
    const int wave = gm ? gm->Wave() : 1;
    const int waves = gm ? gm->WaveCount() : 20;
    const int winsBefore = save.GetRunNumOfWins();
    const int bestBefore = save.GetRunMaxWaveReached();
    const int attempts = save.GetRunNumOfAttempts();
    const bool firstEver = attempts == 0 && winsBefore == 0 && GS::GauntletIteration.Get() == 1;
    if (gm && GS::CurrentRunIndex.Get() == 0 && attempts == 0) gm->ShowInterstitialEndOfFirstRun();
    totalGems = RunGemReward(wave, winsBefore);
    abilityPoints = StoredRange::Read(GS::GauntletCurrentRunAbilityPoints, 0, 1000000000);
    if (gemCountText) gemCountText->text = std::to_string(totalGems);
    if (abilityPointsText) abilityPointsText->text = std::to_string(abilityPoints);
    const bool win = type == RunEndCanvasTypes::win;
    if (winSetup) winSetup->SetActive(win);
    if (statsSetup) statsSetup->SetActive(!win);
    for (eng::Object* badge : {bronzeBadgeWin, silverBadgeWin, goldBadgeWin, hardModeUnlocked})
        if (badge) badge->SetActive(false);
    if (wavesCleared) {
        wavesCleared->text = std::to_string(wave) + "/" + std::to_string(waves) + " WAVES COMPLETED!" +
                             (bestBefore < wave ? "  NEW BEST" : "");
    }
    if (parent) parent->SetActive(true);
    SetButtons(true);
    if (tapToContinueButton) tapToContinueButton->object().SetActive(!win && firstEver);
    for (eng::UiButton* b : {twoXButtonLose, noThanksButtonLose})
        if (b) b->object().SetActive(!win && !firstEver);
    if (!gm) return;
    if (win) {
        if (SoundManager* s = SoundManager::instance()) s->GauntletRunSuccessSound();
        gm->RunComplete();
        const int wins = winsBefore + 1;
        eng::Object* badge = wins == 1 ? bronzeBadgeWin : wins == 2 ? silverBadgeWin : goldBadgeWin;
        if (badge) badge->SetActive(true);
        if (wins == 1 && hardModeUnlocked) hardModeUnlocked->SetActive(true);
    } else {
        gm->RunFailed();
    }
}

std::string RunEndCanvas::Status() const { return currentType == RunEndCanvasTypes::win ? "win" : "lose"; }

void RunEndCanvas::SetButtons(bool usable) {
    for (eng::UiButton* b : {twoXButtonWin, noThanksButtonWin, twoXButtonLose, noThanksButtonLose, tapToContinueButton})
        if (b) b->interactable = usable;
}

void RunEndCanvas::Pay() {
    BalanceManagerGauntlet::GainGems(totalGems);
    BalanceManagerGauntlet::GainAbilityPoints(abilityPoints);
    Invoke("RunEndReload", kReloadSeconds, [] {
        if (GameManagerGauntlet* gm = GameManagerGauntlet::instance()) gm->LoadGauntletScene();
    });
}

void RunEndCanvas::ClaimButtonPressed() {
    if (claimed || videoShowing_) return;
    claimed = true;
    SetButtons(false);
    if (auto* events = EventManagerGauntlet::instance()) events->GauntletDiamondMultiplierNoThanks(Status());
    Pay();
}

void RunEndCanvas::TwoXButtonPressed() {
    if (claimed || videoShowing_) return;
    videoShowing_ = true;
    SetButtons(false);
    if (auto* events = EventManagerGauntlet::instance()) {
        events->RVRequestedMultiplier("diamond");
        events->GauntletDiamondMultiplierClick(Status());
    }
    VandrelSDK::Monetization::ShowRewardedVideo("GauntletGem2X", [this](bool success) {
        if (RunEndCanvas::instance() != this) return;
        videoShowing_ = false;
        if (claimed) return;  // paid already: a second result pays nothing
        if (!success) {
            SetButtons(true);
            return;
        }
        if (auto* events = EventManagerGauntlet::instance()) {
            events->RVRSucceedMultiplier("diamond");
            events->GauntletDiamondMultiplierEarn(Status());
        }
        claimed = true;
        totalGems *= 2;
        if (gemCountText) gemCountText->text = std::to_string(totalGems);
        Pay();
    });
}
