/*
 * Runs the cycle of a bonus offer: ready, waiting, offered, then cooling down until ready again.
 * An occasion starts a delayed call, which ends in PlaceOffer if no fight is on. The offer ends by
 * a claim, by running out in LateUpdate, by a fight starting or by its spinner going with the
 * scene. bonusSpinnerClaimed then decides which cooldown LateUpdate counts before setting
 * bonusSpinnerReadyToSpawn. spawnedBonusSpinner marks the live offer, and each way out clears it
 * through Forget.
 */
#include "main_mode/BonusSpinners.h"

#include <algorithm>

#include "arena/EnvironmentManager.h"
#include "arena/HealthBar.h"
#include "arena/SpawnPoint.h"
#include "content/BonusSpinnerCatalog.h"
#include "foundation/DebugState.h"
#include "foundation/GameRandom.h"
#include "foundation/settings/CheckedSettings.h"
#include "main_mode/BonusSpinnerCanvas.h"
#include "main_mode/BonusSpinnerCharts.h"
#include "main_mode/GameManager.h"
#include "main_mode/LevelProgressTracker.h"
#include "main_mode/PlayerSpinner.h"
#include "main_mode/SaveManager.h"
#include "main_mode/SpinnerFactory.h"
#include "main_mode/SpinnerManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "services/SpinnerMergeEventManager.h"
#include "services/VandrelSDK.h"

namespace {

// Without a tracker the win rate counts as 1, which gives a loss share of 0.
float LossShare() {
    const LevelProgressTracker* tracker = LevelProgressTracker::instance();
    return std::clamp(1.0f - (tracker ? tracker->GetWinRate() : 1.0f), 0.0f, 1.0f);
}

int Draw100() { return GameRandom::Get().Range(0, 100); }

}  // namespace

void BonusSpinners::Awake() {
    dissappearTime = BonusSpinnerCatalog::Shipped().dissappearTime;
    // The callback captures this, so OnDestroy has to unregister it.
    DebugState::Register("bonusOffer", [this]() -> nlohmann::json {
        if (!spawnedBonusSpinner) return nullptr;
        return {{"slot", gridPosition}, {"templateIndex", bonusSpinnerLevel}, {"secondsLeft", SecondsLeft()}};
    });
}

void BonusSpinners::OnDestroy() { DebugState::Unregister("bonusOffer"); }

bool BonusSpinners::OffersOpen() const {
    return CheckedSettings::LevelIndex() >= BonusSpinnerCatalog::Shipped().firstOfferLevelIndex;
}

bool BonusSpinners::BetweenFights() const {
    const GameManager* gm = GameManager::instance();
    return gm && gm->firstLoad && !gm->fightStartedBool && !gm->fightEndedBool;
}

bool BonusSpinners::WaitPending() const {
    // The wait belongs to the level that started it: a scene load ends it
    // unfired, and the next level may start its own.
    return spawnCoroutineCalled && waitScene_ == engine().sceneLoadCount();
}

void BonusSpinners::SpinnersMergedNewSpinnerUnlocked() {
    // One offer at a time: nothing starts during a cooldown, a pending wait or a live offer.
    if (!bonusSpinnerReadyToSpawn || WaitPending() || spawnedBonusSpinner || !OffersOpen()) return;
    spawnType = SpawnType::merge;
    SpawnBonusSpinner(BonusSpinnerCatalog::Shipped().mergeWait);
}

void BonusSpinners::LevelLostBonusSpinner() {
    if (!bonusSpinnerReadyToSpawn || WaitPending() || spawnedBonusSpinner || !OffersOpen()) return;
    spawnType = SpawnType::lose;
    SpawnBonusSpinner(BonusSpinnerCatalog::Shipped().lostLevelWait);
}

void BonusSpinners::SpawnBonusSpinner(float waitTime) {
    spawnCoroutineCalled = true;
    waitScene_ = engine().sceneLoadCount();
    // Each wait gets its own number, so that a callback from an earlier wait can tell it has been
    // replaced.
    const int id = ++waitId_;
    GameManager* gm = GameManager::instance();
    if (!gm) {
        // Clears the flag, since no callback will come to do it and later occasions would be held
        // up in this scene.
        spawnCoroutineCalled = false;
        return;
    }
    // The wait belongs to the level's controller, so it ends with the scene.
    gm->Invoke("BonusSpinnerWait" + std::to_string(id), waitTime, [this, id] {
        if (id != waitId_) return;
        spawnCoroutineCalled = false;
        // If a fight is on when the wait ends, no offer is placed, but bonusSpinnerReadyToSpawn
        // stays true for the next occasion.
        if (BetweenFights()) PlaceOffer();
    });
}

bool BonusSpinners::PlaceOffer() {
    GameManager* gm = GameManager::instance();
    EnvironmentManager* env = EnvironmentManager::instance();
    if (!gm || !env || spawnedBonusSpinner) return false;
    // A free slot first: a full board gets no offer, no report, and the
    // offer stays ready for the next occasion.
    int slot = -1;
    for (size_t i = 0; i < env->playerGridPositions.size() && slot < 0; ++i)
        if (env->playerGridPositions[i]->hasPlace) slot = static_cast<int>(i);
    if (slot < 0) return false;
    bonusSpinnerReadyToSpawn = false;
    ResetTimers();
    firstBonusSpinnerSpawned = true;
    // Sets bonusSpinnerLevel and spinnerType, both of which the report below reads.
    bonusSpinnerLevel = GetBonusSpinnerLevel();
    Report("show");
    SpawnPoint* point = env->playerGridPositions[static_cast<size_t>(slot)];
    const int last = static_cast<int>(gm->playersPrefebs.size()) - 1;
    const eng::Vec3 at = point->object().transform.position() + point->offset;
    // Keeps the index inside the prefab list: with 8 prefabs, 9 becomes 7. bonusSpinnerLevel
    // itself keeps the drawn value.
    PlayerSpinner& spinner = SpinnerFactory::CreatePlayer(std::clamp(bonusSpinnerLevel, 0, std::max(last, 0)),
                                                          {at.x, 0, at.z}, gm->playerSpinnerParent);
    // Until it is claimed, the spinner carries this flag and is not added to the players list
    // here.
    spinner.bonusSpinner = true;
    if (spinner.healthBar) spinner.healthBar->object().SetActive(false);
    spinner.object().name = SpinnerManager::BoardName(spinner.object().name, std::to_string(slot));
    // Occupies the slot from both sides, so that the search above skips it and
    // DestroySpawnedSpinner can free it through spawnPoint.
    point->charOnPoint = &spinner;
    point->hasPlace = false;
    spinner.spawnPoint = point;
    // Must be set before the canvas is assigned, because Assign runs a frame step that releases
    // any spinner other than this one.
    spawnedBonusSpinner = &spinner;
    gridPosition = slot;
    if (BonusSpinnerCanvas* canvas = BonusSpinnerCanvas::instance()) canvas->Assign(spinner);
    return true;
}

// With a best index of 7, no losses and a draw of 20, the offset is 1 and the offer is index 6,
// unless the spawn level is higher.
int BonusSpinners::GetBonusSpinnerLevel() {
    const SpinnerManager* sm = SpinnerManager::instance();
    const int h = std::max(sm ? sm->GetHighestSpinnerOnBoard() : 0, 0);
    const int r = Draw100();
    spinnerType = BonusSpinnerCharts::SpinnerLevelChart(BonusSpinnerCharts::GetBonusSpinnerInterval(h), LossShare(), r);
    return BonusSpinnerCharts::OfferLevel(h, spinnerType, CheckedSettings::SpawnLevel());
}

void BonusSpinners::CalculateTimeAfterNotClaiming() {
    appearTimeAfterNotClaiming = BonusSpinnerCharts::TimeAfterNotClaiming(LossShare(), Draw100());
}

// Builds the event from the current members, so call it while the level, type and timers still
// describe this offer. Any action other than "show" or "click" is sent as a claim.
void BonusSpinners::Report(const char* action) {
    auto* events = SpinnerMergeEventManager::instance();
    if (!events) return;
    const LevelProgressTracker* tracker = LevelProgressTracker::instance();
    const SpinnerMergeEventManager::BonusOffer offer{bonusSpinnerLevel, static_cast<int>(lastCoolDown), spinnerType,
                                                     spawnType == SpawnType::lose ? "lose" : "merge",
                                                     tracker ? tracker->GetWinRate() : 1.0f};
    const std::string a = action;
    if (a == "show") events->BonusSpinnerShow(offer);
    else if (a == "click") events->BonusSpinnerClick(offer, static_cast<int>(SecondsLeft()));
    else events->BonusSpinnerClaim(offer, static_cast<int>(SecondsLeft()));
}

void BonusSpinners::ClaimBonusSpinner() {
    if (!spawnedBonusSpinner) return;
    Report("click");
    auto* events = SpinnerMergeEventManager::instance();
    if (events) events->BonusSpinnerRVRequested();
    // Remembered so that the callback can tell this offer from a later one; it is compared, not
    // dereferenced.
    PlayerSpinner* offered = spawnedBonusSpinner;
    VandrelSDK::Monetization::ShowRewardedVideo("BonusSpinner", [this, offered](bool isSuccess) {
        // The offer may have expired or gone with its level meanwhile.
        if (!isSuccess || !spawnedBonusSpinner || spawnedBonusSpinner != offered) return;
        GameManager* gm = GameManager::instance();
        if (!gm) return;
        if (auto* reporter = SpinnerMergeEventManager::instance()) {
            reporter->BonusSpinnerRVSucceed();
            reporter->FTUE_FirstAd("BonusSpinnerRV");
        }
        // Comes before ResetTimers, which would make SecondsLeft report the full time again.
        Report("claim");
        eng::Log::Info("BonusEvent_BonusRVSuccedAndClaimed");
        ResetTimers();
        PlayerSpinner& spinner = *spawnedBonusSpinner;
        if (spinner.healthBar) spinner.healthBar->object().SetActive(true);
        spinner.bonusSpinner = false;
        bonusSpinnerClaimed = true;
        // From here on it is an ordinary player spinner; Forget then drops the offer without
        // touching the spinner or its slot.
        gm->players.push_back(&spinner);
        Forget();
        ++offersClaimed;
        // The board save and the store land in this frame's one commit, so
        // a claimed spinner is on disk with the action that paid for it.
        if (SaveManager* save = SaveManager::instance()) save->SavePlayerSpinners();
    });
}

void BonusSpinners::Forget() {
    spawnedBonusSpinner = nullptr;
    gridPosition = -1;
    if (BonusSpinnerCanvas* canvas = BonusSpinnerCanvas::instance()) canvas->Release();
}

// Ends an unclaimed offer and frees its slot; does nothing when there is none, so each fight start
// may call it.
void BonusSpinners::DestroySpawnedSpinner() {
    if (!spawnedBonusSpinner) return;
    bonusSpinnerClaimed = false;
    CalculateTimeAfterNotClaiming();
    PlayerSpinner* gone = spawnedBonusSpinner;
    if (gone->spawnPoint) gone->spawnPoint->ResetSpawnPoint();
    // Forgetting comes before the destruction, so an OfferGone call for the same spinner finds no
    // match and draws no second delay.
    Forget();
    engine().Destroy(&gone->object());
}

// Unlike DestroySpawnedSpinner, this leaves the spinner and its slot alone and only ends the
// offer. Calls for any other spinner are ignored.
void BonusSpinners::OfferGone(const PlayerSpinner* spinner) {
    if (!spinner || spinner != spawnedBonusSpinner) return;
    bonusSpinnerClaimed = false;
    CalculateTimeAfterNotClaiming();
    Forget();
}

void BonusSpinners::LateUpdate() {
    // Nothing is counted before the first offer, while an offer is ready to be placed, or outside
    // the time between fights.
    if (!firstBonusSpinnerSpawned || bonusSpinnerReadyToSpawn || !BetweenFights()) return;
    const float dt = engine().time.deltaTime;
    if (spawnedBonusSpinner) {
        disappearTimer += dt;
        if (disappearTimer >= dissappearTime) {
            ResetTimers();
            DestroySpawnedSpinner();
        }
        return;
    }
    appearTimer += dt;
    // A claim leads to the catalogue's fixed cooldown, an unclaimed offer to the 5, 10 or 15
    // seconds drawn when it ended.
    const float cooldown = bonusSpinnerClaimed ? BonusSpinnerCatalog::Shipped().cooldownAfterClaim : appearTimeAfterNotClaiming;
    if (appearTimer >= cooldown) {
        // Kept for the report of the next offer.
        lastCoolDown = cooldown;
        ResetTimers();
        bonusSpinnerReadyToSpawn = true;
    }
}
