/*
 * Brings stored values from older versions into the form the current code reads. Three of the
 * steps use the presence of a key in the store as their marker, so a value that is already there
 * survives later calls. The last step works on the run file instead and acts only when its version
 * field matches exactly.
 */
#include "foundation/settings/Migrations.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "foundation/SettingsStore.h"
#include "foundation/settings/CheckedSettings.h"
#include "foundation/settings/GameSettings.h"
#include "foundation/settings/StoreKeys.h"
#include "platform/core/Log.h"

namespace {

// The run file's field that names the version which wrote it, and the
// version whose files must not be resumed.
constexpr const char* runFileVersionField = "version";
constexpr const char* incompatibleRunFileVersion = "4.6";

}  // namespace

void Migrations::MainModeTransformIntCoinValuesToFloat() {
    // The float key's presence marks the conversion as done.
    if (!GameSettings::TempCoinsFloat.Has())
        GameSettings::TempCoinsFloat.Set(static_cast<float>(GameSettings::TempCoins.Get()));
    // Without this check a later call would overwrite the current wallet with the old integer. If
    // neither key exists, the integer's default of 75 is stored as 75.0.
    if (!GameSettings::TotalCoinsFloat.Has())
        GameSettings::TotalCoinsFloat.Set(static_cast<float>(GameSettings::TotalCoins.Get()));
}

void Migrations::MainModeCheckIfGameIsUpdated(const std::string& appVersion) {
    // The checked read makes a damaged negative level count as 0, so the version is rewritten as
    // for a new player.
    if (CheckedSettings::LevelIndex() <= 0) {
        GameSettings::BaseAppVersion.Set(appVersion);
    } else if (!GameSettings::BaseAppVersion.Has()) {
        GameSettings::BaseAppVersion.Set("1.0");
    }
}

void Migrations::CheckSkillExperimentStartLevel() {
    if (!GameSettings::SkillExperimentStartLevel.Has())
        GameSettings::SkillExperimentStartLevel.Set(CheckedSettings::LevelIndex());
}

void Migrations::SurvivorModeCheckIfGameIsUpdated(const std::filesystem::path& runFilePath,
                                                  const std::function<void()>& hardReset) {
    std::error_code ec;
    // The error code overload does not throw; a failed lookup counts as no file.
    if (!std::filesystem::exists(runFilePath, ec)) return;

    std::ifstream in(runFilePath, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions off, malformed text gives a discarded value, which the next test catches.
    const nlohmann::json save = nlohmann::json::parse(text.str(), nullptr, /*allow_exceptions=*/false);
    if (save.is_discarded() || !save.is_object()) {
        eng::Log::Warning("Run save " + runFilePath.string() + " is not a JSON object; version check skipped.");
        return;
    }
    const auto version = save.find(runFileVersionField);
    // The string test must come before get, which throws on a field of another type.
    if (version == save.end() || !version->is_string() || version->get<std::string>() != incompatibleRunFileVersion)
        return;

    eng::KeyValueStore& store = SettingsStore::Get();
    store.DeleteKey(std::string(StoreKeys::InstallDateTime));
    // Saved before the callback runs, so the deletion does not depend on what the reset does.
    store.Save();
    if (hardReset) hardReset();
}
