/*
 * Keeps three records of the player's board in step: the arena's slots, the level state's list of
 * players and the saved entries. Placing a spinner fills a slot, links slot and spinner both ways,
 * adds the spinner to the list and then saves; restoring does the same linking from saved entries
 * without saving again. Levels come in two forms here: template indexes and the spawn level count
 * from 0, while a fighter's own level is one higher. Enemy line-up calls are passed on to another
 * singleton.
 */
#include "main_mode/SpinnerManager.h"

#include "main_mode/EnemyLineups.h"

#include <algorithm>

#include "main_mode/SpinnerFactory.h"
#include "arena/BoardReport.h"
#include "arena/EnvironmentManager.h"
#include "foundation/SettingsStore.h"
#include "foundation/SoundManager.h"
#include "foundation/settings/CheckedSettings.h"
#include "foundation/settings/GameSettings.h"
#include "main_mode/LevelState.h"
#include "arena/ParticalManager.h"
#include "main_mode/PlayerSpinner.h"
#include "main_mode/SaveManager.h"
#include "arena/SpawnPoint.h"
#include "main_mode/UIManager.h"

namespace {

// Stays empty; it gives PlayerSlots something to return by reference when there is no arena, so
// callers see a full board instead of a null.
std::vector<SpawnPoint*> NoSlots;

const std::vector<SpawnPoint*>& PlayerSlots() {
    EnvironmentManager* env = EnvironmentManager::instance();
    return env ? env->playerGridPositions : NoSlots;
}

eng::Vec3 Flat(eng::Vec3 p) { return {p.x, 0, p.z}; }

// Fills `out` and returns true for a character that counts as on the board; other components, and
// a null cast, give false and leave `out` untouched.
bool ReadCell(const eng::Component& onCell, BoardReport::Cell& out) {
    const auto* c = dynamic_cast<const CharacterBase*>(&onCell);
    // An unclaimed bonus offer is not the player's yet (state lists it apart).
    if (const auto* p = dynamic_cast<const PlayerSpinner*>(c); !c || (p && p->bonusSpinner)) return false;
    out = {c->level, c->health};
    return true;
}

}  // namespace

// The arena's report reads the persistent slot lists only, so the reader
// stays valid across main-scene reloads.
void SpinnerManager::Awake() { BoardReport::SetReader(ReadCell); }

// With "Top_3" and slot "7" the result is "Top_7". A name without "_" is kept whole, because
// substr then runs to the end.
std::string SpinnerManager::BoardName(const std::string& name, const std::string& slotName) {
    return name.substr(0, name.find('_')) + "_" + slotName;
}

// Reads the text between the first and second "_", or up to the end when there is no second one:
// "Top_12" and "Top_12_x" both give 12, while "Top", "Top_" and "Top_-1" give -1.
int SpinnerManager::SavedSlotIndex(const std::string& entry) {
    const size_t start = entry.find('_');
    if (start == std::string::npos) return -1;
    const size_t end = entry.find('_', start + 1);
    const std::string part = entry.substr(start + 1, end == std::string::npos ? std::string::npos : end - start - 1);
    // Plain decimal digits only; the length cap keeps the value in range.
    if (part.empty() || part.size() > 6 || !std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return -1;
    // Cannot throw: the part is one to six digits, so at most 999999.
    return std::stoi(part);
}

int SpinnerManager::CheckIfGridAvaliable() const {
    const auto& slots = PlayerSlots();
    for (size_t i = 0; i < slots.size(); ++i)
        if (slots[i]->CheckIfAvaliable()) return static_cast<int>(i);
    return -1;
}

PlayerSpinner& SpinnerManager::Create(int templateIndex, eng::Vec3 position) const {
    LevelState* gm = LevelState::instance();
    return SpinnerFactory::CreatePlayer(templateIndex, position, gm ? gm->playerSpinnerParent : nullptr);
}

// `spinnerLevel` is a template index, not the fighter's one-based level. A bad slot index or a
// missing level state leaves the board unchanged. The slot is not tested for being free, so
// callers pick one with CheckIfGridAvaliable first.
void SpinnerManager::SpawnPlayerSpinner(int index, int spinnerLevel) {
    const auto& slots = PlayerSlots();
    LevelState* gm = LevelState::instance();
    if (index < 0 || index >= static_cast<int>(slots.size()) || !gm) return;
    SpawnPoint* slot = slots[static_cast<size_t>(index)];
    PlayerSpinner& spinner = Create(spinnerLevel, Flat(slot->object().transform.position() + slot->offset));
    if (SoundManager* sound = SoundManager::instance()) sound->SpinnerSpawnedSound();
    spinner.object().name = BoardName(LevelState::defaultSpinnerName, std::to_string(index));
    if (ParticalManager* fx = ParticalManager::instance()) fx->poofSFX(spinner.object().transform.position());
    slot->charOnPoint = &spinner;
    slot->hasPlace = false;
    spinner.spawnPoint = slot;
    gm->players.push_back(&spinner);
    // Saving comes last, once the slot links and the player list already include the new spinner.
    if (SaveManager* save = SaveManager::instance()) save->SavePlayerSpinners();
}

// Walks the saved categories from the lowest level up and recreates each entry that passes the
// checks below. Dropped entries are skipped, not erased from the store, and what was dropped for a
// bad slot or a low level is logged once at the end.
void SpinnerManager::LoadPlayerSpinners() {
    LevelState* gm = LevelState::instance();
    if (!gm) return;
    const auto& slots = PlayerSlots();
    eng::KeyValueStore& store = SettingsStore::Get();
    const int spawnLevel = CheckedSettings::SpawnLevel();
    const int slotCount = static_cast<int>(slots.size());
    std::string corrupted;
    int belowSpawnLevel = 0;
    for (int level = 1; level <= static_cast<int>(gm->playersPrefebs.size()); ++level) {
        const std::string& category = gm->playersPrefebs[static_cast<size_t>(level - 1)].spawnChar.currentLevel;
        const int count = CheckedSettings::BoardCount(category + "_Spinner", slotCount);
        for (int n = 1; n <= count; ++n) {
            const std::string key = category + "_" + std::to_string(n);
            const std::string entry = store.GetString(key, "");
            if (entry.empty()) continue;
            // With a spawn level of 2, levels 1 and 2 are dropped and level 3 is the first one
            // restored.
            if (level - 1 < spawnLevel) {  // below what is bought now: dropped
                ++belowSpawnLevel;
                continue;
            }
            const int s = SavedSlotIndex(entry);
            // The digits may parse and still point past the slot list, so the range is checked
            // before indexing.
            if (s < 0 || s >= static_cast<int>(slots.size())) {
                corrupted += (corrupted.empty() ? "" : ", ") + key + "=\"" + entry + "\"";
                continue;
            }
            SpawnPoint* slot = slots[static_cast<size_t>(s)];
            // The first entry to claim a slot keeps it; since levels load in ascending order, a
            // clash between levels is won by the lower one.
            if (!slot->CheckIfAvaliable()) continue;  // slot already taken: dropped
            PlayerSpinner& spinner = Create(level - 1, Flat(slot->object().transform.position()));
            spinner.object().name = LevelState::defaultSpinnerName + "_" + std::to_string(s);
            slot->charOnPoint = &spinner;
            slot->hasPlace = false;
            spinner.spawnPoint = slot;
            gm->players.push_back(&spinner);
        }
    }
    if (!corrupted.empty()) eng::Log::Warning("Board save: dropped entries with no valid slot: " + corrupted);
    if (belowSpawnLevel > 0)
        eng::Log::Info("Board save: dropped " + std::to_string(belowSpawnLevel) + " saved spinners below the spawn level " +
                       std::to_string(spawnLevel));
}

int SpinnerManager::GetSavedSpinners() const {
    LevelState* gm = LevelState::instance();
    if (!gm) return 0;
    eng::KeyValueStore& store = SettingsStore::Get();
    const int spawnLevel = CheckedSettings::SpawnLevel();
    int saved = 0;
    // Starting at spawnLevel + 1 matches the level test in LoadPlayerSpinners. This count does not
    // check slot indexes or clashes, so it can be higher than the number of spinners actually
    // restored.
    for (int level = spawnLevel + 1; level <= static_cast<int>(gm->playersPrefebs.size()); ++level) {
        const std::string& category = gm->playersPrefebs[static_cast<size_t>(level - 1)].spawnChar.currentLevel;
        const int count = CheckedSettings::BoardCount(category + "_Spinner", static_cast<int>(PlayerSlots().size()));
        for (int n = 1; n <= count; ++n)
            if (!store.GetString(category + "_" + std::to_string(n), "").empty()) ++saved;
    }
    return saved;
}

// Puts one marker on each other spinner of the same level, in player list order, until the markers
// run out.
void SpinnerManager::HighlightMergeableSpinner(PlayerSpinner* currentSpinner) {
    LevelState* gm = LevelState::instance();
    EnvironmentManager* env = EnvironmentManager::instance();
    if (!gm || !env || !currentSpinner) return;
    for (PlayerSpinner* other : gm->players) {
        if (other == currentSpinner || other->level != currentSpinner->level) continue;
        // An inactive marker counts as free. Markers from an earlier call stay in use until
        // ResetHighlight turns them off, so call that between two highlights.
        auto marker = std::find_if(env->highlights.begin(), env->highlights.end(),
                                   [](eng::Object* h) { return !h->activeSelf(); });
        if (marker == env->highlights.end()) return;
        (*marker)->SetActive(true);
        (*marker)->transform.SetPosition(other->object().transform.position() + offset);
    }
}

void SpinnerManager::ResetHighlight() {
    if (EnvironmentManager* env = EnvironmentManager::instance())
        for (eng::Object* h : env->highlights) h->SetActive(false);
}

int SpinnerManager::GetHighestSpinnerOnBoard() const {
    LevelState* gm = LevelState::instance();
    int highest = -1;
    if (gm)
        for (const PlayerSpinner* p : gm->players) highest = std::max(highest, p->level - 1);
    // Fighter levels count from 1, so a board whose best spinner is level 5 gives 4.
    return highest;
}

void SpinnerManager::UpgradeSpawnSpinner() {
    LevelState* gm = LevelState::instance();
    const int last = gm ? static_cast<int>(gm->playersPrefebs.size()) - 1 : 0;
    // Raises the spawn level by one but stops at the last template: with 10 templates, 8 becomes 9
    // and 9 stays 9. The inner max keeps an empty template list from storing -1.
    GameSettings::SpawnBlade.Set(std::min(CheckedSettings::SpawnLevel() + 1, std::max(last, 0)));
    if (UIManager* ui = UIManager::instance()) ui->ShowSpawnBladePicture(CheckedSettings::SpawnLevel());
}

void SpinnerManager::BossGenerate() {
    if (EnemyLineups* lineups = EnemyLineups::instance()) lineups->BossGenerate();
}

void SpinnerManager::LoadEnemy() {
    if (EnemyLineups* lineups = EnemyLineups::instance()) lineups->LoadEnemy();
}
