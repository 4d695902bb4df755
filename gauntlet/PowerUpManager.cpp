/*
 * Keeps the list of owned power-ups and decides when they take effect. ClaimPowerUpCard either
 * runs a one-shot effect or raises a level and saves the list. The chance-based checks share a
 * path: FiringLevel gives the usable level, Roll decides, and Fired uses up the first trigger,
 * counts the firing and notifies the listener before the answer is returned. Roll reads the
 * first-trigger flag that Fired sets, so Roll has to come first.
 */
#include "gauntlet/PowerUpManager.h"

#include <algorithm>

#include "foundation/GameRandom.h"
#include "gauntlet/BalanceManagerGauntlet.h"
#include "gauntlet/CardText.h"
#include "gauntlet/PlayerSpinnerGauntlet.h"
#include "gauntlet/RunState.h"
#include "gauntlet/SaveManagerGauntlet.h"
#include "platform/core/Log.h"

namespace {
constexpr int kSurvivorChance = 20;  // whatever the level; the values set the level drop
constexpr float kCritMultiplier = 1.5f;
const char* const kLevelWords[] = {"1", "2", "3"};

}  // namespace

PowerUpManager& PowerUpManager::Get() {
    static PowerUpManager shared;
    return installed_ ? *installed_ : shared;
}

// Only the pointer is kept, so an installed manager must stay alive until another one or null is
// installed.
void PowerUpManager::Install(PowerUpManager* manager) { installed_ = manager; }

const PowerUpCatalog& PowerUpManager::Catalog() const { return catalog ? *catalog : PowerUpCatalog::Shipped(); }

int PowerUpManager::GetPowerUpLevel(PowerUpTypes type) const {
    for (const PowerUpSaveData& p : powerUps)
        if (p.powerUpType == static_cast<int>(type)) return p.powerUpLevel;
    return 0;
}

int PowerUpManager::FiringLevel(PowerUpTypes type) const {
    const int level = GetPowerUpLevel(type);
    // A stored level outside the range counts as not owned for firing. This also keeps the `l - 1`
    // lookups in kLevelWords inside the array.
    return level >= 1 && level <= PowerUpCatalog::kMaxLevel ? level : 0;
}

bool PowerUpManager::CheckOneTimeEffect(const PowerUpSaveData& d) const {
    const PowerUpInfo* info = GetPowerUpInfo(d);
    return info && info->OneShot();
}

bool PowerUpManager::CanRise(const PowerUpInfo& info) const {
    // The lower limit wins: an entry with a maxStackUpCount of 2 stops rising at 2 even if the
    // rules know level 3.
    return !info.OneShot() && GetPowerUpLevel(info.type) < std::min(info.maxStackUpCount, PowerUpCatalog::kMaxLevel);
}

bool PowerUpManager::ClaimPowerUpCard(const PowerUpSaveData& d) {
    const PowerUpInfo* info = GetPowerUpInfo(d);
    // An unknown type also returns false, so false alone does not prove that something was added.
    if (!info) return false;
    const auto type = static_cast<PowerUpTypes>(d.powerUpType);
    if (info->OneShot()) {
        if (oneShotRunner) oneShotRunner(type);
        else ApplyOneShotNow(type);
        return true;
    }
    SaveManagerGauntlet& save = SaveManagerGauntlet::Get();
    // The saved list replaces the one in memory before the change, so the claim builds on the save
    // and unsaved changes to powerUps are dropped.
    powerUps = save.Load().powerUpSaveData;
    auto owned = std::find_if(powerUps.begin(), powerUps.end(), [&](const PowerUpSaveData& p) { return p.powerUpType == d.powerUpType; });
    // A claim past the highest level changes nothing: the rules know no level above it.
    const int cap = std::min(info->maxStackUpCount, PowerUpCatalog::kMaxLevel);
    // With a cap of 3, level 2 rises to 3 and a further claim leaves it there. A new entry starts
    // at level 1 with its first trigger unused, so its first roll will succeed.
    if (owned != powerUps.end()) owned->powerUpLevel = std::min(owned->powerUpLevel + 1, cap);
    else powerUps.push_back({d.powerUpType, 1, false});
    save.SavePowerUps(powerUps);
    return false;
}

void PowerUpManager::ApplyOneShotNow(PowerUpTypes type) {
    RunState* gm = RunState::instance();
    if (!gm) return;
    switch (type) {
    case PowerUpTypes::spawnUpgrade: gm->UpgradeSpawnSpinnerWithPowerUp(); break;
    case PowerUpTypes::minorHealing:
    case PowerUpTypes::majorHealing: {
        const PowerUpInfo* info = GetPowerUpInfo(type);
        // The catalogue holds a percentage and Heal is given a fraction: 30 becomes 0.3.
        const float share = info ? info->BlockValue(0, 0) / 100 : 0;
        for (PlayerSpinnerGauntlet* p : gm->spawnedPlayerSpinners)
            if (!p->dead) p->Heal(share);
        gm->SavePlayerSpinners();
        break;
    }
    case PowerUpTypes::smallCoins: {
        const PowerUpInfo* info = GetPowerUpInfo(type);
        // The reward grows with the wave: a value of 10 in wave 7 gives 70 coins.
        if (info) BalanceManagerGauntlet::GainCoins(info->BlockValue(0, 0) * static_cast<float>(gm->Wave()));
        break;
    }
    default: break;
    }
}

bool PowerUpManager::CheckFirstTimeTrigger(PowerUpTypes type) const {
    return std::any_of(powerUps.begin(), powerUps.end(),
                       [&](const PowerUpSaveData& p) { return p.powerUpType == static_cast<int>(type) && !p.triggeredBefore; });
}

void PowerUpManager::SetFirstTimeTrigger(PowerUpTypes type) {
    for (PowerUpSaveData& p : powerUps) {
        // Only the change from unused to used is saved, so later firings of the same type cause no
        // save here.
        if (p.powerUpType != static_cast<int>(type) || p.triggeredBefore) continue;
        p.triggeredBefore = true;
        SaveManagerGauntlet::Get().SavePowerUps(powerUps);
        return;
    }
}

std::string PowerUpManager::GetDescription(const PowerUpInfo& info) const {
    // The next level's value and result, each read inside its own block.
    const int level = GetPowerUpLevel(info.type);
    // BlockValue counts levels from zero, so the owned level is already the index of the next one:
    // owning level 1 reads index 1, the value for level 2.
    return CardText::Fill(info.description, info.BlockValue(0, level), info.BlockValue(1, level));
}

float PowerUpManager::Value(PowerUpTypes type, int block, int level) const {
    const PowerUpInfo* info = GetPowerUpInfo(type);
    // Levels passed in here count from 1, hence the shift. Callers must rule out level 0 first, or
    // the index would be -1.
    return info ? info->BlockValue(block, level - 1) : 0;
}

bool PowerUpManager::Roll(PowerUpTypes type, float chance) {
    // The number is drawn even when a first trigger makes the result certain, so the generator
    // advances equally either way. A chance of 20 fires on 0 to 19, which is 20 draws in 100.
    const int r = GameRandom::Get().Range(0, 100);
    return chance > static_cast<float>(r) || CheckFirstTimeTrigger(type);
}

void PowerUpManager::Fired(PowerUpTypes type, const CharacterBaseGauntlet& on) {
    // The flag and the count are updated before the callback, so a listener that reads the manager
    // sees this firing included.
    SetFirstTimeTrigger(type);
    ++firedCount[static_cast<size_t>(type)];
    if (onFired) onFired(type, on);
}

float PowerUpManager::CheckForHealthPowerUps(float health, const PlayerSpinnerGauntlet& player) {
    const int l = FiringLevel(PowerUpTypes::strongBuild);
    if (l == 0) return health;
    eng::Log::Info(std::string("Gauntlet Strong Build Lvl ") + kLevelWords[l - 1]);
    Fired(PowerUpTypes::strongBuild, player);
    // No roll is made here: an owned level applies at each call. A health of 200 with a value of
    // 10 comes back as 220.
    return health + health * Value(PowerUpTypes::strongBuild, 0, l) / 100;
}

float PowerUpManager::CheckForDamagePowerUps(float damage, const PlayerSpinnerGauntlet& player, const CharacterBaseGauntlet& enemy) {
    if (const int l = FiringLevel(PowerUpTypes::sharpCorners)) {
        eng::Log::Info(std::string("Gauntlet Sharp Corners Lvl ") + kLevelWords[l - 1]);
        Fired(PowerUpTypes::sharpCorners, player);
        // Added before the critical hit, which then multiplies the raised damage: 100 with 10
        // percent is 110, and a critical hit makes it 165.
        damage += damage * Value(PowerUpTypes::sharpCorners, 0, l) / 100;
    }
    if (const int l = FiringLevel(PowerUpTypes::critMaster)) {
        if (Roll(PowerUpTypes::critMaster, Value(PowerUpTypes::critMaster, 0, l))) {
            // Reported on the enemy, so a listener gets the fighter that was hit, while sharp
            // corners report the player.
            Fired(PowerUpTypes::critMaster, enemy);
            damage *= kCritMultiplier;
        }
    }
    return damage;
}

float PowerUpManager::CheckForFirstBlow(const PlayerSpinnerGauntlet& player) {
    const int l = FiringLevel(PowerUpTypes::firstBlow);
    if (l == 0) return 0;
    // One value serves as both the chance and the returned bonus, so a higher level fires more
    // often and hits harder.
    const float v = Value(PowerUpTypes::firstBlow, 0, l);
    if (!Roll(PowerUpTypes::firstBlow, v)) return 0;
    Fired(PowerUpTypes::firstBlow, player);
    return v;
}

bool PowerUpManager::CheckForDodge(const PlayerSpinnerGauntlet& player) {
    const int l = FiringLevel(PowerUpTypes::dodge);
    if (l == 0 || !Roll(PowerUpTypes::dodge, Value(PowerUpTypes::dodge, 0, l))) return false;
    Fired(PowerUpTypes::dodge, player);
    return true;
}

float PowerUpManager::CheckForGhostForm(const PlayerSpinnerGauntlet& player) {
    const int l = FiringLevel(PowerUpTypes::ghostform);
    if (l == 0 || !Roll(PowerUpTypes::ghostform, Value(PowerUpTypes::ghostform, 0, l))) return 0;
    Fired(PowerUpTypes::ghostform, player);
    // Block 0 holds the chance and block 1 the strength of the effect; zap and bloodthirst read
    // their blocks the same way.
    return Value(PowerUpTypes::ghostform, 1, l);
}

float PowerUpManager::CheckForZap(const CharacterBaseGauntlet& enemy) {
    const int l = FiringLevel(PowerUpTypes::zap);
    if (l == 0 || !Roll(PowerUpTypes::zap, Value(PowerUpTypes::zap, 0, l))) return 0;
    Fired(PowerUpTypes::zap, enemy);
    return Value(PowerUpTypes::zap, 1, l);
}

float PowerUpManager::CheckForBloodthirst(PlayerSpinnerGauntlet& player) {
    const int l = FiringLevel(PowerUpTypes::bloodthirst);
    if (l == 0 || !Roll(PowerUpTypes::bloodthirst, Value(PowerUpTypes::bloodthirst, 0, l))) return 0;
    // Set before Fired, so a listener called from there already sees the flag.
    player.vfxSoundPlayed = true;
    Fired(PowerUpTypes::bloodthirst, player);
    return Value(PowerUpTypes::bloodthirst, 1, l);
}

int PowerUpManager::CheckForSurvivor(const PlayerSpinnerGauntlet& player) {
    const int l = FiringLevel(PowerUpTypes::survivor);
    if (l == 0 || !Roll(PowerUpTypes::survivor, kSurvivorChance)) return 0;
    Fired(PowerUpTypes::survivor, player);
    // The level changes only this result, not the chance, and a fractional catalogue value is cut
    // to a whole number.
    return static_cast<int>(Value(PowerUpTypes::survivor, 0, l));
}

bool PowerUpManager::CheckForMergeMaster(const PlayerSpinnerGauntlet& player) {
    const int l = FiringLevel(PowerUpTypes::mergeMaster);
    if (l == 0 || !Roll(PowerUpTypes::mergeMaster, Value(PowerUpTypes::mergeMaster, 0, l))) return false;
    Fired(PowerUpTypes::mergeMaster, player);
    return true;
}
