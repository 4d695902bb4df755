/*
 * Owns the run file and its copy in memory, `save`. Every saver here follows one path: Load reads
 * the file, carries out a pending reset and writes the result back, the saver changes its own
 * members, and Write stores the document and replaces `save`. The progress settings live apart in
 * the settings store and are deleted by the two Reset...Settings methods. Because loading consumes
 * the reset mark, the order of calls matters: whatever still needs the old run must be saved
 * before ResetData.
 */
#include "gauntlet/SaveManagerGauntlet.h"

#include <algorithm>

#include "content/SpinnerCatalog.h"
#include "foundation/Extension.h"
#include "foundation/settings/GameSettings.h"
#include "foundation/settings/GameSettingsGauntlet.h"
#include "foundation/settings/StoredRange.h"
#include "gauntlet/SaveSystem.h"
#include "services/EventManagerGauntlet.h"
#include "foundation/SettingsStore.h"
#include "services/EventManagerGauntlet.h"

using GS = GameSettingsGauntlet;

// Falls back to one instance created on first use and never deleted, so callers get a valid
// reference without a scene. It has its own `save`, separate from that of a scene's instance.
SaveManagerGauntlet& SaveManagerGauntlet::Get() {
    if (SaveManagerGauntlet* s = instance()) return *s;
    static SaveManagerGauntlet* loose = new SaveManagerGauntlet();  // never part of a scene
    return *loose;
}

int SaveManagerGauntlet::TemplateCount() { return SpinnerCatalog::Shipped().PlayerCount(); }

float SaveManagerGauntlet::MaxHealthOf(int level) {
    const int count = TemplateCount();
    // Levels are 1-based and the catalog is 0-based: level 3 reads entry 2. Levels outside the
    // range take the nearest end, so 0 gives level 1's health.
    return SpinnerCatalog::Shipped().Player(std::clamp(level, 1, count) - 1).health;
}

std::string SaveManagerGauntlet::CurrentVersion() { return Extension::GetVersionNumber(); }

std::vector<SpinnerSaveData> SaveManagerGauntlet::StarterBoard() {
    // The setting holds a 0-based index, hence the upper bound one below the count and the 1 added
    // to get a level.
    const int level = StoredRange::Read(GameSettings::SpawnBlade, 0, TemplateCount() - 1) + 1;
    return std::vector<SpinnerSaveData>(kStarterCount, {SpinerType::player, level, MaxHealthOf(level)});
}

SaveData SaveManagerGauntlet::Default() const {
    SaveData d;
    d.spinners = StarterBoard();
    d.abilitySaveData = SaveData::DefaultAbilities();
    d.version = CurrentVersion();
    return d;
}

SaveData SaveManagerGauntlet::FreshCopy() {
    SaveData d;
    d.spinners = {{SpinerType::player, 1, 1}};
    d.version = CurrentVersion();
    return d;
}

// Takes its own copy because the version is stamped into it. This replaces the version that was
// read, so Load has to note that one in `readVersion_` beforehand.
void SaveManagerGauntlet::Write(SaveData d) {
    d.version = CurrentVersion();
    SaveSystem::SaveData(d.ToJson());
    save = std::move(d);
}

void SaveManagerGauntlet::GenerateDefaultSave() { Write(Default()); }

void SaveManagerGauntlet::ResetRunSettings() {
    for (const auto* s : {&GS::GauntletLevelIndex, &GS::GauntletRevived, &GS::GauntletCurrentRunGems,
                          &GS::GauntletCurrentRunAbilityPoints, &GS::GauntletSpawnSpinnerIndex, &GS::GauntletPlayerXP,
                          &GS::GauntletShownXPLevel})
        s->Delete();
    GS::GauntletTotalCoinsFloat.Delete();
    SettingsStore::Get().DeleteKey("GauntletTotalCoins");
    SettingsStore::Get().DeleteKey("GauntletSpawnCost");
}

void SaveManagerGauntlet::ResetIterationSettings() {
    for (const auto* s : {&GS::GauntletFeatureEntered, &GS::CurrentRunIndex, &GS::SurvivorActivePopUpLaterButtonPressed,
                          &GS::GauntletForcedEnter})
        s->Delete();
    GS::ModifierTwoRunProgressGauntlet.Delete();
    GS::ModifierTwoRVGauntlet.Delete();
    SettingsStore::Get().DeleteKey("ModifierTwoPowerUpGauntlet");
    SettingsStore::Get().DeleteKey("GauntletConsecutiveLoss");
}

SaveData SaveManagerGauntlet::Load() {
    std::optional<nlohmann::json> doc = SaveSystem::LoadData();
    // A missing or unreadable file (and no sound last-good copy) starts from
    // the default document, never from the one-spinner fresh copy, which
    // would drop the board and the ability levels for good.
    SaveData d = doc ? SaveData::FromJson(*doc, TemplateCount(), &MaxHealthOf) : Default();
    readVersion_ = d.version;
    // A reset replaces the board and clears the power-ups and the pending fight, but keeps the run
    // records and any unclaimed run reward. With three or more abilities the levels stay and only
    // the charges are refilled; a shorter list is replaced by the defaults.
    if (d.shouldReset) {
        ResetRunSettings();
        d.spinners = StarterBoard();
        if (d.abilitySaveData.size() > 2)
            for (auto& a : d.abilitySaveData) a.fillAmount = 1;
        else
            d.abilitySaveData = SaveData::DefaultAbilities();
        d.powerUpSaveData.clear();
        d.waveStartSpinners.clear();
        d.pendingResult = PendingResult::none;
        d.pendingWave = 0;
        d.shouldReset = false;
    }
    // Written back even when nothing was reset, so repaired values and the cleared mark reach the
    // file and the same reset does not run twice.
    Write(d);
    return save;
}

void SaveManagerGauntlet::SavePlayerSpinners(const std::vector<SpinnerSaveData>& board) {
    SaveData d = Load();
    // Cut to 10 here, since the reader would drop the rest anyway; a shorter board is copied
    // whole.
    d.spinners.assign(board.begin(), board.begin() + static_cast<long>(std::min(board.size(), SaveData::kMaxSpinners)));
    Write(d);
}

void SaveManagerGauntlet::SavePowerUps(const std::vector<PowerUpSaveData>& powerUps) {
    SaveData d = Load();
    d.powerUpSaveData = powerUps;
    Write(d);
}

void SaveManagerGauntlet::SaveAbilities(const std::vector<AbilitySaveData>& abilities) {
    SaveData d = Load();
    d.abilitySaveData = abilities;
    Write(d);
}

void SaveManagerGauntlet::SaveWaveStart(const std::vector<SpinnerSaveData>& board, float coins) {
    SaveData d = Load();
    d.waveStartCoins = coins;
    d.waveStartSpinners.assign(board.begin(),
                               board.begin() + static_cast<long>(std::min(board.size(), SaveData::kMaxSpinners)));
    Write(d);
}

void SaveManagerGauntlet::SetPendingResult(PendingResult result, int wave) {
    SaveData d = Load();
    d.pendingResult = result;
    d.pendingWave = result == PendingResult::none ? 0 : wave;
    // The amounts belong to a won wave only, so each other result clears them. Setting
    // `wonRewardsPending` leaves them alone, which lets SavePendingWaveRewards run before or after
    // this call.
    if (result != PendingResult::wonRewardsPending) {
        d.pendingWaveCoins = 0;
        d.pendingWaveAbilityPoints = 0;
    }
    Write(d);
}

void SaveManagerGauntlet::SavePendingWaveRewards(float coins, int abilityPoints) {
    SaveData d = Load();
    d.pendingWaveCoins = coins;
    d.pendingWaveAbilityPoints = abilityPoints;
    Write(d);
}

void SaveManagerGauntlet::SaveUnclaimedRunReward(int gems, int abilityPoints, int id) {
    SaveData d = Load();
    // Id 0 means no reward, so the amounts are forced to 0 with it, whatever was passed.
    d.unclaimedRunGems = id ? gems : 0;
    d.unclaimedRunAbilityPoints = id ? abilityPoints : 0;
    d.unclaimedRunRewardId = id;
    Write(d);
}

void SaveManagerGauntlet::SaveRunStatus(int index, RunSaveStates state) {
    if (index < 0 || static_cast<size_t>(index) >= SaveData::kMaxRuns) {
        eng::Log::Warning("Gauntlet run index " + std::to_string(index) + " out of range, status not saved");
        return;
    }
    SaveData d = Load();
    // Read after Load, which deletes this setting when a reset is pending. The status therefore
    // has to be saved before ResetData is called, or the wave reached is gone.
    const int wave = GS::GauntletLevelIndex.Get();
    const size_t i = static_cast<size_t>(index);
    const bool has = i < d.runSaveData.size();
    // Records are indexed by run: a missing one is created at its index,
    // padding the list with empty records, so run 2 never lands in slot 0.
    auto record = [&]() -> RunSaveData& {
        if (!has) d.runSaveData.resize(i + 1);
        return d.runSaveData[i];
    };
    switch (state) {
    case RunSaveStates::waveEnd:
        // The best wave only rises: with 5 stored, wave 7 gives 7 and wave 3 leaves 5. A run
        // without a record starts one at wave 1.
        if (has) record().maxLevelReached = std::max(record().maxLevelReached, wave);
        else record() = {0, 1, 0};
        break;
    case RunSaveStates::runEndFail:
        // A loss is counted only on an existing record; none is created for it.
        if (!has) break;
        record().maxLevelReached = std::max(record().maxLevelReached, wave);
        record().numOfAttempts += 1;
        break;
    case RunSaveStates::runEndSuccess:
        // A win adds one to the wins and clears the best wave and the attempts, so {1, 20, 3}
        // becomes {2, 0, 0}.
        if (has) record() = {record().numOfWins + 1, 0, 0};
        else record() = {1, 0, 0};
        break;
    }
    Write(d);
}

void SaveManagerGauntlet::ResetData() {
    SaveData d = Load();
    // Only sets the mark. The old run stays readable in `save` until the next Load, from any
    // saver, carries the reset out.
    d.shouldReset = true;
    Write(d);
}

void SaveManagerGauntlet::HardReset() {
    SaveData d = Load();
    // Read first, because ResetIterationSettings below deletes the run index. Only that run's wins
    // go to 0; the board is rebuilt by the next Load through the mark.
    const int run = GS::CurrentRunIndex.Get();
    if (run >= 0 && static_cast<size_t>(run) < d.runSaveData.size()) d.runSaveData[static_cast<size_t>(run)].numOfWins = 0;
    d.shouldReset = true;
    Write(d);
    EventManagerGauntlet::RemoveAllUEFlags();
    ResetIterationSettings();
    ResetRunSettings();
    EventManagerGauntlet::RemoveAllUEFlags();
}

void SaveManagerGauntlet::CheckVersion() {
    // Must run after the first Load and before another one: Load writes the current version back,
    // so a second Load would replace the old version in `readVersion_`.
    if (readVersion_ == kHardResetVersion) HardReset();
}

const RunSaveData* SaveManagerGauntlet::CurrentRun() const {
    const int run = GS::CurrentRunIndex.Get();
    if (run < 0 || static_cast<size_t>(run) >= save.runSaveData.size()) return nullptr;
    // Points into `save`, which Write replaces, so the pointer must not be kept across a Load or a
    // saver. Null, for an index without a record, makes the getters return 0.
    return &save.runSaveData[static_cast<size_t>(run)];
}

int SaveManagerGauntlet::GetRunNumOfWins() const { return CurrentRun() ? CurrentRun()->numOfWins : 0; }
int SaveManagerGauntlet::GetRunMaxWaveReached() const { return CurrentRun() ? CurrentRun()->maxLevelReached : 0; }

int SaveManagerGauntlet::GetRunNumOfAttempts() {
    // Unlike the two getters above, this reloads the file, and so also carries out a pending
    // reset.
    Load();
    return CurrentRun() ? CurrentRun()->numOfAttempts : 0;
}

// The version is empty until something has been loaded or written; "1.0" stands in for it then.
std::string SaveManagerGauntlet::GetVersionNumber() const { return save.version.empty() ? "1.0" : save.version; }
