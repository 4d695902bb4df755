/*
 * Sets up the level and runs its wallet: buying spinners with coins or a rewarded video, and
 * crediting earned money. Awake prepares the templates and hooks, and Start then loads the wallet
 * before it starts the level. coinCount is the working balance, which SpawnChar and AddMoney
 * change first and then store through BalanceManager. The spawn price lives in the settings and
 * rises with a coin purchase, but not with a video spawn.
 */
#include "main_mode/GameManager.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "arena/BattlePhysics.h"
#include "arena/EnvironmentManager.h"
#include "foundation/Extension.h"
#include "foundation/GameServices.h"
#include "foundation/VibratePop.h"
#include "foundation/settings/CheckedSettings.h"
#include "foundation/settings/GameSettings.h"
#include "main_mode/BalanceManager.h"
#include "main_mode/PlayerSpinner.h"
#include "main_mode/EnemyLineups.h"
#include "main_mode/FightRoster.h"
#include "main_mode/ScrapManager.h"
#include "main_mode/SpinnerManager.h"
#include "main_mode/UIManager.h"
#include "main_mode/ChallengeProgress.h"
#include "platform/device/Device.h"
#include "services/ReportContext.h"
#include "services/SpinnerMergeEventManager.h"
#include "services/VandrelSDK.h"

void GameManager::Awake() {
    GameServices::device().SetTargetFrameRate(kTargetFrameRate);
    // Every level starts from an empty board model; the saved board is
    // restored on top of it.
    if (EnvironmentManager* env = EnvironmentManager::instance()) env->ResetEnvironment();
    // Only empty lists are filled from the catalogue, so lists set earlier stay as they are.
    if (playersPrefebs.empty()) playersPrefebs = SpinnerCatalog::Shipped().players();
    if (enemyPrefebs.empty()) enemyPrefebs = SpinnerCatalog::Shipped().enemies();
    if (!playerSpinnerParent) playerSpinnerParent = &object();
    // The arena's fighter report samples this mode's rosters.
    BattlePhysics::SetRoster(&FightRoster::Samples);
    // The hook holds a pointer to this object, so OnDestroy has to clear it; a later call would
    // otherwise read a dead controller.
    ReportContext::mainFightActive = [this] { return fightStartedBool; };
    // Every defeated enemy spinner or boss pays its scrap into the level's count.
    enemyDestroyed.Add([](const CharacterBase& fighter) {
        if (ScrapManager* scrap = ScrapManager::instance()) scrap->EmitPartical(fighter);
    });
}

void GameManager::Start() {
    InitWallet();
    StartLevel();
}

void GameManager::LoadEnemy() {
    if (EnemyLineups* lineups = EnemyLineups::instance()) lineups->LoadLevelEnemies();
}

void GameManager::OnDestroy() {
    ReportContext::mainFightActive = nullptr;
    players.clear();
    enemies.clear();
}

// Level index 0 gives 15 and level index 3 gives 60.
int GameManager::FirstSpawnCost(int levelIndex) {
    return static_cast<int>(std::nearbyint(15.0 * levelIndex + 15.0));  // half to even
}

int GameManager::NextSpawnCost(int price) {
    // The sum is made in 64 bits, since a large int price could overflow before the cap applies. A
    // price of 15 becomes 22, then 33.
    const int64_t next = int64_t{price} + price / 2;
    return static_cast<int>(std::min<int64_t>(next, CheckedSettings::kMaxSpawnCost));
}

void GameManager::InitWallet() {
    coinCount = CheckedSettings::Coins();
    currentLvlcoinCount = 0;
    if (ScrapManager* scrap = ScrapManager::instance()) scrap->levelStartScrapCount = CheckedSettings::Scraps();
    if (auto* events = SpinnerMergeEventManager::instance()) events->ResetRVEventFlags();
    // The flag records that a first price was set, so later starts do not overwrite the stored
    // price here.
    if (GameSettings::SpawnCostFirst.Get() == 0) {
        GameSettings::SpawnCost.Set(FirstSpawnCost(CheckedSettings::LevelIndex()));
        GameSettings::SpawnCostFirst.Set(1);
    }
}

void GameManager::LoadPlayerSpinners() {
    firstLoad = true;
    if (SpinnerManager* sm = SpinnerManager::instance()) sm->LoadPlayerSpinners();
}

void GameManager::VibrateIt() { VibratePop::Vibrate(); }

void GameManager::RefreshWalletAndPrice() {
    if (UIManager* ui = UIManager::instance()) {
        ui->SetCoinText(coinCount);
        ui->SetSpawnCostText(CheckedSettings::SpawnCost());
    }
}

void GameManager::SpawnChar() {
    SpinnerManager* sm = SpinnerManager::instance();
    const int price = CheckedSettings::SpawnCost();
    // All refusals come before any coins are taken, so a short wallet or a full board costs
    // nothing. A balance equal to the price is enough.
    if (!firstLoad || !sm || coinCount < static_cast<float>(price)) return;
    const int slot = sm->CheckIfGridAvaliable();
    if (slot < 0) return;
    VibrateIt();
    coinCount -= static_cast<float>(price);
    auto* events = SpinnerMergeEventManager::instance();
    if (events) events->SpawnSpinnerCoinSpent(price);
    // The raised price is stored before the refresh, so the label shows what the next spinner
    // costs. The local price remains the amount paid, which the challenge report below needs.
    GameSettings::SpawnCost.Set(NextSpawnCost(price));
    RefreshWalletAndPrice();
    BalanceManager::SetCoin(coinCount);
    ChallengeProgress::Report(ChallengeType::Spend, price);
    sm->SpawnPlayerSpinner(slot, CheckedSettings::SpawnLevel());
    // This follows the spawn because it judges the onboarding step by the roster size the purchase
    // left.
    ReportSpawnOnboarding();
    if (events) events->SpinnerSpawnedWithCoins(CheckedSettings::SpawnCost());
    if (UIManager* ui = UIManager::instance()) ui->SetRVButton();
}

void GameManager::ReportSpawnOnboarding() {
    auto* events = SpinnerMergeEventManager::instance();
    if (GameSettings::MissionFirstTime.Get() == 0) {
        const bool even = players.size() % 2 == 0;
        if (events) even ? events->FTUE_SecondSpawn() : events->FTUE_FirstSpawn();
        if (even) evenSpawnDuringOnboarding.Raise();  // the merge hand shows
    }
    if (events && CheckedSettings::LevelIndex() == 1) events->FTUE_SpawnSpinnerLevel2();
}

void GameManager::SpawnCharRV() {
    auto* events = SpinnerMergeEventManager::instance();
    if (events) {
        events->SpinnerSpawnWithRVClicked();
        events->SpawnSpinnerRVRequested();
    }
    // The callback captures nothing and looks the managers up again, because the scene may have
    // changed by the time the video ends.
    VandrelSDK::Monetization::ShowRewardedVideo("SpawnCharacter", [](bool isSuccess) {
        GameManager* gm = GameManager::instance();
        UIManager* ui = UIManager::instance();
        if (!isSuccess) {
            if (ui) ui->ShowNoInternetNotice();
            return;
        }
        // A finished video counts for the challenge even if no cell is free or the level is gone.
        ChallengeProgress::Report(ChallengeType::Watch, 1);
        SpinnerManager* sm = SpinnerManager::instance();
        // The free cell is looked up only now, as the board may have changed since the button was
        // pressed.
        const int slot = sm ? sm->CheckIfGridAvaliable() : -1;
        if (!gm || slot < 0) return;
        gm->VibrateIt();
        sm->SpawnPlayerSpinner(slot, CheckedSettings::SpawnLevel());
        if (auto* reporter = SpinnerMergeEventManager::instance()) {
            reporter->SpinnerSpawnedWithRV();
            reporter->SpawnSpinnerRVSucceed();
        }
    });
}

void GameManager::AddMoney(int value) {
    coinCount = BalanceManager::CappedCoins(coinCount + static_cast<float>(value));
    BalanceManager::SetCoin(coinCount);
    // The challenge gets the full value, even where CappedCoins let less into the wallet.
    ChallengeProgress::Report(ChallengeType::Earn, value);
    if (UIManager* ui = UIManager::instance()) {
        ui->SetCoinText(coinCount);
        ui->SetRVButton();
    }
}
