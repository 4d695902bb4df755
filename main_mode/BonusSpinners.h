#pragma once
#include <cstdint>
#include <string>

#include "foundation/CustomSingleton.h"

class PlayerSpinner;
class SpawnPoint;

// Bonus spinners: between fights a spinner near the best one on the board
// may be offered on a free slot, with a claim button (a rewarded video) and
// a countdown. Survives scene loads; its timers run only between fights.
//
// Occasions: a merge that reaches a new highest level, and the start of a
// level after a lost one, each when an offer is ready, from
// firstOfferLevelIndex on (content/bonus_spinners.json). Plain merges are
// too frequent: a spinner near the best one each time outgrows the economy.
class BonusSpinners : public CustomSingleton<BonusSpinners> {
public:
    enum class SpawnType { merge = 0, lose = 1 };

    SpawnType spawnType = SpawnType::merge;
    float dissappearTime = 12;
    float disappearTimer = 0;
    float appearTimer = 0;
    float appearTimeAfterNotClaiming = 20;
    float lastCoolDown = 0;
    bool firstBonusSpinnerSpawned = false;
    bool bonusSpinnerClaimed = false;
    bool bonusSpinnerReadyToSpawn = true;
    bool spawnCoroutineCalled = false;
    int bonusSpinnerLevel = 0;  // template index
    int gridPosition = -1;
    int spinnerType = 0;        // levels below the best spinner
    PlayerSpinner* spawnedBonusSpinner = nullptr;
    int offersClaimed = 0;      // in this run of the game

    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;

    // The occasions: a merge that reached a new level, and the start of a
    // level after a loss.
    void SpinnersMergedNewSpinnerUnlocked();
    void LevelLostBonusSpinner();
    // Places an offer after `waitTime` seconds of game time, unless a fight
    // starts (or ends) meanwhile.
    void SpawnBonusSpinner(float waitTime);
    // Places it now; false (nothing reported, still ready) on a full board.
    bool PlaceOffer();
    void ClaimBonusSpinner();
    void DestroySpawnedSpinner();
    void FightStarted() { DestroySpawnedSpinner(); }
    void ResetTimers() { disappearTimer = appearTimer = 0; }
    void BonusSpinnerReadyToSpawn() { bonusSpinnerReadyToSpawn = true; }
    int GetBonusSpinnerLevel();
    void CalculateTimeAfterNotClaiming();
    // The offer spinner went with its scene: forget it as if it expired.
    void OfferGone(const PlayerSpinner* spinner);
    float SecondsLeft() const { return dissappearTime - disappearTimer; }

private:
    bool OffersOpen() const;
    bool BetweenFights() const;
    void Forget();
    void Report(const char* action);
    int waitId_ = 0;  // the wait that may still place an offer
    int64_t waitScene_ = -1;  // the scene load the wait belongs to
    bool WaitPending() const;
};
