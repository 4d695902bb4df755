/*
 * Turns timestamps into text with the device's culture and keeps them in the settings store under
 * one key per event. Reading the last login goes back through the same culture's parser, with the
 * current time as the fallback.
 */
#include "foundation/PlayerActivityManager.h"

#include "foundation/GameServices.h"
#include "foundation/SettingsStore.h"

namespace {

void WriteTime(const char* key, const eng::DateTime& time) {
    eng::KeyValueStore& store = SettingsStore::Get();
    store.SetString(key, GameServices::device().culture().FormatDateTime(time));
    // Saving straight after the write means neither caller has to save the store itself.
    store.Save();
}

}  // namespace

void PlayerActivityManager::PlayerLoggedIn() { WriteTime(LastLoginKey, GameServices::device().NowLocal()); }

void PlayerActivityManager::SetLastDailyRewardClaim(const eng::DateTime& time) { WriteTime(LastDailyRewardClaim, time); }

eng::DateTime PlayerActivityManager::GetLastLoginTimestamp() const {
    const eng::Device& device = GameServices::device();
    const std::string text = SettingsStore::Get().GetString(LastLoginKey, "");
    eng::DateTime parsed;
    // Text stored under one culture may not parse under another. The caller then gets the current
    // time and cannot tell it from a real login.
    if (!text.empty() && device.culture().ParseDateTime(text, parsed)) return parsed;
    return device.NowLocal();
}

double PlayerActivityManager::GetTimeDifference(const eng::DateTime& start, const eng::DateTime& end) {
    return end.ToEpochSeconds() - start.ToEpochSeconds();
}
