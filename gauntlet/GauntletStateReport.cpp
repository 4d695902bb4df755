/*
 * Describes the live gauntlet as JSON and supplies the board and physics reports with its
 * fighters. Register hooks up three readers: the whole state under "gauntlet", a reader for one
 * board cell, and a roster for the physics samples. They look the run up when asked, so a report
 * asked for without a run comes back empty.
 */
#include "gauntlet/GauntletStateReport.h"

#include "arena/BattlePhysics.h"
#include "arena/BoardReport.h"
#include "arena/SpawnPoint.h"
#include "foundation/DebugState.h"
#include "foundation/settings/GameSettingsGauntlet.h"
#include "gauntlet/BalanceManagerGauntlet.h"
#include "gauntlet/GauntletProgressReport.h"
#include "gauntlet/GridPointGauntlet.h"
#include "gauntlet/PlayerSpinnerGauntlet.h"
#include "gauntlet/RunState.h"
#include "gauntlet/SpawnManagerGauntlet.h"
#include "platform/core/Object.h"
#include "platform/physics/Rigidbody.h"

using nlohmann::json;

namespace {

// False tells the caller that the cell holds no living player spinner; out is then left unchanged.
bool ReadCell(const eng::Component& onCell, BoardReport::Cell& out) {
    const auto* s = dynamic_cast<const PlayerSpinnerGauntlet*>(&onCell);
    if (!s || s->dead) return false;
    out.level = s->spinnerLevel;
    out.health = s->health;
    return true;
}

BattlePhysics::FighterSample Sample(const SpinnerBaseGauntlet& f, const char* side) {
    BattlePhysics::FighterSample s;
    s.side = side;
    s.level = f.spinnerLevel;
    s.health = f.health;
    s.position = f.object().transform.position();
    // A fighter without a rigidbody keeps the sample's default velocity.
    if (f.rb) s.velocity = f.rb->velocity();
    return s;
}

// Players come first, then enemies, each in list order. Dead fighters still in the lists are
// included, unlike in ReadCell.
std::vector<BattlePhysics::FighterSample> Roster() {
    std::vector<BattlePhysics::FighterSample> out;
    if (const RunState* gm = RunState::instance()) {
        for (const PlayerSpinnerGauntlet* p : gm->spawnedPlayerSpinners) out.push_back(Sample(*p, "player"));
        for (const SpinnerBaseGauntlet* e : gm->spawnedEnemySpinners) out.push_back(Sample(*e, "enemy"));
    }
    return out;
}

// The cell a fighter stands on, or -1 (in the fight, or off the board).
int CellOf(const eng::Component& fighter, const std::vector<SpawnPoint*>& cells) {
    for (size_t i = 0; i < cells.size(); ++i)
        if (cells[i]->charOnPoint == &fighter) return static_cast<int>(i);
    return -1;
}

// Works for both sides, as player and enemy lists differ only in their pointer type. Each side
// must be passed with its own grid, or its cells come out as -1.
template <class T>
json Entries(const std::vector<T*>& list, const std::vector<SpawnPoint*>& cells) {
    json out = json::array();
    for (const T* f : list)
        out.push_back({{"cell", CellOf(*f, cells)}, {"level", f->spinnerLevel}, {"health", f->health}});
    return out;
}

}  // namespace

void GauntletStateReport::Register() {
    DebugState::Register("gauntlet", [] { return Describe(); });
    BoardReport::SetReader(ReadCell);
    BattlePhysics::SetRoster(&Roster);
}

void GauntletStateReport::Unregister() { DebugState::Unregister("gauntlet"); }

json GauntletStateReport::Describe() {
    const RunState* gm = RunState::instance();
    const SpawnManagerGauntlet* spawner = SpawnManagerGauntlet::instance();
    // Both are needed, the run for the fighters and the spawner for the grids, so with either
    // absent the report is an empty object.
    if (!gm || !spawner) return json::object();
    using GS = GameSettingsGauntlet;
    json out = {{"run", GS::CurrentRunIndex.Get()},
            {"wave", gm->Wave()},
            {"waves", gm->WaveCount()},
            {"gameState", GameStateName(gm->currentGameState)},
            {"coins", BalanceManagerGauntlet::Coins()},
            {"gems", BalanceManagerGauntlet::Gems()},
            {"abilityPoints", GS::GauntletTotalAbilityPoints.Get()},
            {"revived", GS::GauntletRevived.Get() != 0},
            {"board", Entries(gm->spawnedPlayerSpinners, spawner->playerGridPositions)},
            {"enemies", Entries(gm->spawnedEnemySpinners, spawner->enemyGridPositions)}};
    // Adds the progression keys to the same object, beside the ones above and not nested under
    // them.
    GauntletProgressReport::AddTo(out);
    return out;
}
