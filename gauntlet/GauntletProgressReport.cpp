/*
 * Adds the run's progression to a JSON object the caller owns, reading the live managers and
 * changing none of them. The experience and caster components may be absent, and their counts are
 * then reported as 0, so the keys are present either way.
 */
#include "gauntlet/GauntletProgressReport.h"

#include "content/AbilityCatalog.h"
#include "content/PowerUpCatalog.h"
#include "gauntlet/AbilityCaster.h"
#include "gauntlet/AbilityManager.h"
#include "gauntlet/PlayerManagerGauntlet.h"
#include "gauntlet/PowerUpManager.h"
#include "gauntlet/XPManagerGauntlet.h"

using nlohmann::json;

void GauntletProgressReport::AddTo(json& gauntlet) {
    gauntlet["xp"] = PlayerManagerGauntlet::XP();
    gauntlet["xpLevel"] = PlayerManagerGauntlet::GetPlayerLevel();
    const XPManagerGauntlet* shards = XPManagerGauntlet::instance();
    gauntlet["xpShards"] = shards ? static_cast<int>(shards->spawnedXPs.size()) : 0;
    const PowerUpManager& powers = PowerUpManager::Get();
    json owned = json::array();
    for (const PowerUpSaveData& p : powers.powerUps) {
        // The stored number serves as the enum value and as the index into firedCount, so it must
        // stay within that array.
        const auto type = static_cast<PowerUpTypes>(p.powerUpType);
        owned.push_back({{"type", PowerUpTypeName(type)},
                         {"level", p.powerUpLevel},
                         {"triggeredBefore", p.triggeredBefore},
                         {"fired", powers.firedCount[static_cast<size_t>(p.powerUpType)]}});
    }
    gauntlet["powerUps"] = owned;
    // Starts as an array, so a run without abilities reports an empty list and not null.
    json abilities = json::array();
    for (const AbilitySaveData& a : AbilityManager::Get().abilities)
        abilities.push_back({{"type", AbilityTypeName(static_cast<AbilityTypes>(a.abilitieType))},
                             {"level", a.abilityLevel},
                             {"fillAmount", a.fillAmount}});
    gauntlet["abilities"] = abilities;
    const AbilityCaster* caster = AbilityCaster::instance();
    gauntlet["abilityCasts"] = caster ? caster->casts : 0;
}
