/*
 * Runs a visit to the scrap upgrade view as a chain of clocks and flags. Begin loads the wallet
 * and the stored share, and Update turns the button's state into one press and one release.
 * LateUpdate then spends scrap, queues each new total and shows it kDisplayLag seconds later.
 * Reaching the full cost on the display, not in the spending, starts the unlock, followed by the
 * fly-in after a tap. StopFlowAction writes the wallet and share back, so it has to run before
 * Leave once scrap has been spent.
 */
#include "meta/SpinnerScrapUpgradeManager.h"

#include <algorithm>
#include <cmath>

#include "content/ScrapBuildCatalog.h"
#include "foundation/Extension.h"
#include "foundation/VibratePop.h"
#include "foundation/SoundManager.h"
#include "foundation/settings/CheckedSettings.h"
#include "foundation/settings/GameSettings.h"
#include "foundation/settings/StoredRange.h"
#include "main_mode/BalanceManager.h"
#include "main_mode/EnemySpawnLogic.h"
#include "main_mode/SpinnerManager.h"
#include "main_mode/UIManager.h"
#include "meta/ScrapUpgradeUIManager.h"
#include "platform/core/Engine.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "services/SpinnerMergeEventManager.h"

namespace {

SpinnerMergeEventManager* Events() { return SpinnerMergeEventManager::instance(); }

// Accepts null, so a view that lacks one of these objects still works.
void SetActive(eng::Object* o, bool active) {
    if (o) o->SetActive(active);
}

std::string Amount(double v) { return Extension::FormatFloatWithPrefix(v, false, true); }

// The unlock sequence's waits, from its start, in seconds.
constexpr float kPulseAt = 0.2f, kConfettiAt = 0.35f, kTextsAt = 0.7f, kScreenAt = 1.2f;
// The fly-in ends after both waits, 1.2 + 0.4 = 1.6 s; the spinner rests at its target for the
// last 0.4 s.
constexpr float kFlySeconds = 1.2f, kButtonPunchSeconds = 0.4f;
// Where the buy button sits, in the view's top-centre anchored pixels.
constexpr eng::Vec2 kFlyTo{-125, 800};

}  // namespace

// The share really paid, which is what gets stored; showedPercentage is the delayed one for
// drawing. A cost of zero or less gives 0 instead of a division by zero.
float SpinnerScrapUpgradeManager::currentPercentage() const {
    const int cost = currentMaskSpinner.scrapCost();
    return cost > 0 ? std::min(1.0f, static_cast<float>(scrapPaid) / static_cast<float>(cost)) : 0.0f;
}

float SpinnerScrapUpgradeManager::showedPercentage() const {
    const int cost = currentMaskSpinner.scrapCost();
    return cost > 0 ? std::min(1.0f, static_cast<float>(shownPaid) / static_cast<float>(cost)) : 0.0f;
}

// Resets what the last visit left behind. clock_ may run on, because due times are relative to it
// and the queue is emptied here.
void SpinnerScrapUpgradeManager::Begin() {
    if (!view) view = ScrapUpgradeUIManager::instance();
    GameSettings::ScrapUpgradeShowed.Set(1);
    currentState = ScrapUpgradeState::locked;
    fillStarted = scrapButtonOnHold = released_ = wasPressed_ = false;
    numOfUnlockActionTriggered = scrapSpent = 0;
    amountSpentTemp = 0;
    pending_.clear();
    unlockClock_ = flyClock_ = -1;
    remainingScrapsBeforeUpgrade = 0;
    // With a spawn level of 3 the spinner built is level 5. Once the unlock has raised the spawn
    // level to 4, the text in UnlockStep names 4 + 1, the same level.
    SetPhaseOneSpinner(CheckedSettings::SpawnLevel() + 2);
    if (view) {
        SetActive(view->root, true);
        SetActive(view->unLockedUI, false);
        SetActive(view->homeButton, true);
    }
    EnableLockedUI();
}

// Loads the spinner of a 1-based level: level 5 takes picture 4, and levels past the last picture
// reuse that one. The model must be set before the cost is read from it below.
void SpinnerScrapUpgradeManager::SetPhaseOneSpinner(int level) {
    spinnerLevel = level;
    totalScraps = CheckedSettings::Scraps();
    currentMaskSpinner.model = ScrapBuildCatalog::Shipped().ModelOfLevel(level);
    if (UIManager* ui = UIManager::instance()) {
        const auto& pictures = ui->PlayerBladeSprite;
        if (!pictures.empty())
            currentMaskSpinner.picture = pictures[static_cast<size_t>(std::clamp<int>(level - 1, 0, static_cast<int>(pictures.size()) - 1))];
    }
    // The share is stored as a float; the scrap paid is its whole part of the cost.
    const float share = StoredRange::Read(GameSettings::ScrapUpgradePercentage, 0.0f, 1.0f);
    const int cost = currentMaskSpinner.scrapCost();
    // Rounding recovers the whole count from the float share: 333 of 1000 is stored as about 0.333
    // and comes back as 333, where cutting could give 332. The cap of cost - 1 leaves at least one
    // scrap to pay, so even a stored share of 1 still passes through the unlock. The cost must be
    // at least 1 for the clamp's range to be valid.
    scrapPaid = shownPaid = std::clamp(static_cast<int>(std::lround(share * cost)), 0, cost - 1);
    currentMaskSpinner.SetShare(showedPercentage());
    currentMaskSpinner.currentRotationSpeed = 0;
}

// Mixes two moments on purpose: the scrap still needed follows the delayed shownPaid, while the
// wallet count is the current one.
void SpinnerScrapUpgradeManager::RefreshTexts() {
    if (!view) return;
    const int cost = currentMaskSpinner.scrapCost();
    if (view->percentageText) view->percentageText->text = Amount(cost - shownPaid) + " SCRAP TO BUILD";
    view->showedScrapCount = totalScraps;
    if (view->scrapCountText) view->scrapCountText->text = Amount(totalScraps);
}

void SpinnerScrapUpgradeManager::EnableLockedUI() {
    if (!view) return;
    SetActive(view->lockedUI, true);
    SetActive(view->unLockedUI, false);
    // Zero means not yet taken in this visit; Begin sets it so.
    if (remainingScrapsBeforeUpgrade == 0) remainingScrapsBeforeUpgrade = currentMaskSpinner.scrapCost() - scrapPaid;
    RefreshTexts();
    const int index = spinnerLevel - 1;
    if (view->spinnerHP)
        view->spinnerHP->text = "HP " + Amount(EnemySpawnLogic::GetPlayerSpinnerHpFromThePrefab(index));
    if (view->spinnerAttack)
        view->spinnerAttack->text = "DMG " + Amount(EnemySpawnLogic::GetPlayerSpinnerATKFromThePrefab(index));
    // With an empty wallet there is nothing to hold the button for, so the way on replaces it.
    const bool empty = totalScraps <= 0;
    if (view->scrapUpgradeButton) SetActive(&view->scrapUpgradeButton->object(), !empty);
    SetActive(view->tapToBuild, !empty);
    SetActive(view->tapToContinueButton, empty);
}

void SpinnerScrapUpgradeManager::ScrapButtonPointerDown() {
    if (fillStarted || released_) return;  // one press a visit
    // Set before the wallet check, so a press with no scrap also uses up the visit's single press.
    fillStarted = true;
    if (auto* e = Events()) e->ScrapTapToBuild();
    if (CheckedSettings::Scraps() <= 0) {
        StopFlowAction();
        return;
    }
    StartFlowAction();
}

void SpinnerScrapUpgradeManager::StartFlowAction() {
    const int cost = currentMaskSpinner.scrapCost();
    // The scrap moved by one pass of the spending loop: a cost of 1000 gives 5, and a cost under
    // 200 would give 0 and never advance, hence the minimum of 1.
    upgradeStep = std::max(1, cost / 200);
    // A rate in scrap per second, since SpendStep multiplies it by the frame time.
    amountSpentStep = ScrapBuildCatalog::SpendRate(cost, CheckedSettings::Scraps(), ScrapBuildCatalog::Shipped().firstPhaseTime);
    if (view) SetActive(view->tapToBuild, false);
    currentMaskSpinner.shouldRotate = true;
    currentMaskSpinner.currentRotationSpeed = currentMaskSpinner.rotationSpeed;
    scrapButtonOnHold = true;
    RefreshTexts();
}

// Ends the flow for a release, an empty wallet, the home button or an unlock. Until this point the
// spending has changed only totalScraps and scrapPaid, so the wallet and the share are stored
// together here. Steps already queued are still shown afterwards.
void SpinnerScrapUpgradeManager::StopFlowAction() {
    if (numOfUnlockActionTriggered > 0) return;
    if (auto* e = Events()) e->ScrapSpent(scrapSpent);
    BalanceManager::SetScraps(totalScraps);
    GameSettings::ScrapUpgradePercentage.Set(currentPercentage());
    currentMaskSpinner.shouldRotate = false;
    scrapButtonOnHold = false;
    if (SoundManager* sound = SoundManager::instance()) sound->ResetScrapBuildPitch();
    released_ = true;
    if (!view) return;
    if (view->scrapStream) view->scrapStream->object().SetActive(false);
    // A released button cannot start the flow again in this visit: the way
    // on is the tap to continue (after an unlock, once its texts have shown).
    if (view->scrapUpgradeButton) SetActive(&view->scrapUpgradeButton->object(), false);
    // ShowStep starts unlockClock_ before calling this, which keeps the button hidden until
    // UnlockStep brings it back.
    if (numOfUnlockActionTriggered == 0 && unlockClock_ < 0) SetActive(view->tapToContinueButton, true);
}

void SpinnerScrapUpgradeManager::ScrapButtonPointerUp() {
    if (!scrapButtonOnHold || numOfUnlockActionTriggered > 0) return;
    StopFlowAction();
}

void SpinnerScrapUpgradeManager::SpendStep(float dt) {
    const int cost = currentMaskSpinner.scrapCost();
    // A fully paid build waits here for the display to catch up. This test comes before the empty
    // wallet test, so a last scrap that both empties the wallet and completes the cost leads to
    // the unlock.
    if (!scrapButtonOnHold || numOfUnlockActionTriggered > 0 || scrapPaid >= cost) return;
    if (totalScraps <= 0) {
        if (auto* e = Events()) e->ScrapBuildComplete();
        if (view) SetActive(view->tapToContinueButton, true);
        StopFlowAction();
        return;
    }
    amountSpentTemp += dt * static_cast<float>(amountSpentStep);
    timeBetweenTwoSoundPop += dt;
    timeBetweenTwoVibrationPop += dt;
    if (view && view->scrapStream) view->scrapStream->object().SetActive(true);
    // The balance may drop below zero and carries over as a debt. With 12 due and a step of 5,
    // three passes spend 15 and leave -3, which the next frames must earn back before more is
    // spent.
    while (amountSpentTemp > 1 && scrapPaid < cost && totalScraps > 0) {
        // Never more than the cost still open: the build ends at exactly its cost.
        const int s = std::min({upgradeStep, totalScraps, cost - scrapPaid});
        scrapSpent += s;
        amountSpentTemp -= static_cast<float>(s);
        totalScraps -= s;
        scrapPaid += s;
        // Holds the running total, not the amount of the step. Entries are added in order of due
        // time, so LateUpdate needs to look only at the front.
        pending_.push_back({clock_ + kDisplayLag, scrapPaid});
    }
    if (view && view->scrapCountText) view->scrapCountText->text = Amount(totalScraps);
}

// Applies one delayed total to the picture and texts. The sound and vibration timers grow only in
// SpendStep, and the first step to use one resets it, so a burst of steps does not make a burst of
// pops.
void SpinnerScrapUpgradeManager::ShowStep(const DisplayStep& step) {
    const ScrapBuildCatalog& tuning = ScrapBuildCatalog::Shipped();
    if (timeBetweenTwoSoundPop > tuning.upgradePopSoundInterval) {
        timeBetweenTwoSoundPop = 0;
        if (SoundManager* sound = SoundManager::instance()) sound->ScrapBuildPopSound();
    }
    if (timeBetweenTwoVibrationPop > tuning.upgradeVibrationInterval) {
        timeBetweenTwoVibrationPop = 0;
        VibratePop::Vibrate();
    }
    shownPaid = std::max(shownPaid, step.paid);
    currentMaskSpinner.SetShare(showedPercentage());
    RefreshTexts();
    // The clock test lets the unlock start once, even if more steps arrive.
    if (shownPaid >= currentMaskSpinner.scrapCost() && unlockClock_ < 0) {
        // The unlock: stored at once, shown over the next second.
        unlockClock_ = 0;
        if (view) SetActive(view->tapToContinueButton, false);
        if (auto* e = Events()) e->ScrapUpgradeComplete();
        // Must come before the counter is raised, because StopFlowAction returns at once when the
        // counter is above 0 and the wallet would not be stored.
        StopFlowAction();
        ++numOfUnlockActionTriggered;
        if (SoundManager* sound = SoundManager::instance()) {
            sound->ResetScrapBuildPitch();
            sound->GauntletUnlockSound();
        }
        timeBetweenTwoSoundPop = timeBetweenTwoVibrationPop = 1;
        // Must follow StopFlowAction, which has just stored a share of 1. Left at 1, the next
        // spinner would start with all but one scrap paid.
        GameSettings::ScrapUpgradePercentage.Set(0);
        if (SpinnerManager* sm = SpinnerManager::instance()) sm->UpgradeSpawnSpinner();
    }
}

// Plays the unlock until the state becomes unlockScreen. From then on it no longer touches the
// picture's scale, which FlyInStep takes over.
void SpinnerScrapUpgradeManager::UnlockStep(float dt) {
    if (unlockClock_ < 0 || currentState == ScrapUpgradeState::unlockScreen) return;
    const float before = unlockClock_;
    unlockClock_ += dt;
    // True in the one frame that crosses the given time. A long frame can cross several times at
    // once, and their actions then run in order without being lost.
    auto passed = [&](float at) { return before < at && unlockClock_ >= at; };
    if (view && view->spinnerImage) {
        auto* rect = view->spinnerImage->object().GetComponent<eng::RectTransform>();
        // A half sine wave over 0.5 s: the scale starts at 1, peaks at 1 + 0.6 * 0.5 = 1.3 at 0.45
        // s and returns to 1.
        if (rect && unlockClock_ >= kPulseAt && unlockClock_ < kPulseAt + 0.5f)
            rect->localScale = 1.0f + 0.6f * std::sin((unlockClock_ - kPulseAt) / 0.5f * 3.14159f) * 0.5f;
        else if (rect)
            rect->localScale = 1;
    }
    if (passed(kConfettiAt) && view) currentMaskSpinner.SetShare(1);
    if (passed(kTextsAt) && view) {
        if (view->youCanNowUnlockText)
            view->youCanNowUnlockText->text = "You can now spawn <color=#2AFF64>\nLevel " +
                                              std::to_string(CheckedSettings::SpawnLevel() + 1) + "</color> spinners!";
        SetActive(view->lockedUI, false);
        SetActive(view->unLockedUI, true);
    }
    if (unlockClock_ >= kScreenAt) {
        currentState = ScrapUpgradeState::unlockScreen;
        if (view) SetActive(view->tapToContinueButton, true);
    }
}

void SpinnerScrapUpgradeManager::TapToContinuePressed() {
    if (currentState == ScrapUpgradeState::unlockScreen) {
        // Further taps during the flight neither restart it nor move its starting point.
        if (flyClock_ < 0) {  // the fly-in, then the board
            flyClock_ = 0;
            auto* rect = view && view->spinnerImage ? view->spinnerImage->object().GetComponent<eng::RectTransform>() : nullptr;
            if (rect) flyFrom_ = rect->anchoredPosition;
        }
        if (view) SetActive(view->tapToContinueButton, false);
        return;
    }
    // Before the unlock screen, a tap leaves only if the stored wallet is empty or the flow has
    // ended.
    if (CheckedSettings::Scraps() <= 0 || released_) Leave();
}

void SpinnerScrapUpgradeManager::HomeButtonClicked() {
    // Stores the scrap spent so far; Leave itself saves nothing.
    if (scrapButtonOnHold) StopFlowAction();
    Leave();
}

void SpinnerScrapUpgradeManager::FlyInStep(float dt) {
    if (flyClock_ < 0) return;
    flyClock_ += dt;
    if (view && view->spinnerImage) {
        auto* rect = view->spinnerImage->object().GetComponent<eng::RectTransform>();
        const float t = std::min(flyClock_ / kFlySeconds, 1.0f);
        // Towards the buy button at the bottom left, shrinking to a tenth.
        if (rect) {
            rect->localScale = 1.0f - 0.9f * t;
            // x moves evenly while y follows t squared, which bends the path. From (0, 0), halfway
            // in time gives (-62.5, 200) at a scale of 0.55.
            rect->anchoredPosition = {flyFrom_.x + (kFlyTo.x - flyFrom_.x) * t,
                                      flyFrom_.y + (kFlyTo.y - flyFrom_.y) * t * t};
        }
    }
    if (flyClock_ >= kFlySeconds + kButtonPunchSeconds) {
        flyClock_ = -1;
        if (SoundManager* sound = SoundManager::instance()) sound->NewSpinnerUnlockedSound();
        Leave();
    }
}

void SpinnerScrapUpgradeManager::Leave() {
    if (view) SetActive(view->root, false);
    if (returnToBoard) returnToBoard();
}

// Finds presses and releases by comparing with the last frame. A button that gets hidden counts as
// released, so the flow can't stay on hold behind it.
void SpinnerScrapUpgradeManager::Update() {
    if (!view || !view->scrapUpgradeButton) return;
    const bool pressed = view->scrapUpgradeButton->pressed() && view->scrapUpgradeButton->object().activeInHierarchy();
    if (pressed && !wasPressed_) ScrapButtonPointerDown();
    if (!pressed && wasPressed_) ScrapButtonPointerUp();
    wasPressed_ = pressed;
}

void SpinnerScrapUpgradeManager::LateUpdate() {
    const float dt = engine().time.deltaTime;
    clock_ += dt;
    SpendStep(dt);
    // Shows everything that has come due, which may be several steps after a long frame. An unlock
    // started here gets its first UnlockStep in this same frame.
    while (!pending_.empty() && pending_.front().due <= clock_) {
        const DisplayStep step = pending_.front();
        pending_.pop_front();
        ShowStep(step);
    }
    UnlockStep(dt);
    FlyInStep(dt);
}

void SpinnerScrapUpgradeManager::FixedUpdate() {
    MaskSpinner& m = currentMaskSpinner;
    if (m.shouldRotate) {
        m.currentRotationSpeed = m.rotationSpeed;
    } else {
        // Slows to a stop over about 0.8 s.
        m.currentRotationSpeed = std::max(0.0f, m.currentRotationSpeed - m.rotationSpeed * 0.02f / 0.8f);
    }
    m.angle += m.currentRotationSpeed;
}
