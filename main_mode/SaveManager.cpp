#include "main_mode/SaveManager.h"

#include <map>

#include "foundation/SettingsStore.h"
#include "main_mode/LevelState.h"
#include "main_mode/PlayerSpinner.h"

void SaveManager::SavePlayerSpinners() {
    LevelState* gm = LevelState::instance();
    if (!gm) return;
    eng::KeyValueStore& store = SettingsStore::Get();
    // Clear the previous save level by level: its count and its last entry.
    // Earlier entries are overwritten below or lie beyond the new count,
    // where they are never read.
    for (const SpinnerTemplate& t : gm->playersPrefebs) {
        const std::string& category = t.spawnChar.currentLevel;
        const int count = store.GetInt(category + "_Spinner", 0);
        store.DeleteKey(category + "_" + std::to_string(count));
        store.DeleteKey(category + "_Spinner");
    }
    std::map<std::string, int> written;
    for (const PlayerSpinner* spinner : gm->players) {
        const std::string& category = spinner->spawnChar.currentLevel;
        if (category.empty()) continue;
        const int n = ++written[category];
        store.SetInt(category + "_Spinner", store.GetInt(category + "_Spinner", 0) + 1);
        store.SetString(category + "_" + std::to_string(n), spinner->object().name);
    }
    // No explicit store save: the entries are committed at the end of this
    // frame, together with the wallet and price of the same action.
}
