/*
 * Builds fighters from catalog templates and seats them on the arena's cells. The Create methods
 * make a bare fighter through Build; the Spawn methods first look for a free cell, then create the
 * fighter, assign it to the cell and add it to the RunState list, returning null when the side is
 * full. Player spawns also save the board once the newcomer is listed. Awake must have filled the
 * two cell lists before a spawn can find a place, and OnDestroy hands the arena back with its
 * closed cells active again.
 */
#include "gauntlet/SpawnManagerGauntlet.h"

#include <algorithm>

#include "arena/EnvironmentManager.h"
#include "arena/FighterShell.h"
#include "arena/Layers.h"
#include "arena/ParticalManager.h"
#include "arena/SpawnPoint.h"
#include "content/GauntletCatalog.h"
#include "content/SpinnerCatalog.h"
#include "content/visuals/SpinnerVisual.h"
#include "gauntlet/BossSpinnerGauntlet.h"
#include "gauntlet/EnemySpinnerGauntlet.h"
#include "gauntlet/GridPointGauntlet.h"
#include "gauntlet/PlayerSpinnerGauntlet.h"
#include "gauntlet/RunState.h"
#include "platform/core/Engine.h"
#include "platform/physics/CircleCollider.h"

namespace {

// Shared construction for players, enemies and bosses. The setup callback fills the object in and
// leaves the component's address in made, so the returned reference relies on Instantiate running
// the callback before it returns. Height is forced to 0, whatever the given position says.
template <class T>
T& Build(const SpinnerTemplate& t, eng::Vec3 at, eng::Object* parent, bool enemy, int layer, const std::string& tag) {
    T* made = nullptr;
    eng::Engine::Current().Instantiate(
        t.name,
        [&](eng::Object& o) {
            o.transform.SetPosition({at.x, 0, at.z});
            const FighterShell shell = FighterShell::Begin(o, t, enemy, layer, tag.c_str());
            T& f = o.AddComponent<T>();
            // The look holds a pointer to the fighter's own frozen flag, so freezing the fighter
            // needs no separate call to pause its visuals.
            shell.look->paused = &f.frozen;
            f.healthBar = &FighterShell::AddBar(o);
            f.rb = shell.body;
            f.sphereCollider = shell.collider;
            f.spinnerLevel = t.level;
            // All three health values start equal; a saved health is applied afterwards by the
            // spawn that restores it.
            f.health = f.maxHealth = f.healthBeforeEffects = t.health;
            f.damage = t.damage;
            f.moveSpeed = t.moveSpeed;
            made = &f;
        },
        parent);
    return *made;
}

// Null when no run controller exists; fighters are then built without a parent and go unlisted.
RunState* Gm() { return RunState::instance(); }

}  // namespace

// The environment is reset before cells are closed, so the closing is done on a fresh board. With
// 12 player cells, for example, indices 0 to 9 are kept and 10 and 11 are switched off.
void SpawnManagerGauntlet::Awake() {
    EnvironmentManager* env = EnvironmentManager::instance();
    if (!env) return;
    env->ResetEnvironment();
    for (size_t i = 0; i < env->playerGridPositions.size(); ++i) {
        SpawnPoint* cell = env->playerGridPositions[i];
        if (i < kPlayerCells) {
            playerGridPositions.push_back(cell);
        } else {
            cell->hasPlace = false;  // beyond what the run keeps: closed for this scene
            cell->object().SetActive(false);
        }
    }
    enemyGridPositions = env->enemyGridPositions;
}

void SpawnManagerGauntlet::OnDestroy() {
    if (EnvironmentManager* env = EnvironmentManager::instance()) {
        // Walks the arena's own list, because playerGridPositions here lacks the cells that Awake
        // closed.
        for (SpawnPoint* cell : env->playerGridPositions) cell->object().SetActive(true);
        env->ResetEnvironment();
    }
}

eng::Vec3 SpawnManagerGauntlet::CellPosition(const SpawnPoint& cell) {
    const eng::Vec3 p = cell.object().transform.position();
    return {p.x + cell.offset.x, 0, p.z + cell.offset.z};
}

// Lowest free index, or -1 when the board is full; callers must test for -1 before using it as an
// index.
int SpawnManagerGauntlet::GetPlayerFirstEmptyGridIndex() const {
    for (size_t i = 0; i < playerGridPositions.size(); ++i)
        if (GridPointGauntlet::GetGridAvailability(*playerGridPositions[i])) return static_cast<int>(i);
    return -1;
}

int SpawnManagerGauntlet::GetEnemyFirstEmptyGridIndex() const {
    for (size_t i = 0; i < enemyGridPositions.size(); ++i)
        if (GridPointGauntlet::GetGridAvailability(*enemyGridPositions[i])) return static_cast<int>(i);
    return -1;
}

int SpawnManagerGauntlet::GetEmptyEnemyGridCount() const {
    return static_cast<int>(std::count_if(enemyGridPositions.begin(), enemyGridPositions.end(),
                                          [](SpawnPoint* c) { return GridPointGauntlet::GetGridAvailability(*c); }));
}

// templateIndex counts from 0, one below the spinner level. Out-of-range values are clamped, so
// level 0 gives the first template and a level past the catalog gives the last.
PlayerSpinnerGauntlet& SpawnManagerGauntlet::CreatePlayer(int templateIndex, eng::Vec3 at) {
    const SpinnerCatalog& c = SpinnerCatalog::Shipped();
    const SpinnerTemplate& t = c.Player(std::clamp(templateIndex, 0, c.PlayerCount() - 1));
    PlayerSpinnerGauntlet& spinner = Build<PlayerSpinnerGauntlet>(t, at, Gm() ? Gm()->spinnerSpawnParent : nullptr, false,
                                                                   Layers::kPlayerSpinner, PlayerSpinnerGauntlet::kTag);
    // Its survivor replacement asks the spawner that runs then.
    spinner.createReplacement = [](int replacementTemplate, eng::Vec3 replacementAt) -> PlayerSpinnerGauntlet* {
        SpawnManagerGauntlet* spawner = instance();
        return spawner ? &spawner->CreatePlayer(replacementTemplate, replacementAt) : nullptr;
    };
    return spinner;
}

EnemySpinnerGauntlet& SpawnManagerGauntlet::CreateEnemy(int templateIndex, eng::Vec3 at) {
    const SpinnerCatalog& c = SpinnerCatalog::Shipped();
    const SpinnerTemplate& t = c.Enemy(std::clamp(templateIndex, 0, c.EnemyCount() - 1));
    return Build<EnemySpinnerGauntlet>(t, at, Gm() ? Gm()->spinnerSpawnParent : nullptr, true, Layers::kEnemySpinner,
                                       EnemySpinnerGauntlet::kTag);
}

// Makes the boss without a cell or a list entry; SpawnBossSpinner adds both, and a split that
// calls createCopy gets a bare boss back.
BossSpinnerGauntlet& SpawnManagerGauntlet::CreateBoss(int bossTemplate, eng::Vec3 at, float scale) {
    const GauntletCatalog& g = GauntletCatalog::Shipped();
    const GauntletBossTemplate& b = g.bosses[static_cast<size_t>(std::clamp(bossTemplate, 0, static_cast<int>(g.bosses.size()) - 1))];
    // A copy, because the radius and name are changed below and the shared catalog entry must keep
    // its own.
    SpinnerTemplate t = SpinnerCatalog::Shipped().Enemy(b.enemyTemplate);
    // The two factors multiply: a radiusScale of 2 with a scale of 0.5 gives back the enemy
    // template's own radius.
    t.radius *= b.radiusScale * scale;
    t.name = "Boss" + std::to_string(bossTemplate);
    BossSpinnerGauntlet& boss = Build<BossSpinnerGauntlet>(t, at, Gm() ? Gm()->spinnerSpawnParent : nullptr, true,
                                                            Layers::kBoss, BossSpinnerGauntlet::kTag);
    boss.bossType = static_cast<BossTypes>(b.bossType);
    // Its split asks the spawner that runs then (a copy's own split too).
    boss.createCopy = [](int copyTemplate, eng::Vec3 copyAt, float copyScale) -> BossSpinnerGauntlet* {
        SpawnManagerGauntlet* spawner = instance();
        return spawner ? &spawner->CreateBoss(copyTemplate, copyAt, copyScale) : nullptr;
    };
    if (ParticalManager* fx = ParticalManager::instance()) fx->poofSFX(at);
    return boss;
}

// Needs a free cell, since the index is used without a test; both callers check first. The fighter
// is moved, assigned to the cell and then listed, so a save made after this call finds it on the
// board.
PlayerSpinnerGauntlet* SpawnManagerGauntlet::PutOnFirstFreeCell(PlayerSpinnerGauntlet& spinner) {
    const int index = GetPlayerFirstEmptyGridIndex();
    SpawnPoint& cell = *playerGridPositions[static_cast<size_t>(index)];
    spinner.object().transform.SetPosition(CellPosition(cell));
    GridPointGauntlet::AssignCharacterToTheGrid(cell, spinner);
    if (ParticalManager* fx = ParticalManager::instance()) fx->poofSFX(CellPosition(cell));
    if (RunState* gm = Gm()) gm->spawnedPlayerSpinners.push_back(&spinner);
    return &spinner;
}

PlayerSpinnerGauntlet* SpawnManagerGauntlet::SpawnPlayerSpinner(int spinnerLevel) {
    const int index = GetPlayerFirstEmptyGridIndex();
    if (index < 0) return nullptr;
    // Level 3 becomes template index 2. Nothing takes a cell between the two searches, so the
    // creation position and the final cell agree.
    PlayerSpinnerGauntlet* s = PutOnFirstFreeCell(CreatePlayer(spinnerLevel - 1, CellPosition(*playerGridPositions[static_cast<size_t>(index)])));
    if (RunState* gm = Gm()) gm->SavePlayerSpinners();
    return s;
}

PlayerSpinnerGauntlet* SpawnManagerGauntlet::SpawnPlayerSpinner() {
    // The bonus index counts from 0 and the overload expects a level from 1, hence the + 1, which
    // is taken off again there.
    return Gm() ? SpawnPlayerSpinner(Gm()->GetSpawnIndexWithPowerUpBonus() + 1) : nullptr;
}

PlayerSpinnerGauntlet* SpawnManagerGauntlet::SpawnPlayerSpinner(const SpinnerSaveData& saveData, bool fullHealth) {
    const int index = GetPlayerFirstEmptyGridIndex();
    if (index < 0) return nullptr;
    PlayerSpinnerGauntlet& s = CreatePlayer(saveData.levelIndex - 1, CellPosition(*playerGridPositions[static_cast<size_t>(index)]));
    // Done before the save below, so that the save sees the restored health and not the template's
    // full value.
    if (!fullHealth) s.SetHealth(saveData.health);
    PutOnFirstFreeCell(s);
    if (RunState* gm = Gm()) gm->SavePlayerSpinners();
    return &s;
}

// Unlike the player spawns, this saves nothing; the enemy goes into its cell and the controller's
// list.
EnemySpinnerGauntlet* SpawnManagerGauntlet::SpawnEnemySpinner(int spinnerLevel) {
    const int index = GetEnemyFirstEmptyGridIndex();
    if (index < 0) return nullptr;
    SpawnPoint& cell = *enemyGridPositions[static_cast<size_t>(index)];
    EnemySpinnerGauntlet& e = CreateEnemy(spinnerLevel - 1, CellPosition(cell));
    GridPointGauntlet::AssignCharacterToTheGrid(cell, e);
    if (RunState* gm = Gm()) gm->spawnedEnemySpinners.push_back(&e);
    return &e;
}

BossSpinnerGauntlet* SpawnManagerGauntlet::SpawnBossSpinner(int bossType) {
    if (bossType == static_cast<int>(BossTypes::splitterThree)) return nullptr;  // no template
    const int index = GetEnemyFirstEmptyGridIndex();
    if (index < 0) return nullptr;
    SpawnPoint& cell = *enemyGridPositions[static_cast<size_t>(index)];
    EnvironmentManager* env = EnvironmentManager::instance();
    // The boss stands on the first boss position when the arena has one, yet it is assigned to an
    // ordinary enemy cell. That is why a full enemy side refuses a boss even if the boss position
    // is free.
    const eng::Vec3 at = env && !env->bossGridPositions.empty() ? CellPosition(*env->bossGridPositions[0]) : CellPosition(cell);
    BossSpinnerGauntlet& b = CreateBoss(bossType == static_cast<int>(BossTypes::splitterOne) ? 1 : 0, at);
    GridPointGauntlet::AssignCharacterToTheGrid(cell, b);
    if (RunState* gm = Gm()) gm->spawnedEnemySpinners.push_back(&b);
    return &b;
}

// Frees the player cells without destroying fighters or touching the controller's list; enemy
// cells keep their occupants.
void SpawnManagerGauntlet::MakeAllGridPositionsAvaliable() {
    for (SpawnPoint* cell : playerGridPositions) GridPointGauntlet::RemoveCharacterFromTheGrid(*cell);
}
