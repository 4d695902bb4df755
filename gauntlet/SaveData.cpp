/*
 * Turns the run document into JSON and back. ToJson writes the members as they stand; FromJson
 * does the checking, through small readers that fall back, clamp or skip, so one bad member does
 * not cost the rest of the file. The key strings are the only link between the two directions, odd
 * spellings included, so a renamed key must change in both or the stored value is lost. The
 * version and the reset mark are only carried here; SaveManagerGauntlet acts on them.
 */
#include "gauntlet/SaveData.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"

using nlohmann::json;
using nlohmann::ordered_json;

namespace {

void Warn(const std::string& what) { eng::Log::Warning("SpinnerSave.json: " + what); }

// An integer member, or `fallback` when missing or not a number.
int Int(const json& j, const char* key, int fallback = 0) {
    const auto it = j.find(key);
    if (it == j.end() || !it->is_number()) return fallback;
    // Read as a double and clamped before the cast, because casting a value outside the int range
    // is undefined. 5000000000 becomes 2000000000, and 3.9 is cut to 3.
    const double v = it->get<double>();
    if (!std::isfinite(v)) return fallback;
    return static_cast<int>(std::clamp(v, -2.0e9, 2.0e9));
}

float Float(const json& j, const char* key, float fallback) {
    const auto it = j.find(key);
    if (it == j.end() || !it->is_number()) return fallback;
    // Unlike Int, this does not filter out values that are not finite, so each caller tests for
    // them or clamps.
    return it->get<float>();
}

bool Bool(const json& j, const char* key) {
    const auto it = j.find(key);
    // Only a JSON true counts; a missing member, the number 1 or the text "true" reads as false.
    return it != j.end() && it->is_boolean() && it->get<bool>();
}

int ClampCount(int v, const char* what) {
    if (v >= 0 && v <= SaveData::kMaxCount) return v;
    Warn(std::string(what) + " " + std::to_string(v) + " out of range, clamped");
    return std::clamp(v, 0, SaveData::kMaxCount);
}

// The member's array, cut to `limit` entries with a log line; empty when
// missing or not an array.
json Array(const json& j, const char* key, size_t limit) {
    // Returns a copy, so the callers' loops do not depend on the source document's iterators. The
    // limit counts raw entries, before the caller has checked whether they are usable.
    const auto it = j.find(key);
    if (it == j.end() || !it->is_array()) return json::array();
    if (it->size() <= limit) return *it;
    Warn(std::string(key) + " holds " + std::to_string(it->size()) + " entries, kept the first " +
         std::to_string(limit));
    return json(std::vector<json>(it->begin(), it->begin() + static_cast<long>(limit)));
}

std::vector<SpinnerSaveData> ReadSpinners(const json& j, const char* key, int templateCount,
                                          float (*maxHealthOf)(int)) {
    std::vector<SpinnerSaveData> out;
    // Up to 40 raw entries are looked at for a board of 10, so that skipped ones at the front do
    // not crowd out good ones behind them.
    for (const json& e : Array(j, key, SaveData::kMaxSpinners * 4)) {
        if (!e.is_object()) continue;
        const int type = Int(e, "spinerType", -1);
        // A missing type reads as -1 and is dropped here too, without a log line.
        if (type != static_cast<int>(SpinerType::player)) continue;  // readers take player entries only
        const int level = Int(e, "levelIndex", 0);
        if (level < 1 || level > templateCount) {
            Warn(std::string(key) + ": levelIndex " + std::to_string(level) + " outside 1.." +
                 std::to_string(templateCount) + ", entry skipped");
            continue;
        }
        // NAN marks a missing health, which then takes the full-health path below. A stored 0 or
        // less is different: it means a dead spinner, and the entry is dropped. The level has been
        // checked by now, so `maxHealthOf` gets a valid one.
        float health = Float(e, "health", NAN);
        if (!std::isfinite(health)) {
            Warn(std::string(key) + ": health is not a number, full health used");
            health = maxHealthOf(level);
        } else if (health <= 0) {
            Warn(std::string(key) + ": health " + std::to_string(health) + " not above 0, entry skipped");
            continue;
        }
        // Tested after the other checks, so the warning appears only when an eleventh usable
        // spinner turns up.
        if (out.size() == SaveData::kMaxSpinners) {
            Warn(std::string(key) + ": more than 10 spinners, the rest skipped");
            break;
        }
        out.push_back({SpinerType::player, level, health});
    }
    return out;
}

ordered_json WriteSpinners(const std::vector<SpinnerSaveData>& list) {
    ordered_json a = ordered_json::array();
    for (const auto& s : list)
        a.push_back({{"spinerType", static_cast<int>(s.spinerType)}, {"levelIndex", s.levelIndex}, {"health", s.health}});
    return a;
}

}  // namespace

// Each entry is type, level, charge. Type 3 is valid in a document but is not among the starting
// abilities.
std::vector<AbilitySaveData> SaveData::DefaultAbilities() { return {{0, 1, 1}, {1, 1, 1}, {2, 1, 1}}; }

// The ordered JSON type keeps members in the order they are assigned here, so new ones belong at
// the end. No limits are applied when writing; an oversized list is only cut at the next read.
ordered_json SaveData::ToJson() const {
    ordered_json j;
    j["spinners"] = WriteSpinners(spinners);
    ordered_json p = ordered_json::array();
    for (const auto& e : powerUpSaveData)
        p.push_back({{"powerUpType", e.powerUpType}, {"powerUpLevel", e.powerUpLevel}, {"triggeredBefore", e.triggeredBefore}});
    j["powerUpSaveData"] = p;
    ordered_json a = ordered_json::array();
    for (const auto& e : abilitySaveData)
        a.push_back({{"abilitieType", e.abilitieType}, {"abilityLevel", e.abilityLevel}, {"fillAmount", e.fillAmount}});
    j["abilitySaveData"] = a;
    ordered_json r = ordered_json::array();
    for (const auto& e : runSaveData)
        r.push_back({{"numOfWins", e.numOfWins}, {"maxLevelReached", e.maxLevelReached}, {"numOfAttempts", e.numOfAttempts}});
    j["runSaveData"] = r;
    j["shouldReset"] = shouldReset;
    j["version"] = version;
    j["waveStartSpinners"] = WriteSpinners(waveStartSpinners);
    j["pendingResult"] = static_cast<int>(pendingResult);
    j["pendingWave"] = pendingWave;
    j["waveStartCoins"] = waveStartCoins;
    j["pendingWaveCoins"] = pendingWaveCoins;
    j["pendingWaveAbilityPoints"] = pendingWaveAbilityPoints;
    j["unclaimedRunGems"] = unclaimedRunGems;
    j["unclaimedRunAbilityPoints"] = unclaimedRunAbilityPoints;
    j["unclaimedRunRewardId"] = unclaimedRunRewardId;
    return j;
}

SaveData SaveData::FromJson(const json& j, int templateCount, float (*maxHealthOf)(int)) {
    SaveData d;
    // A root that is not an object gives an empty document, without spinners or abilities, rather
    // than the starting board.
    if (!j.is_object()) return d;
    d.spinners = ReadSpinners(j, "spinners", templateCount, maxHealthOf);
    d.waveStartSpinners = ReadSpinners(j, "waveStartSpinners", templateCount, maxHealthOf);
    for (const json& e : Array(j, "powerUpSaveData", kPowerUpTypes)) {
        // An entry that is not an object gets type -1, so it falls into the same skip as an
        // unknown type. Valid types run from 0 to 13.
        const int type = e.is_object() ? Int(e, "powerUpType", -1) : -1;
        if (type < 0 || type >= kPowerUpTypes) {
            Warn("powerUpType " + std::to_string(type) + " unknown, entry skipped");
            continue;
        }
        d.powerUpSaveData.push_back({type, std::clamp(Int(e, "powerUpLevel", 1), 1, kMaxItemLevel), Bool(e, "triggeredBefore")});
    }
    for (const json& e : Array(j, "abilitySaveData", kAbilityTypes)) {
        const int type = e.is_object() ? Int(e, "abilitieType", -1) : -1;
        if (type < 0 || type >= kAbilityTypes) {
            Warn("abilitieType " + std::to_string(type) + " unknown, entry skipped");
            continue;
        }
        float fill = Float(e, "fillAmount", 1);
        // Written as a negated range test so that NaN fails it as well. 1.7 becomes 1, -0.2
        // becomes 0, and a value that is not finite counts as fully charged, as a missing one
        // does.
        if (!(fill >= 0 && fill <= 1)) {
            Warn("fillAmount out of 0..1, clamped");
            fill = std::isfinite(fill) ? std::clamp(fill, 0.0f, 1.0f) : 1.0f;
        }
        d.abilitySaveData.push_back({type, std::clamp(Int(e, "abilityLevel", 1), 1, kMaxItemLevel), fill});
    }
    for (const json& e : Array(j, "runSaveData", kMaxRuns)) {
        RunSaveData r;
        // An entry that is not an object becomes a record of zeros instead of being skipped;
        // dropping entry 1 of three would hand run 2's wins to run 1.
        if (e.is_object()) {
            r.numOfWins = ClampCount(Int(e, "numOfWins"), "numOfWins");
            r.maxLevelReached = ClampCount(Int(e, "maxLevelReached"), "maxLevelReached");
            r.numOfAttempts = ClampCount(Int(e, "numOfAttempts"), "numOfAttempts");
        }
        d.runSaveData.push_back(r);  // kept in place: records are indexed by run
    }
    d.shouldReset = Bool(j, "shouldReset");
    if (const auto it = j.find("version"); it != j.end() && it->is_string()) d.version = it->get<std::string>();
    const int pending = Int(j, "pendingResult", 0);
    // Checked before the cast, so the enum holds one of its four named values. An unknown number
    // leaves `none`, and the restart has nothing to finish.
    if (pending < 0 || pending > 3) Warn("pendingResult " + std::to_string(pending) + " unknown, ignored");
    else d.pendingResult = static_cast<PendingResult>(pending);
    d.pendingWave = std::clamp(Int(j, "pendingWave", 0), 0, kMaxCount);
    const float coins = Float(j, "waveStartCoins", 0);
    // std::clamp passes NaN through, so finiteness is tested first; such a value becomes 0 coins.
    d.waveStartCoins = std::isfinite(coins) ? std::clamp(coins, 0.0f, 1e12f) : 0.0f;
    const float waveCoins = Float(j, "pendingWaveCoins", 0);
    d.pendingWaveCoins = std::isfinite(waveCoins) ? std::clamp(waveCoins, 0.0f, 1e12f) : 0.0f;
    d.pendingWaveAbilityPoints = ClampCount(Int(j, "pendingWaveAbilityPoints"), "pendingWaveAbilityPoints");
    d.unclaimedRunGems = ClampCount(Int(j, "unclaimedRunGems"), "unclaimedRunGems");
    d.unclaimedRunAbilityPoints = ClampCount(Int(j, "unclaimedRunAbilityPoints"), "unclaimedRunAbilityPoints");
    // The ceiling, 1000000, equals RunRewardPayout::kMaxId, so the highest id survives a reload.
    // With a lower ceiling a paid and an unpaid reward could end up with the same id.
    d.unclaimedRunRewardId = ClampCount(Int(j, "unclaimedRunRewardId"), "unclaimedRunRewardId");
    return d;
}
