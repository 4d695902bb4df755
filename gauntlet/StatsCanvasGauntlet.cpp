/*
 * Lays out the end-of-run statistics and paces them with named timers. Show resets the flags,
 * hides the controls and schedules what appears next, while LateUpdate moves the bar once the fill
 * timer has set startToFill. On the very first run the tap button claims the payment, then leads
 * either into the upgrade lesson or to a delayed scene reload.
 */
#include "gauntlet/StatsCanvasGauntlet.h"

#include <algorithm>

#include "gauntlet/GameManagerGauntlet.h"
#include "gauntlet/RunEndCanvas.h"
#include "gauntlet/SaveManagerGauntlet.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "platform/ui/UiTweens.h"

namespace {
// Reads the saved level of ability type 0. A save with no such entry counts as first level, so the
// lesson can still start.
bool FreezeAtFirstLevel() {
    for (const AbilitySaveData& a : SaveManagerGauntlet::Get().save.abilitySaveData)
        if (a.abilitieType == 0) return a.abilityLevel <= 1;
    return true;
}
}  // namespace

void StatsCanvasGauntlet::Show(int wave, int waves, int bestBefore, bool firstEver) {
    continueButtonPressed = startToFill = false;
    if (wavesCleared) wavesCleared->text = std::to_string(wave) + "/" + std::to_string(waves) + " WAVES COMPLETED!";
    // The casts keep the fraction: 7 of 20 gives 0.35, where whole-number division would give 0.
    // Zero waves gives an empty bar instead of a division by zero.
    targetFill = waves > 0 ? std::clamp(static_cast<float>(wave) / static_cast<float>(waves), 0.0f, 1.0f) : 0;
    // Only a strictly higher wave counts, so equalling the record shows no notice.
    if (newBestText) newBestText->SetActive(bestBefore < wave);
    if (fillImage) fillImage->fillAmount = 0;
    if (buttonsParent) buttonsParent->SetActive(false);
    if (tapToContinueButton) tapToContinueButton->object().SetActive(false);
    if (tapToContinueText) tapToContinueText->object().SetActive(false);
    if (bottomPart) bottomPart->SetActive(false);
    Invoke("StatsFill", kFillDelay, [this] { startToFill = true; });
    if (!firstEver) {
        Invoke("StatsButtons", kButtonsDelay, [this] {
            if (buttonsParent) buttonsParent->SetActive(true);
        });
        return;
    }
    Invoke("StatsTapText", kButtonsDelay, [this] {
        if (!tapToContinueText) return;
        tapToContinueText->object().SetActive(true);
        if (auto* rect = tapToContinueText->object().GetComponent<eng::RectTransform>()) {
            // Starts at zero so that the tween grows the text from nothing.
            rect->localScale = 0;
            eng::TweenScale(*rect, 1, kTapTextSeconds);
        }
    });
    // Due at 0.4 + 0.3 + 0.8 = 1.5 seconds, well after the text has finished growing.
    Invoke("StatsTapButton", kButtonsDelay + kTapTextSeconds + kTapButtonDelay, [this] {
        if (tapToContinueButton && !continueButtonPressed) tapToContinueButton->object().SetActive(true);
    });
}

void StatsCanvasGauntlet::LateUpdate() {
    if (!startToFill || !fillImage) return;
    // The min stops the bar exactly at its target; at one share per second, 0.35 takes about 0.35
    // seconds.
    fillImage->fillAmount = std::min(targetFill, fillImage->fillAmount + kFillSpeed * engine().time.deltaTime);
}

void StatsCanvasGauntlet::TapToContinueButtonPressed() {
    // Keeps repeated taps from paying twice; Show clears the flag again.
    if (continueButtonPressed) return;
    continueButtonPressed = true;
    if (RunEndCanvas* canvas = RunEndCanvas::instance()) canvas->PayFromTapToContinue();
    if (tapToContinueButton) tapToContinueButton->object().SetActive(false);
    if (tapToContinueText) tapToContinueText->object().SetActive(false);
    if (startUpgradeLesson && FreezeAtFirstLevel()) {
        if (bottomPart) bottomPart->SetActive(true);
        startUpgradeLesson();
        // The lesson takes over from here, so no reload is scheduled under it.
        return;
    }
    Invoke("StatsReload", kReloadSeconds, [] {
        if (GameManagerGauntlet* gm = GameManagerGauntlet::instance()) gm->LoadGauntletScene();
    });
}
