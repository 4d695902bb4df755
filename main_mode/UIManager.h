#pragma once
#include <functional>
#include <vector>

#include "foundation/CustomSingleton.h"
#include "platform/core/Math.h"

namespace eng {
class Painter;
class UiButton;
class UiImage;
class UiSlider;
class UiText;
}  // namespace eng
class GameManager;
class LevelState;
class SettingPanel;
class LevelEndScript;
class LevelStartPanel;
class UnlockBladeScript;

// The main scene's interface: the wallet, gem and level texts, the settings
// screen, the board's controls (buy buttons, price, fight button), and the
// level flow's screens: announcements, the new-spinner panel, the level-end
// panels, the fight's scrap counter.
class UIManager : public CustomSingleton<UIManager> {
public:
    static inline const char* kGoShakeId = "GoShake";
    static constexpr float kRVFillSeconds = 1.0f;     // buy-by-video fill bar, game time
    static constexpr float kGoShakeInterval = 2.5f;   // idle nudge of the fight button
    // A first session shows the fight button at the first merge; a player
    // who cannot merge, or has not for this long, gets it anyway.
    static constexpr float kFirstFightButtonWait = 8.0f;

    eng::UiText* coinText = nullptr;
    eng::UiText* gemText = nullptr;
    eng::UiText* levelText = nullptr;
    eng::UiText* currentLevelText = nullptr;  // the strip's "index + 1"
    eng::UiText* nextLevelText = nullptr;     // the strip's "index + 2"
    SettingPanel* settingPanel = nullptr;
    eng::Object* HUD = nullptr;  // the merge view's interface, hidden in a fight
    eng::Object* fightHUD = nullptr;  // the fight's enemy-health bar and scrap counter
    eng::Object* mainCanvas = nullptr;

    // Level flow screens.
    LevelStartPanel* bossLevelStartPanel = nullptr;
    LevelStartPanel* hardLevelStartPanel = nullptr;
    LevelEndScript* winPanel = nullptr;
    LevelEndScript* losePanel = nullptr;
    UnlockBladeScript* unlockBladeScript = nullptr;
    eng::UiText* scrapText = nullptr;  // scrap collected in the fight
    static inline const char* kScrapCounterId = "ScrapCounter";
    static constexpr float kScrapCountDelay = 0.7f;
    static constexpr float kScrapCountSeconds = 0.3f;

    // Board controls.
    eng::UiText* spawnCostText = nullptr;
    eng::UiButton* Spawn = nullptr;
    eng::UiButton* SpawnRV = nullptr;
    eng::UiSlider* spawnRVSlider = nullptr;
    eng::UiText* spawnRVNoInternetText = nullptr;
    eng::UiButton* fightButton = nullptr;
    eng::UiImage* SpawnBladeImg = nullptr;
    eng::UiImage* SpawnBladeRewardImg = nullptr;
    // One picture per spawn level (template index).
    std::vector<std::function<void(eng::Painter&, eng::Rect)>> PlayerBladeSprite;
    // Screens that, while shown, keep the pointer off the board (missions,
    // collection, new-spinner panel, announcements, shop, tutorial hand).
    std::vector<eng::Object*> boardBlockingScreens;

    void Update() override;
    void InitializeUI();
    void SetGemText();
    void SetCoinText(float wallet);
    void SetSpawnCostText(int price);
    void ToogleSound();
    void ToogleVibration();
    void SettingButtonPressed();
    void CollectionButtonPressed();
    // Reports the press with whether the missions marker was showing.
    void MissionButtonPressed(bool badgeShowing);
    void MissionCloseButtonClicked();
    // The new-spinner panel's close control.
    void BladesPannelCloseButtonPressed();

    // Level start: the daily reward (levels 3 on; the panel runs the next
    // two steps when closed), else the announcements and the level bonus.
    void CheckForDailyRewards();
    // Opens the daily rewards panel, which runs the level-start steps when it
    // closes; false when the game has none. Set by the scene that builds both.
    std::function<bool()> openDailyRewards;
    // Never right after a loss: the boss or the hard announcement.
    void CheckForAnnouncements();
    // The level's completion bonus into the win panel and its multiplier.
    void SetWinPanel();
    void BackGroundChange();
    // Counts the fight's scrap counter up from `startScrapCount` to `scrapCount`.
    void UpdateScrapTextInGame(int startScrapCount, int scrapCount);

    // Level kinds of a level index.
    static bool IsHardLevel(int levelIndex);
    // 3 on a boss level, 2 on a hard level, else 1.
    static int LevelCompletionBonus(int levelIndex);

    // Which buy button shows, from the wallet and the price.
    void SetRVButton();
    void ShowSpawnBladePicture(int spawnLevel);
    // Replays the no-connection notice of a failed video.
    void ShowNoInternetNotice();
    // The fight button's "GoShake" shake.
    void ShakeFightButton();
    void ShowFightButton(bool show);
    bool IsBoardInputBlocked() const;

private:
    float shakeTimer_ = 0;
    float hiddenFightTimer_ = 0;
    void RevealFightButtonWhenStuck(const LevelState& gm);
};
