#pragma once
#include <functional>
#include <string>
#include <vector>

#include "arena/BoardDrag.h"
#include "arena/BoardRules.h"
#include "foundation/CustomSingleton.h"
#include "main_mode/LevelState.h"
#include "platform/core/Math.h"
#include "platform/core/Signal.h"

class PlayerSpinner;
class CharacterBase;
class SpawnPoint;

// The main scene's controller: one per load of the main scene (one level).
// Between fights it runs the board (the arena's drag, by this mode's merge
// rules), buying, and the coin wallet. It runs the level: the start
// sequence, the fight's start, its win and loss, and leaving the level.
class GameManager : public CustomSingleton<GameManager>, public LevelState, private BoardRules {
public:
    GameManager() : LevelState(&CurrentLevel) {}
    using CustomSingleton<GameManager>::instance;

    static constexpr int kTargetFrameRate = 60;

    bool firstLoad = false;  // the saved board has been restored; buying waits for it

    bool levelWin = false;
    // The resume offer of an interrupted gauntlet run; unset while the
    // gauntlet's entry button is not in the scene.
    std::function<bool()> gauntletDuringEvent;
    std::function<void()> showGauntletResumePopUp;
    // The confetti of a win; unset: none.
    std::function<void()> playConfetti;

    // The drag over the board, by this mode's rules (below).
    BoardDrag board{*this};

    // The level's coin reward while the level-end panel pays it out (counted
    // up, then multiplied); 0 at the scene start. Leaving the level stores
    // the wallet at fight start plus this.
    float currentLvlcoinCount = 0;

    // Raised with the new highest level (1-based) when a merge reaches it;
    // the new-spinner panel and the collection badge listen.
    eng::Signal<int> onNewSpinnerLevel;
    // The tutorial's side of the board (meta listens; unset or silent when
    // the scene has no tutorial): the saved board has been restored; a
    // purchase during the first-merge onboarding left an even roster; and
    // whether spinners may be picked up now.
    eng::Signal<> boardRestored;
    eng::Signal<> evenSpawnDuringOnboarding;
    std::function<bool()> playerMayTouchGrid;

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

    // The level flow.
    void StartFight();
    void StopFight(bool win);
    void WIN();
    void LOSE();
    // WIN / LOSE after `delay` seconds of game time.
    void LateWin(float delay);
    void LateLose(float delay);
    // Ends the running fight now, won or lost, as its last hit would (the
    // debug panel's cheat). False when no fight is running.
    bool EndFightNow(bool win);
    void NextLevel();
    void Restart();
    void AddMoneyInEnd();
    void CheckForGauntletMode(bool levelstartCanvasCheck) override;
    void CheckFirstFail();
    void LoadScrapUpgradeScene();
    void ComebackFromTheScrapUpgrade();
    // The scrap upgrade view's hand-back: the board shows again, the level's
    // enemies come, then the daily reward check.
    void ReturnFromScrapUpgradeView();
    static constexpr float kEndPanelDelay = 1.0f;  // game time from the fight's end to the panel

    void LoadPlayerSpinners();
    // Fills the enemy side for this level (boss line-up or hit-point budget).
    void LoadEnemy();

    // Buying and the wallet.
    void SpawnChar();
    void SpawnCharRV();
    void AddMoney(int value) override;
    void VibrateIt();

    // Spawn price on the very first start: 15 x level index + 15.
    static int FirstSpawnCost(int levelIndex);
    // Each purchase raises the price by half, rounded down, up to the highest
    // price the stored price's range check accepts: a price the game writes
    // always reads back as itself.
    static int NextSpawnCost(int price);

private:
    static LevelState* CurrentLevel() { return instance(); }
    void InitWallet();
    void StartLevel();
    // Every frame of a fight: the win test first, then the loss test.
    void CheckFightEnd();
    void Win();
    void Lose();
    void ResetSpawnCostForLevel();
    void ReportBoardSummary();
    std::string LevelDifficultyName() const;
    void LeaveLevel();
    // The board's rules (GameManagerBoard.cpp).
    bool BoardInputBlocked() const override;
    eng::Component* Draggable(eng::Object& hit) override;
    void Lifted(eng::Component& fighter) override;
    void Released() override;
    Pair Compare(const eng::Component& dragged, const eng::Component& onCell) const override;
    void Refused(bool levelsDiffer) override;
    void Placed(eng::Component& fighter, SpawnPoint& cell) override;
    eng::Component* Merge(eng::Component& dragged, eng::Component& onCell, SpawnPoint& cell) override;
    // Replaces the pair with what it makes, on `cell`, and saves the board.
    PlayerSpinner& MergeIt(PlayerSpinner& dragged, PlayerSpinner& target, SpawnPoint& cell);
    void RefreshWalletAndPrice();
    void ReportSpawnOnboarding();
    void ReachNewLevel(int category);
};
