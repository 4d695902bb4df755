/*
 * Fills the enemy side of the board for the current level and then enables the fight button. Boss
 * levels are built here, one boss per chosen grid slot; other levels go to EnemySpawnLogic or
 * SpinnerSpawnLogic, depending on which of the two load methods is called. Each boss is recorded
 * both on its slot and in the FightRoster, and DescribeEnemies reports from that roster for the
 * debug state.
 */
#include "main_mode/EnemyLineups.h"

#include <algorithm>
#include <string>

#include "content/BossCatalog.h"
#include "main_mode/BossFactory.h"
#include "foundation/DebugState.h"
#include "arena/EnvironmentManager.h"
#include "foundation/Extension.h"
#include "foundation/GameRandom.h"
#include "foundation/settings/CheckedSettings.h"
#include "foundation/settings/GameSettings.h"
#include "main_mode/Boss.h"
#include "main_mode/LevelState.h"
#include "main_mode/EnemySlotTag.h"
#include "main_mode/EnemySpawnLogic.h"
#include "main_mode/FightRoster.h"
#include "main_mode/PlayerSpinner.h"
#include "arena/SpawnPoint.h"
#include "main_mode/SpinnerSpawnLogic.h"
#include "main_mode/UIManager.h"
#include "platform/core/Log.h"
#include "platform/ui/UiButton.h"

void EnemyLineups::Awake() { DebugState::Register("enemies", [] { return DescribeEnemies(); }); }

void EnemyLineups::OnDestroy() { DebugState::Unregister("enemies"); }

void EnemyLineups::LoadLevelEnemies() {
    if (IsBossLevel(CheckedSettings::LevelIndex())) {
        BossGenerate();
    } else if (EnemySpawnLogic* logic = EnemySpawnLogic::instance()) {
        logic->GenerateEnemySpinners();
    } else {
        eng::Log::Error("EnemyLineups: no EnemySpawnLogic; the level has no enemies");
    }
    // Runs on every path, even when no enemies could be made.
    EnableFightButton();
}

void EnemyLineups::LoadEnemy() {
    const int level = CheckedSettings::LevelIndex();
    if (IsBossLevel(level)) {
        BossGenerate();
    } else if (SpinnerSpawnLogic* logic = SpinnerSpawnLogic::instance()) {
        logic->GenerateEnemy(level);
        // Stands in for the developer panel's difficulty label.
        eng::Log::Info("Difficulty: " + std::string(DiffucultyLevelName(logic->GetDifficultyLevel(level, false))));
    }
    EnableFightButton();
}

void EnemyLineups::BossGenerate() {
    EnvironmentManager* env = EnvironmentManager::instance();
    if (!env) return;
    // A negative stage is raised to 0, so it cannot index before the start of the table.
    const int stage = std::max(GetBossStageIndex(CheckedSettings::LevelIndex()), 0);
    const int count = kBossesByStage[stage];
    // Shuffles a copy: the first stage relies on the environment's own list keeping its order.
    std::vector<SpawnPoint*> shuffled = env->bossGridPositions;
    Extension::ShuffleList(shuffled);
    const int templates = BossCatalog::Shipped().Count();
    // Stops at the number of slots when the stage asks for more bosses than there are.
    for (int k = 0; k < count && k < static_cast<int>(shuffled.size()); ++k) {
        // The first stage always shows the first boss on the first slots;
        // later stages mix random bosses on random slots. Whichever slot the
        // boss stands on is the one tested and taken.
        SpawnPoint* slot = stage == 0 ? env->bossGridPositions[static_cast<size_t>(k)] : shuffled[static_cast<size_t>(k)];
        // A taken slot uses up its turn and no other is tried, so fewer than `count` bosses may
        // appear.
        if (!slot->hasPlace) continue;
        // Each draw is independent, so the same boss can appear twice in one line-up.
        const int bossIndex = stage == 0 ? 0 : GameRandom::Get().Range(0, templates);
        eng::Vec3 at = slot->object().transform.position();
        at.y = kBossHeight;
        Boss& boss = BossFactory::Create(bossIndex, at, FightRoster::SpinnerParent());
        // Turns the boss towards negative z by looking at a point one unit in front of it.
        boss.object().transform.LookAtFlat(at + eng::Vec3{0, 0, -1});
        auto& tag = boss.object().AddComponent<EnemySlotTag>();
        tag.slot = EnemySlotTag::IndexOf(*slot);
        tag.boss = true;
        slot->hasPlace = false;
        // CharacterBase::OnDestroy finds the slot by this pointer and resets it when the boss is
        // gone.
        slot->charOnPoint = &boss;
        // The boss gets its fight stats through this roster, so one left out would keep its
        // defaults.
        FightRoster::Enemies().push_back(&boss);
    }
}

void EnemyLineups::EnableFightButton() {
    if (UIManager* ui = UIManager::instance())
        if (ui->fightButton) ui->fightButton->interactable = true;
}

nlohmann::json EnemyLineups::DescribeEnemies() {
    nlohmann::json list = nlohmann::json::array();
    for (const CharacterBase* enemy : FightRoster::Enemies()) {
        nlohmann::json entry;
        const EnemySlotTag* tag = enemy->object().GetComponent<EnemySlotTag>();
        // An enemy without a slot tag is still listed, with slot -1.
        entry["slot"] = tag ? tag->slot : -1;
        if (tag && tag->boss) entry["boss"] = true;
        entry["level"] = enemy->level;
        entry["health"] = enemy->health;
        entry["damage"] = enemy->damage;
        // The frozen and boss keys are written only when true, so a reader must take a missing key
        // as false.
        if (enemy->frozen) entry["frozen"] = true;
        list.push_back(entry);
    }
    return list;
}
