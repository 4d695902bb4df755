#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "content/PowerUpCatalog.h"
#include "gauntlet/SaveData.h"

class PlayerSpinnerGauntlet;
class CharacterBaseGauntlet;

// The run's owned power-ups and the rules by which they fire. Combat and
// merging ask the queries below and apply the answer; with nothing owned
// every query is neutral (a value in comes back unchanged, the others give 0
// or false). A power-up fires on a roll of the game's generator (0 to 99
// below its chance) or, once, at its first opportunity after it was taken.
class PowerUpManager {
public:
    static PowerUpManager& Get();

    std::vector<PowerUpSaveData> powerUps;  // owned in this run, in order of acquisition
    // The catalogue asked; the shipped one when null (tests hand their own).
    const PowerUpCatalog* catalog = nullptr;
    // How often each type fired in this process (the fight's effects and the
    // state report read it).
    std::array<int, kPowerUpTypeCount> firedCount{};
    // Told every time a power-up fires, with the fighter it fired on.
    std::function<void(PowerUpTypes, const CharacterBaseGauntlet&)> onFired;
    // Runs a claimed one-shot power-up (the level-up screen's timed flow);
    // when unset the effect is applied at once.
    std::function<void(PowerUpTypes)> oneShotRunner;

    void LoadOwnedPowerUps(const std::vector<PowerUpSaveData>& owned) { powerUps = owned; }
    bool OwnsAny() const { return !powerUps.empty(); }
    const PowerUpCatalog& Catalog() const;

    int GetPowerUpLevel(PowerUpTypes type) const;
    int CheckPowerUps(PowerUpTypes type) const { return GetPowerUpLevel(type); }
    const PowerUpInfo* GetPowerUpInfo(PowerUpTypes type) const { return Catalog().Find(type); }
    const PowerUpInfo* GetPowerUpInfo(const PowerUpSaveData& d) const { return Catalog().Find(d.powerUpType); }
    bool CheckOneTimeEffect(const PowerUpSaveData& d) const;
    // True when the claim was a one-shot power-up (nothing is owned then).
    bool ClaimPowerUpCard(const PowerUpSaveData& d);
    bool CheckFirstTimeTrigger(PowerUpTypes type) const;
    void SetFirstTimeTrigger(PowerUpTypes type);
    // The description with "<X>" and "<Y>" filled with the next level's values.
    std::string GetDescription(const PowerUpInfo& info) const;
    // A stackable type below its highest level (what the level-up draw offers).
    bool CanRise(const PowerUpInfo& info) const;

    virtual ~PowerUpManager() = default;
    virtual float CheckForHealthPowerUps(float health, const PlayerSpinnerGauntlet& player);
    virtual float CheckForDamagePowerUps(float damage, const PlayerSpinnerGauntlet& player, const CharacterBaseGauntlet& enemy);
    virtual float CheckForFirstBlow(const PlayerSpinnerGauntlet& player);      // bonus percent
    virtual bool CheckForDodge(const PlayerSpinnerGauntlet& player);
    virtual float CheckForGhostForm(const PlayerSpinnerGauntlet& player);      // seconds
    virtual float CheckForZap(const CharacterBaseGauntlet& enemy);            // percent passed on
    virtual float CheckForBloodthirst(PlayerSpinnerGauntlet& player);         // percent of max health
    virtual int CheckForSurvivor(const PlayerSpinnerGauntlet& player);        // levels below the highest
    virtual bool CheckForMergeMaster(const PlayerSpinnerGauntlet& player);

    // Tests install their own; null restores the shared one.
    static void Install(PowerUpManager* manager);

private:
    // The owned level when it is one the rules know (1 to 3), else 0.
    int FiringLevel(PowerUpTypes type) const;
    // Rolls against `chance`; true when it fires (or a first trigger is due).
    bool Roll(PowerUpTypes type, float chance);
    void Fired(PowerUpTypes type, const CharacterBaseGauntlet& on);
    float Value(PowerUpTypes type, int block, int level) const;
    void ApplyOneShotNow(PowerUpTypes type);
    static inline PowerUpManager* installed_ = nullptr;
};
