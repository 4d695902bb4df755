#pragma once
#include <vector>

#include "gauntlet/SaveData.h"

class PlayerSpinnerGauntlet;
class CharacterBaseGauntlet;

// The run's power-ups as combat and the board ask about them. With nothing
// owned (until the power-ups arrive) every query is neutral: the ones that
// take a value (health, damage) hand it back unchanged, the others return 0
// or false, so a caller that applies the answer changes nothing.
class PowerUpManager {
public:
    static PowerUpManager& Get();

    std::vector<PowerUpSaveData> powerUps;  // owned in this run

    void LoadOwnedPowerUps(const std::vector<PowerUpSaveData>& owned) { powerUps = owned; }
    bool OwnsAny() const { return !powerUps.empty(); }

    virtual ~PowerUpManager() = default;
    virtual float CheckForHealthPowerUps(float health, const PlayerSpinnerGauntlet&) { return health; }
    virtual float CheckForDamagePowerUps(float damage, const PlayerSpinnerGauntlet&, const CharacterBaseGauntlet&) {
        return damage;
    }
    virtual float CheckForFirstBlow(const PlayerSpinnerGauntlet&) { return 0; }   // bonus percent
    virtual bool CheckForDodge(const PlayerSpinnerGauntlet&) { return false; }
    virtual float CheckForGhostForm(const PlayerSpinnerGauntlet&) { return 0; }   // seconds
    virtual float CheckForZap(const CharacterBaseGauntlet&) { return 0; }         // percent passed on
    virtual float CheckForBloodthirst(PlayerSpinnerGauntlet&) { return 0; }      // percent of max health
    virtual int CheckForSurvivor(const PlayerSpinnerGauntlet&) { return 0; }     // levels below the highest
    virtual bool CheckForMergeMaster(const PlayerSpinnerGauntlet&) { return false; }

    // The later power-up feature installs its own; null restores the neutral one.
    static void Install(PowerUpManager* manager);

private:
    static inline PowerUpManager* installed_ = nullptr;
};
