/*
 * Moves the event's remote settings from a fetch into the key-value store, then announces the
 * value in force for every key it knows. Start prepares first and fetches second, because a fetch
 * on an unprepared object logs an error and stops. Later fetches enter through FetchNow and take
 * the same path. A result that is empty or equal to the last one taken ends early, so storing and
 * announcing happen just when something changed.
 */
#include "services/OnlineEventManager.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "content/GauntletCatalog.h"
#include "foundation/SettingsStore.h"
#include "foundation/settings/StoreKeys.h"
#include "platform/services/RemoteConfigStandIn.h"
#include "services/EventManagerGauntlet.h"
#include "services/OfflineEventManager.h"

namespace {

using OEM = OfflineEventManager;
eng::KeyValueStore& Store() { return SettingsStore::Get(); }

// Searching backwards from position 0 can match nowhere but at the start, which makes this a
// prefix test.
bool IsModifierKey(const std::string& key) { return key.rfind("enemy_spawnlogic_modifier_tg", 0) == 0; }

// A key holding neither word gets the duration default, so callers must sort out modifier keys
// first.
OEM::TimeSpan DefaultSpanOf(const std::string& key) {
    if (key.find("leadtime") != std::string::npos) return OEM::eventFirstTimeDelayDefault;
    if (key.find("cooldown") != std::string::npos) return OEM::eventIntervalTimeDefault;
    return OEM::eventDurationDefault;
}

// Stream formatting drops trailing zeros: 2.25 becomes "2.25", where std::to_string would give
// "2.250000".
std::string FloatText(float v) {
    std::ostringstream s;
    s << v;
    return s.str();
}

}  // namespace

std::vector<std::string> OnlineEventManager::Keys() {
    std::vector<std::string> keys;
    for (int g = 1; g <= 3; ++g) keys.push_back(StoreKeys::RemoteLeadTime(g));
    for (int g = 1; g <= 3; ++g) keys.push_back(StoreKeys::RemoteCoolDown(g));
    for (int g = 1; g <= 3; ++g) keys.push_back(StoreKeys::RemoteDuration(g));
    for (int g = 1; g <= 3; ++g) keys.push_back(StoreKeys::RemoteEnemyModifier(g));
    return keys;
}

void OnlineEventManager::Start() {
    FetchRemoteValues();
    FetchRemoteConfig();
}

void OnlineEventManager::FetchRemoteValues() {
    prepared_ = true;
    // Once a fetch has completed on this device, the stored flag is 1 and `defaults` is not filled
    // here.
    if (Store().GetInt(std::string(StoreKeys::FetchCompletePref), 0) != 1) SetDefaultParameterValues();
}

// The defaults in the four-part form the stored keys use, so a default
// served back by the service reads as itself (24 hours is "1:00:00:00").
void OnlineEventManager::SetDefaultParameterValues() {
    defaults.clear();
    for (const std::string& key : Keys())
        defaults[key] = IsModifierKey(key) ? FloatText(GauntletCatalog::Shipped().enemySpawnLogicModifier)
                                           : OEM::FourPartText(DefaultSpanOf(key));
}

void OnlineEventManager::FetchRemoteConfig() {
    eng::Log::Info("start of the fetching");
    if (!prepared_) {
        eng::Log::Error("Remote configuration: initialise the service with FetchRemoteValues first");
        return;
    }
    const std::map<std::string, std::string> fetched = eng::RemoteConfigStandIn::Shared().Fetch();
    if (fetched.empty() || fetched == lastFetched_) return;
    // Remembered before the checks, so a refused value is not logged again by each identical
    // fetch.
    lastFetched_ = fetched;
    const std::vector<std::string> keys = Keys();
    for (const auto& [key, value] : fetched) {
        if (std::find(keys.begin(), keys.end(), key) == keys.end()) continue;
        StoreChecked(key, value);
    }
    FetchComplete();
}

void OnlineEventManager::StoreChecked(const std::string& key, const std::string& value) {
    if (IsModifierKey(key)) {
        const float fallback = GauntletCatalog::Shipped().enemySpawnLogicModifier;
        char* end = nullptr;
        const float v = std::strtof(value.c_str(), &end);
        // The number must use up the whole text: "2.5x" stops at the x and is refused.
        const bool parsed = !value.empty() && end == value.c_str() + value.size();
        if (parsed && OEM::ModifierInRange(v)) {
            Store().SetFloat(key, v);
            return;
        }
        std::ostringstream line;
        line << "Remote value refused: " << key << " = '" << value << "' (valid " << OEM::kModifierMin << " to "
             << OEM::kModifierMax << "); using " << fallback;
        eng::Log::Warning(line.str());
        Store().SetFloat(key, fallback);
        return;
    }
    // Parsing and writing back gives every stored span the same four-part form, whether it was
    // accepted or replaced by its default.
    Store().SetString(key, OEM::FourPartText(OEM::CheckedSpan(key, value, DefaultSpanOf(key))));
}

std::string OnlineEventManager::InForce(const std::string& key) {
    if (IsModifierKey(key))
        return FloatText(Store().GetFloat(key, GauntletCatalog::Shipped().enemySpawnLogicModifier));
    const std::string fallback = OEM::FourPartText(DefaultSpanOf(key));
    return Store().HasKey(key) ? Store().GetString(key) : fallback;
}

void OnlineEventManager::FetchComplete() {
    Store().SetInt(std::string(StoreKeys::FetchCompletePref), 1);
    fetchCompleted = true;
    EventManagerGauntlet* events = EventManagerGauntlet::instance();
    // The values and the flag are already stored here, so a missing event manager costs just the
    // announcements.
    if (!events) return;
    for (const std::string& key : Keys()) events->FireBaseVariableFetchedSuccessfully(key, InForce(key));
}

void OnlineEventManager::FetchNow() {
    if (OnlineEventManager* online = instance()) online->FetchRemoteConfig();
}
