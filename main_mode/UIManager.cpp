/*
 * Drives the main screen: texts, buttons, level-start steps and the hints that lead the player to
 * the fight. InitializeUI fills the widgets from the checked settings, and other code calls the
 * setters again when a value changes. The level-start chain offers daily rewards first, then
 * announcements, then the win panel's bonus. Update runs the timers that reveal and shake the
 * fight button. Most widget pointers are tested before use, so a screen lacking some of them still
 * works, and repeated tweens share fixed ids so that a new one can replace the old.
 */
#include "main_mode/UIManager.h"

#include "platform/core/Log.h"

#include <algorithm>

#include "services/AppStart.h"
#include "foundation/Extension.h"
#include "foundation/GameRandom.h"
#include "foundation/SettingPanel.h"
#include "foundation/SoundToggle.h"
#include "foundation/settings/CheckedSettings.h"
#include "foundation/settings/GameSettings.h"
#include "arena/AmountCounter.h"
#include "main_mode/CashMultiplier.h"
#include "main_mode/BossLevel.h"
#include "main_mode/LevelState.h"
#include "main_mode/LevelEndScript.h"
#include "main_mode/LevelStartPanel.h"
#include "main_mode/PlayerSpinner.h"
#include "main_mode/SpinnerSpawnLogic.h"
#include "main_mode/UnlockBladeScript.h"
#include "platform/core/Engine.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiSlider.h"
#include "platform/ui/UiText.h"
#include "platform/ui/UiTweens.h"
#include "services/SpinnerMergeEventManager.h"
#include "services/VandrelSDK.h"

namespace {
const char* kRVFillId = "SpawnRVFill";
const char* kNoInternetId = "spawnRVNoInternet";
constexpr float kNoInternetSeconds = 1.6f;
}  // namespace

void UIManager::InitializeUI() {
    SetGemText();
    SetCoinText(CheckedSettings::Coins());
    SetSpawnCostText(CheckedSettings::SpawnCost());
    ShowSpawnBladePicture(CheckedSettings::SpawnLevel());
    BackGroundChange();
    const int level = CheckedSettings::LevelIndex();
    // The stored index counts from 0 and the shown level from 1, so index 4 reads "LEVEL 5" with 6
    // as the next level.
    if (levelText) levelText->text = "LEVEL " + std::to_string(level + 1);
    if (currentLevelText) currentLevelText->text = std::to_string(level + 1);
    if (nextLevelText) nextLevelText->text = std::to_string(level + 2);
    SoundToggle::ApplyStoredSound();
    // The notice starts hidden and is shown on request by ShowNoInternetNotice.
    if (spawnRVNoInternetText) spawnRVNoInternetText->object().SetActive(false);
    // During the first-merge onboarding the fight button waits for the merge.
    ShowFightButton(GameSettings::MissionFirstTime.Get() != 0);
    SetRVButton();
    if (scrapText) scrapText->text = AmountCounter::Whole(0);
    SetWinPanel();
}

// Uses the listed difficulty without easing, so losing does not take away a level's hard label or
// its bonus. Bosses are ruled out first because they have their own panel and bonus.
bool UIManager::IsHardLevel(int levelIndex) {
    if (BossLevel::Is(levelIndex)) return false;
    const SpinnerSpawnLogic* logic = SpinnerSpawnLogic::instance();
    return logic && logic->GetDifficultyLevel(levelIndex, false) == DiffucultyLevel::hard;
}

int UIManager::LevelCompletionBonus(int levelIndex) {
    if (BossLevel::Is(levelIndex)) return 3;
    return IsHardLevel(levelIndex) ? 2 : 1;
}

// The offer is made at level index 2 if it has not been shown yet, or at any index above 1 during
// the first session. The remaining steps run here only when no reward screen opened.
void UIManager::CheckForDailyRewards() {
    const int level = CheckedSettings::LevelIndex();
    const AppStart* start = AppStart::instance();
    const bool offer = (level == 2 && GameSettings::DailyRewardShown.Get() == 0) ||
                       (start && start->firstSession && level > 1);
    // The callback's result tells whether the screen really opened; on false the code falls
    // through, so the level-start steps are not lost.
    if (offer && openDailyRewards && openDailyRewards()) {  // runs the next steps when it closes
        if (auto* events = SpinnerMergeEventManager::instance()) events->FTUE_DailyRewards();
        return;
    }
    CheckForAnnouncements();
    SetWinPanel();
}

void UIManager::CheckForAnnouncements() {
    eng::Log::Info("Level start steps: announcements and the level bonus");
    if (CheckedSettings::ConsecutiveLosses() != 0) return;  // a retry is not announced
    const int level = CheckedSettings::LevelIndex();
    if (BossLevel::Is(level)) {
        if (bossLevelStartPanel) bossLevelStartPanel->EnablePanel();
    } else if (IsHardLevel(level)) {
        if (hardLevelStartPanel) hardLevelStartPanel->EnablePanel();
    }
}

void UIManager::SetWinPanel() {
    if (!winPanel) return;
    const int bonus = LevelCompletionBonus(CheckedSettings::LevelIndex());
    // The win panel and its cash multiplier each hold their own copy of the bonus, so both are
    // written, including a bonus of 1 that replaces the value from an earlier level.
    winPanel->endOfLevelScoreMultiplier = bonus;
    if (winPanel->cashMultiplier) winPanel->cashMultiplier->endOfLevelScoreMultiplier = bonus;
    if (bonus > 1) winPanel->SetLevelCompletionBonus(bonus);
}

void UIManager::BackGroundChange() {
    LevelState* gm = LevelState::instance();
    if (!gm || gm->backgrounds.empty()) return;
    const int count = static_cast<int>(gm->backgrounds.size());
    // Integer division changes the background every ten levels: indexes 0 to 8 give 0 and 9 to 18
    // give 1. Once the result passes the last background, one is drawn at random instead.
    int chosen = (CheckedSettings::LevelIndex() + 1) / 10;
    if (chosen >= count) chosen = GameRandom::Get().Range(0, count);
    // Goes through the whole list so that the previous background is switched off as the chosen
    // one comes on; null entries are skipped.
    for (int i = 0; i < count; ++i)
        if (eng::Object* b = gm->backgrounds[static_cast<size_t>(i)]) b->SetActive(i == chosen);
}

void UIManager::UpdateScrapTextInGame(int startScrapCount, int scrapCount) {
    if (!scrapText) return;
    // Stops a count still running from an earlier call, which would otherwise write to the same
    // text as the new one.
    engine().tweens.Kill(kScrapCounterId);
    eng::UiText* text = scrapText;
    // Shows the start value at once, since the count itself begins only after its delay.
    text->text = AmountCounter::Whole(static_cast<float>(startScrapCount));
    AmountCounter::Count(engine(), static_cast<float>(startScrapCount), static_cast<float>(scrapCount), kScrapCountSeconds,
                         [text](float v) { text->text = AmountCounter::Whole(v); })
        .SetDelay(kScrapCountDelay)
        .SetId(kScrapCounterId)
        .SetTarget(&object());
}

void UIManager::SetGemText() {
    if (gemText) gemText->text = Extension::FormatFloatWithPrefix(CheckedSettings::Gems(), false, true);
}

void UIManager::SetCoinText(float wallet) {
    if (coinText) coinText->text = Extension::FormatFloatWithPrefix(wallet, true, true);
}

void UIManager::SetSpawnCostText(int price) {
    if (spawnCostText) spawnCostText->text = Extension::FormatFloatWithPrefix(price, true, true);
}

void UIManager::ToogleSound() { SoundToggle::ToggleSound(); }
void UIManager::ToogleVibration() { SoundToggle::ToggleVibration(); }

void UIManager::SettingButtonPressed() {
    if (auto* events = SpinnerMergeEventManager::instance()) events->SettingsButtonClicked();
    if (settingPanel) settingPanel->EnablePanel();
}

void UIManager::CollectionButtonPressed() {
    if (auto* events = SpinnerMergeEventManager::instance())
        events->CollectionButtonClicked(GameSettings::CollectionNewSpinner.Get() != 0 ? 1 : 0);
}

void UIManager::MissionButtonPressed(bool badgeShowing) {
    if (auto* events = SpinnerMergeEventManager::instance()) events->MissionsButtonClicked(badgeShowing ? 1 : 0);
}

void UIManager::MissionCloseButtonClicked() {
    if (auto* events = SpinnerMergeEventManager::instance()) events->FTUE_MissionClose();
}

void UIManager::BladesPannelCloseButtonPressed() {
    if (unlockBladeScript) unlockBladeScript->DisablePanel();
    // The dismissal is reported as an onboarding step on the first level only; later closes just
    // hide the panel.
    if (CheckedSettings::LevelIndex() == 0)
        if (auto* events = SpinnerMergeEventManager::instance()) events->FTUE_SpinnerUnlockDismiss();
}

// Shows one of the two spawn buttons: the coin one when the wallet covers the cost, equality
// included, otherwise the video one. Each call settles the state afresh, so call it again after
// coins or the price change.
void UIManager::SetRVButton() {
    if (!Spawn || !SpawnRV) return;
    LevelState* gm = LevelState::instance();
    // Prefers the running level's coin count and falls back to the stored coins when there is no
    // level state.
    const float wallet = gm ? gm->coinCount : CheckedSettings::Coins();
    const bool affordable = wallet >= static_cast<float>(CheckedSettings::SpawnCost());
    Spawn->object().SetActive(affordable);
    SpawnRV->object().SetActive(!affordable);
    // Stops a fill from an earlier call before the button state is decided again; otherwise it
    // could keep moving the slider alongside a new one.
    engine().tweens.Kill(kRVFillId);
    const int group = VandrelSDK::ActiveTestGroupIndex();
    // Without a fill to wait for, the slider is hidden and the video button made usable at once,
    // which also undoes the lock an earlier fill may have left.
    if (affordable || !spawnRVSlider || (group != 2 && group != 3)) {
        if (spawnRVSlider) spawnRVSlider->object().SetActive(false);
        SpawnRV->interactable = true;
        return;
    }
    // Test groups 2 and 3: the video offer unlocks after a short fill.
    SpawnRV->interactable = false;
    spawnRVSlider->object().SetActive(true);
    // The fill restarts from empty on each call that gets here, and the button stays locked until
    // it completes.
    spawnRVSlider->SetValueWithoutNotify(0);
    eng::UiSlider* slider = spawnRVSlider;
    eng::UiButton* button = SpawnRV;
    eng::TweenValue(*slider, 1, kRVFillSeconds).SetId(kRVFillId).OnComplete([slider, button] {
        button->interactable = true;
        slider->object().SetActive(false);
    });
}

void UIManager::ShowSpawnBladePicture(int spawnLevel) {
    // Also guards the clamp below, whose upper bound would be -1 for an empty list. With 12
    // pictures, level 20 shows picture 11.
    if (PlayerBladeSprite.empty()) return;
    const size_t i = static_cast<size_t>(std::clamp(spawnLevel, 0, static_cast<int>(PlayerBladeSprite.size()) - 1));
    for (eng::UiImage* img : {SpawnBladeImg, SpawnBladeRewardImg})
        if (img) img->customDraw = PlayerBladeSprite[i];
}

void UIManager::ShowNoInternetNotice() {
    if (!spawnRVNoInternetText) return;
    eng::Object& notice = spawnRVNoInternetText->object();
    // Switching off and on again gives a notice that is already showing a fresh activation.
    notice.SetActive(false);
    notice.SetActive(true);
    if (auto* rect = notice.GetComponent<eng::RectTransform>()) eng::PunchScale(*rect, 0.25f, 0.35f);
    // Drops the hide timer of an earlier notice, so a second request gets its full display time
    // instead of being cut short.
    CancelInvoke(kNoInternetId);
    Invoke(kNoInternetId, kNoInternetSeconds, [&notice] { notice.SetActive(false); });
}

void UIManager::ShakeFightButton() {
    // Returning here leaves the shake timer running, so a button that was hidden past the interval
    // shakes as soon as it can be seen.
    if (!fightButton || !fightButton->object().activeInHierarchy()) return;
    auto* rect = fightButton->object().GetComponent<eng::RectTransform>();
    if (!rect) return;
    // Ends the previous shake before starting another, so two punches do not work on the same
    // scale together.
    engine().tweens.Kill(kGoShakeId, true);
    eng::PunchScale(*rect, 0.12f, 0.5f, 8).SetId(kGoShakeId);
    shakeTimer_ = 0;
}

void UIManager::ShowFightButton(bool show) {
    if (fightButton) fightButton->object().SetActive(show);
}

// Uses the state in the hierarchy, so a screen whose parent is hidden does not block the board.
bool UIManager::IsBoardInputBlocked() const {
    if (settingPanel && settingPanel->panel && settingPanel->panel->activeInHierarchy()) return true;
    for (const eng::Object* screen : boardBlockingScreens)
        if (screen && screen->activeInHierarchy()) return true;
    return false;
}

void UIManager::Update() {
    // A board with spinners on it nudges the player towards the fight.
    LevelState* gm = LevelState::instance();
    if (!gm || gm->players.empty() || gm->fightStartedBool) {
        // Starting over here means a full interval passes after the first spinner appears before
        // the button shakes.
        shakeTimer_ = 0;
        return;
    }
    // Comes before the shake check, so a button revealed in this frame can already be shaken in
    // it.
    RevealFightButtonWhenStuck(*gm);
    shakeTimer_ += engine().time.deltaTime;
    if (shakeTimer_ >= kGoShakeInterval) ShakeFightButton();
}

// Keeps the player from being stranded while the fight button is hidden: it appears when no merge
// or purchase is possible, or after kFirstFightButtonWait seconds at the latest.
void UIManager::RevealFightButtonWhenStuck(const LevelState& gm) {
    if (!fightButton || fightButton->object().activeSelf()) return;
    std::vector<int> levels;
    for (const PlayerSpinner* p : gm.players) levels.push_back(p->level);
    std::sort(levels.begin(), levels.end());
    // Sorting puts equal levels side by side, so one pass over neighbours finds a pair: 3, 1, 3
    // becomes 1, 3, 3.
    const bool pairOnBoard = std::adjacent_find(levels.begin(), levels.end()) != levels.end();
    const bool canBuy = CheckedSettings::Coins() >= static_cast<float>(CheckedSettings::SpawnCost());
    // Adds up only in frames where the button is hidden, spinners are on the board and the fight
    // has not started.
    hiddenFightTimer_ += engine().time.deltaTime;
    if ((!pairOnBoard && !canBuy) || hiddenFightTimer_ >= kFirstFightButtonWait) ShowFightButton(true);
}
