/*
 * Each accessor pairs one stored key with its valid range and lets StoredRange replace and report
 * whatever falls outside, so callers can compute with the result without checking it again.
 */
#include "foundation/settings/CheckedSettings.h"

#include <algorithm>

#include "content/SpinnerCatalog.h"
#include "foundation/SettingsStore.h"
#include "foundation/settings/GameSettings.h"
#include "foundation/settings/GameSettingsGauntlet.h"
#include "foundation/settings/StoredRange.h"

namespace {
// The floor of 0 keeps the range valid with an empty catalog, where the count minus one would be
// -1.
int LastTemplate() { return std::max(SpinnerCatalog::Shipped().PlayerCount() - 1, 0); }
}  // namespace

int CheckedSettings::LevelIndex() { return StoredRange::Read(GameSettings::LevelNoInfinity, 0, kMaxLevelIndex); }
float CheckedSettings::Coins() { return StoredRange::Read(GameSettings::TotalCoinsFloat, 0.0f, kMaxCoins); }
float CheckedSettings::CoinsAtFightStart() { return StoredRange::Read(GameSettings::TempCoinsFloat, 0.0f, kMaxCoins); }
// A stored 0 comes back as 1, the lowest price.
int CheckedSettings::SpawnCost() { return StoredRange::Read(GameSettings::SpawnCost, kMinSpawnCost, kMaxSpawnCost); }

int CheckedSettings::SpawnLevel() {
    const IntSetting& s = GameSettings::SpawnBlade;
    // With 12 templates the range is 0 to 11: a stored 15 yields the default 0 here, while
    // HighestSpinner turns the same 15 into 11.
    return StoredRange::OrDefault(s.Key(), s.Get(), 0, LastTemplate(), s.DefaultValue());
}

int CheckedSettings::HighestSpinner() { return StoredRange::Read(GameSettings::Spinner, 0, LastTemplate()); }
int CheckedSettings::ConsecutiveLosses() { return StoredRange::Read(GameSettings::ConsecutiveLose, 0, kMaxCount); }
int CheckedSettings::ProgressPosition() { return StoredRange::Read(GameSettings::CurrentProgressLevel, 0, 10); }
int CheckedSettings::Scraps() { return StoredRange::Read(GameSettings::TotalScraps, 0, kMaxWallet); }
int CheckedSettings::Gems() { return StoredRange::Read(GameSettings::GauntletTotalGems, 0, kMaxWallet); }
int CheckedSettings::OnboardingStepCount() {
    return StoredRange::Read(GameSettings::FTUEEventTriggeredCount, 0, kMaxCount);
}
int CheckedSettings::RunIndex() { return StoredRange::Read(GameSettingsGauntlet::CurrentRunIndex, 0, kMaxCount); }

// A missing key counts as 0, and a negative slot number is treated as no slots.
int CheckedSettings::BoardCount(const std::string& key, int slots) {
    return StoredRange::Nearest(key, SettingsStore::Get().GetInt(key, 0), 0, std::max(slots, 0));
}
