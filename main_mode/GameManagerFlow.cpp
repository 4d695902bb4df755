// The level half of GameManager: the scene's start sequence, the fight's
// start, the win and loss tests, and leaving the level.
#include <algorithm>
#include <cmath>

#include "services/AppStart.h"
#include "foundation/CameraManager.h"
#include "arena/EnvironmentManager.h"
#include "foundation/SoundManager.h"
#include "foundation/settings/CheckedSettings.h"
#include "foundation/settings/GameSettings.h"
#include "foundation/settings/GameSettingsGauntlet.h"
#include "main_mode/BalanceManager.h"
#include "main_mode/BonusSpinners.h"
#include "main_mode/Boss.h"
#include "main_mode/BossManager.h"
#include "main_mode/EnemyLineups.h"
#include "main_mode/GameManager.h"
#include "main_mode/LevelEndScript.h"
#include "main_mode/LevelProgressTracker.h"
#include "main_mode/LevelProgressionFiller.h"
#include "main_mode/PlayerSpinner.h"
#include "main_mode/ScrapManager.h"
#include "main_mode/SkillCaster.h"
#include "main_mode/SkillManager.h"
#include "main_mode/SpinnerSpawnLogic.h"
#include "main_mode/UIManager.h"
#include "main_mode/ChallengeProgress.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/physics/Rigidbody.h"
#include "services/InactiveAd.h"
#include "services/SpinnerMergeEventManager.h"
#include "services/VandrelSDK.h"

namespace {

SpinnerMergeEventManager* Events() { return SpinnerMergeEventManager::instance(); }
int LevelIndex() { return CheckedSettings::LevelIndex(); }

void SetKinematic(eng::Object& o, bool kinematic) {
    if (auto* body = o.GetComponent<eng::Rigidbody>()) body->SetKinematic(kinematic);
}

void SetActive(eng::Object* o, bool active) {
    if (o) o->SetActive(active);
}

}  // namespace

// --- the scene's start ---

void GameManager::StartLevel() {
    UIManager* ui = UIManager::instance();
    if (ui) ui->InitializeUI();
    VandrelSDK::Tracking::TrackLevelStart(LevelIndex() + 1);
    if (auto* events = Events()) {
        events->LevelStartWalletSize(coinCount);
        events->SessionStartDiamondWalletSize(CheckedSettings::Gems());
    }
    LoadPlayerSpinners();
    boardRestored.Raise();
    if (GameSettings::ScrapUpgradeShouldLoad.Get() == 1) {
        GameSettings::ScrapUpgradeShouldLoad.Set(0);
        LoadScrapUpgradeScene();  // the enemies come when the view hands back
        return;
    }
    if (ui) ui->CheckForDailyRewards();
    LoadEnemy();
    if (CheckedSettings::ConsecutiveLosses() > 0)
        if (BonusSpinners* bonus = BonusSpinners::instance()) bonus->LevelLostBonusSpinner();
}

void GameManager::LoadScrapUpgradeScene() {
    ScrapManager* scrap = ScrapManager::instance();
    if (!scrap || !scrap->scrapUpgradeSceneObjectPrefab) {
        // No view to show: the level goes on as the view's hand-back would.
        eng::Log::Info("Scrap upgrade view not available; the level starts at once");
        ComebackFromTheScrapUpgrade();
        LoadEnemy();
        return;
    }
    for (eng::Object* b : backgrounds) SetActive(b, false);
    if (auto* events = Events()) events->ScrapModeEnterUI();
    if (EnvironmentManager* env = EnvironmentManager::instance()) env->DisableEnvironment();
    if (playerSpinnerParent != &object()) SetActive(playerSpinnerParent, false);
    scrap->loadedSpinnerUpgradeSceneObject = scrap->scrapUpgradeSceneObjectPrefab();
    if (UIManager* ui = UIManager::instance()) SetActive(ui->mainCanvas, false);
}

void GameManager::ReturnFromScrapUpgradeView() {
    UIManager* ui = UIManager::instance();
    if (ui) {
        ui->BackGroundChange();
        SetActive(ui->mainCanvas, true);
    }
    if (EnvironmentManager* env = EnvironmentManager::instance()) env->EnableEnvironment();
    SetActive(playerSpinnerParent, true);
    LoadEnemy();
    ComebackFromTheScrapUpgrade();
}

void GameManager::ComebackFromTheScrapUpgrade() {
    if (UIManager* ui = UIManager::instance()) ui->CheckForDailyRewards();
}

void GameManager::CheckForGauntletMode(bool levelstartCanvasCheck) {
    const int level = LevelIndex();
    if (levelstartCanvasCheck && (EnemyLineups::IsBossLevel(level) || UIManager::IsHardLevel(level))) return;
    if (GameSettingsGauntlet::GauntletLevelIndex.Get() == 1 || GameSettingsGauntlet::GauntletShouldReset.Get() != 0)
        return;
    if (gauntletDuringEvent && gauntletDuringEvent() && showGauntletResumePopUp) showGauntletResumePopUp();
}

void GameManager::CheckFirstFail() {
    if (GameSettings::FirstFail.Get() == 0) GameSettings::FirstFail.Set(1);
}

// --- the fight ---

std::string GameManager::LevelDifficultyName() const {
    const SpinnerSpawnLogic* logic = SpinnerSpawnLogic::instance();
    if (!logic) return std::string(DiffucultyLevelName(DiffucultyLevel::easy));
    // The level as listed, not eased after a loss: the battle events report
    // the tier the level is, as its announcements and progress bar show it.
    return std::string(DiffucultyLevelName(logic->GetDifficultyLevel(LevelIndex(), false)));
}

void GameManager::ReportBoardSummary() {
    std::vector<int> levels;
    for (const PlayerSpinner* p : players) levels.push_back(p->level);
    if (auto* events = Events()) events->SpinnerEvent(levels);
}

void GameManager::StartFight() {
    // One fight per scene, and only against an enemy side.
    if (enemies.empty() || fightStartedBool || fightEndedBool) return;
    auto* events = Events();
    if (events) events->LevelStartDiamondWalletSize(CheckedSettings::Gems());
    if (CameraManager* cameras = CameraManager::instance()) cameras->EnableSkillGameCamera();
    if (SkillCaster* caster = SkillCaster::instance()) caster->EnablePanel();
    // An offer not claimed by now is gone.
    if (BonusSpinners* bonus = BonusSpinners::instance()) bonus->FightStarted();
    fightStartedBool = true;
    // The fight is the tap's action: its hits commit with its end (or with
    // the player's next action), so a kill mid-fight loses the fight whole.
    engine().commitHolds.Hold(this);
    fightStarted.Raise();
    ReportBoardSummary();
    if (events) {
        events->BattleStarted(LevelDifficultyName());
        if (LevelIndex() == 0) events->FTUE_StartBattle();
        else if (LevelIndex() == 1) events->FTUE_SecondBattleStart();
    }
    if (EnemyLineups::IsBossLevel(LevelIndex()))
        if (BossManager* bosses = BossManager::instance()) bosses->BossLogicB();
    UIManager* ui = UIManager::instance();
    if (ui) {
        SetActive(ui->HUD, false);
        SetActive(ui->fightHUD, true);
    }
    if (EnvironmentManager* env = EnvironmentManager::instance()) {
        SetActive(env->gridLines, false);
        env->SetEnemySlotsVisible(false);
    }
    for (PlayerSpinner* p : players) SetKinematic(p->object(), false);
    for (CharacterBase* e : enemies)
        if (!dynamic_cast<Boss*>(e)) SetKinematic(e->object(), false);  // bosses stand still
    GameSettings::TempCoinsFloat.Set(coinCount);
    if (LevelProgressionFiller* filler = LevelProgressionFiller::instance()) {
        filler->baseTotalHealth = LevelProgressionFiller::GetTotalEnemyHealth();
        filler->target = 0;
    }
}

void GameManager::CheckFightEnd() {
    if (!fightStartedBool || fightEndedBool) return;
    if (enemies.empty()) Win();
    else if (players.empty()) Lose();
}

void GameManager::ResetSpawnCostForLevel() { GameSettings::SpawnCost.Set(FirstSpawnCost(LevelIndex())); }

void GameManager::Win() {
    VibrateIt();
    ResetSpawnCostForLevel();
    if (ScrapManager* scrap = ScrapManager::instance()) scrap->ScrapEvents(true);
    // A skill unlock panel opens the win panel itself once confirmed.
    SkillManager* skills = SkillManager::instance();
    if (!skills || !skills->CheckForSkillUnlockPanel()) LateWin(kEndPanelDelay);
    StopFight(true);
    VandrelSDK::Tracking::TrackLevelComplete(LevelIndex() + 1);
    GameSettings::LevelNoInfinity.Set(LevelIndex() + 1);
    if (playConfetti) playConfetti();
}

void GameManager::Lose() {
    VibrateIt();
    ResetSpawnCostForLevel();
    StopFight(false);
    if (ScrapManager* scrap = ScrapManager::instance()) scrap->ScrapEvents(false);
    LateLose(kEndPanelDelay);
    VandrelSDK::Tracking::TrackLevelFail(LevelIndex() + 1);
}

void GameManager::StopFight(bool win) {
    if (SkillCaster* caster = SkillCaster::instance()) caster->SlowlyDisableCanvas();
    fightEnded.Raise();
    auto* events = Events();
    if (events) {
        // Both steps mark the fight's end, won or lost.
        if (LevelIndex() == 0) events->FTUE_WinBattle();
        else if (LevelIndex() == 1) events->FTUE_SecondBattleWin();
        events->LevelEndWalletSize(coinCount);
    }
    if (LevelProgressTracker* tracker = LevelProgressTracker::instance()) {
        tracker->AttemptMade();
        // The ring position is stored at once; its slots must be too, or a
        // killed app would pair the new position with a stale slot.
        tracker->SaveProgress();
    }
    if (InactiveAd* idle = InactiveAd::instance()) idle->ResetTimer();
    fightStartedBool = false;
    fightEndedBool = true;
    engine().commitHolds.Release(this);
    ReportBoardSummary();
    levelWin = win;
    if (events) events->BattleEnded(LevelDifficultyName(), win ? "win" : "lose");
}

bool GameManager::EndFightNow(bool win) {
    if (!fightStartedBool || fightEndedBool) return false;
    win ? Win() : Lose();
    return true;
}

void GameManager::LateWin(float delay) { Invoke("LateWin", delay, [this] { WIN(); }); }
void GameManager::LateLose(float delay) { Invoke("LateLose", delay, [this] { LOSE(); }); }

void GameManager::WIN() {
    if (SpinnerSpawnLogic* logic = SpinnerSpawnLogic::instance()) logic->lastWinRateBeforeLoss = -1;
    LevelProgressTracker* tracker = LevelProgressTracker::instance();
    if (tracker) tracker->spawnSpinnerData.clear();
    GameSettings::ConsecutiveLose.Set(0);
    for (PlayerSpinner* p : players) p->Celebrate();
    if (tracker) tracker->CompleteLevel();
    ChallengeProgress::Report(ChallengeType::Complete, 1);
    ChallengeProgress::Report(ChallengeType::Streak, 1);
    if (SoundManager* sound = SoundManager::instance()) sound->GauntletSmallWinSound();
    if (UIManager* ui = UIManager::instance(); ui && ui->winPanel) ui->winPanel->EnablePanel();
}

void GameManager::LOSE() {
    if (SpinnerSpawnLogic* logic = SpinnerSpawnLogic::instance(); logic && logic->lastWinRateBeforeLoss == -1) {
        const BossManager* bosses = BossManager::instance();
        logic->lastWinRateBeforeLoss = bosses ? bosses->winRate : 1.0f;
    }
    GameSettings::ConsecutiveLose.Set(CheckedSettings::ConsecutiveLosses() + 1);
    for (CharacterBase* e : enemies)
        if (auto* spinner = dynamic_cast<SpinnerBase*>(e)) spinner->Celebrate();  // bosses do not
    ChallengeProgress::Report(ChallengeType::Streak, 0);  // a loss ends the streak
    if (SoundManager* sound = SoundManager::instance()) sound->LevelFailSound();
    if (UIManager* ui = UIManager::instance(); ui && ui->losePanel) ui->losePanel->EnablePanel();
}

// --- leaving the level ---

void GameManager::AddMoneyInEnd() {
    CheckFirstFail();
    const float atFightStart = CheckedSettings::CoinsAtFightStart();
    const float wallet = BalanceManager::CappedCoins(currentLvlcoinCount + atFightStart);
    // Every hit already advanced the earn missions by its coins; the payout
    // adds what the completion bonus and the multiplier put on top.
    const float fromHits = CheckedSettings::Coins() - atFightStart;
    // Kept within an int (the mission counts take ints) for any wallet.
    const double extraCoins = std::floor(double{currentLvlcoinCount} - fromHits);
    const auto extra = static_cast<int>(std::clamp(extraCoins, 0.0, 2147483647.0));
    if (extra > 0) ChallengeProgress::Report(ChallengeType::Earn, extra);
    coinCount = wallet;
    BalanceManager::SetCoin(wallet);
}

void GameManager::NextLevel() {
    AddMoneyInEnd();
    UIManager* ui = UIManager::instance();
    const bool winShowing = ui && ui->winPanel && ui->winPanel->panel && ui->winPanel->panel->activeInHierarchy();
    const int lastTemplate = static_cast<int>(playersPrefebs.size()) - 1;
    if (winShowing && CheckedSettings::SpawnLevel() < lastTemplate) GameSettings::ScrapUpgradeShouldLoad.Set(1);
    LeaveLevel();
}

void GameManager::Restart() {
    AddMoneyInEnd();
    LeaveLevel();
}

void GameManager::LeaveLevel() {
    // The cards' charge carries over to the next level and to a retry.
    if (SkillManager* skills = SkillManager::instance()) skills->SaveOwnedSkills();
    if (AppStart* start = AppStart::instance()) start->firstSession = false;
    engine().LoadScene(engine().activeSceneIndex());
}
