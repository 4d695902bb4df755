#pragma once
#include "content/SpinnerCatalog.h"
#include "main_mode/SpinnerBase.h"

class SpawnPoint;
namespace eng {
class Object;
}

// A spinner of the player's board; in the fight it chases enemies, earns
// coins for every hit it lands and, pressed against an enemy, lands another
// hit at most every kRepeatHitSeconds.
class PlayerSpinner : public SpinnerBase {
public:
    static constexpr float kRepeatHitSeconds = 3;
    static constexpr int kStrayContactLimit = 3;  // lasting contacts with others before giving up
    static constexpr float kCoinTextHeight = 2;
    static constexpr float kSparkSeconds = 0.5f;
    static inline const std::string kTag = "Dragable";

    bool bonusSpinner = false;
    SpawnPoint* spawnPoint = nullptr;  // the slot it stands on (none while dragged)
    SpawnChar spawnChar;               // level category and what a merge makes
    bool collisionCheck = false;
    bool timerStarted = false;
    int collisionCheckCount = 0;
    float hitTimer = 0;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnContactBegin(const eng::Contact& contact) override;
    void OnContactStay(const eng::Contact& contact) override;
    void GetHit(CharacterBase* hitter, const eng::Contact& collision, float damageMultiplier,
                float reboundForceMultiplier) override;
    void DestroySpinner() override;
    void OnDestroy() override;

    // Shows this spinner's spark at `point` for kSparkSeconds.
    void ShowSpark(eng::Vec3 point) const;
    // What an enemy or a boss does after the shared hit rules when a player
    // spinner hit it: hit sound, a pulse, the hitter's repeat timer, its
    // spark at the contact point, the level's enemy health bar.
    static void AfterHitOnEnemy(CharacterBase* hitter, const eng::Contact& collision);
    // A landed hit: the enemy's repeat timer restarts.
    void ResetHitTimer() {
        hitTimer = 0;
        collisionCheck = false;
    }

protected:
    bool FliesBackwards() const override { return true; }

private:
    // Reward, then the hit; for an enemy spinner or a boss.
    void HitEnemy(CharacterBase& enemy, const eng::Contact& contact);
    void EarnHitReward(const CharacterBase& enemy) const;
};
