#pragma once
#include <functional>
#include <string>
#include <vector>

#include "content/SpinnerCatalog.h"
#include "foundation/CustomSingleton.h"
#include "platform/core/Math.h"
#include "platform/core/Signal.h"
#include "platform/physics/PhysicsTypes.h"

class PlayerSpinner;
class CharacterBase;
class SpawnPoint;

// The main scene's controller: one per load of the main scene (one level).
// Between fights it runs the board: picking, dragging and dropping spinners,
// merging, buying, and the coin wallet. It runs the level: the start
// sequence, the fight's start, its win and loss, and leaving the level.
class GameManager : public CustomSingleton<GameManager> {
public:
    static constexpr int kTargetFrameRate = 60;
    static inline const std::string defaultSpinnerName = "Top1";
    static constexpr int kPickLayer = 10;       // layer of the player spinners
    static constexpr float kRayLength = 200;    // camera ray, world units
    static constexpr float kDownRayLength = 5;  // from a spinner onto its slot
    static constexpr float kPickEnlarge = 0.3f; // added to each scale axis

    // Rosters. Template i is the spinner of level index i.
    std::vector<SpinnerTemplate> playersPrefebs;
    std::vector<SpinnerTemplate> enemyPrefebs;
    std::vector<PlayerSpinner*> players;
    std::vector<CharacterBase*> enemies;
    eng::Object* playerSpinnerParent = nullptr;
    bool firstLoad = false;  // the saved board has been restored; buying waits for it

    // Fight state, owned by the level flow; the board is only handled while
    // neither is set. A scene runs exactly one fight: fightEndedBool never
    // returns to false.
    bool fightStartedBool = false;
    bool fightEndedBool = false;
    // Raised when the fight starts and when it ends (bosses compute their
    // scrap reward at the start).
    eng::Signal<> fightStarted;
    eng::Signal<> fightEnded;
    bool levelWin = false;
    // Shown behind the arena, one at a time by the level index.
    std::vector<eng::Object*> backgrounds;
    // The resume offer of an interrupted gauntlet run; unset while the
    // gauntlet's entry button is not in the scene.
    std::function<bool()> gauntletDuringEvent;
    std::function<void()> showGauntletResumePopUp;
    // The confetti of a win; unset: none.
    std::function<void()> playConfetti;

    // Drag state.
    PlayerSpinner* selectedObj = nullptr;
    SpawnPoint* orgGrid = nullptr;
    SpawnPoint* currentGrid = nullptr;
    eng::Vec3 orgScale;

    float coinCount = 0;  // the live coin wallet (stored as TotalCoinsFloat)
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
    void NextLevel();
    void Restart();
    void AddMoneyInEnd();
    void CheckForGauntletMode(bool levelstartCanvasCheck);
    void CheckFirstFail();
    void LoadScrapUpgradeScene();
    void ComebackFromTheScrapUpgrade();
    static constexpr float kEndPanelDelay = 1.0f;  // game time from the fight's end to the panel

    void LoadPlayerSpinners();
    // Fills the enemy side for this level (boss line-up or hit-point budget).
    void LoadEnemy();

    // Board handling, every frame of the merge phase.
    void TryToPickDraggableObject();
    void HighlightGrid();
    bool CastRay(int layerMask, eng::RaycastHit& hit) const;
    void ResolveDrop();
    void TryToPlaceDraggableObject();
    void TryToMergeSpinners();
    void MergeIt();
    void SpinnerGoesBackToItsOriginalPos();

    // Buying and the wallet.
    void SpawnChar();
    void SpawnCharRV();
    void AddMoney(int value);
    void VibrateIt();

    // Spawn price on the very first start: 15 x level index + 15.
    static int FirstSpawnCost(int levelIndex);
    // Each purchase raises the price by half, rounded down.
    static int NextSpawnCost(int price) { return price + price / 2; }

private:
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
    bool BoardInputBlocked() const;
    SpawnPoint* SlotBelow(eng::Vec3 position) const;
    void RefreshWalletAndPrice();
    void ReportSpawnOnboarding();
    void ReachNewLevel(int category);
    // Ends the pick-up look: scale back to orgScale, drawn on the board again.
    void PutDown();
};
