/*
 * Lists the fighters on the player cells for the debug state, asking the mode's reader to turn
 * each component into a level and health.
 */
#include "arena/BoardReport.h"

#include "arena/EnvironmentManager.h"
#include "arena/SpawnPoint.h"
#include "foundation/DebugState.h"

void BoardReport::SetReader(Reader reader) {
    reader_ = reader;
    // Later calls replace the reader but do not register again.
    static bool registered = false;
    if (registered) return;
    registered = true;
    DebugState::Register("board", [] { return Describe(); });
}

nlohmann::json BoardReport::Describe() {
    nlohmann::json board = nlohmann::json::array();
    EnvironmentManager* env = EnvironmentManager::instance();
    if (!env || !reader_) return board;
    const auto& cells = env->playerGridPositions;
    for (size_t i = 0; i < cells.size(); ++i) {
        Cell cell;
        // Skipped cells leave gaps in the slot numbers: fighters on cells 0 and 3 give slots 0 and
        // 3.
        if (!cells[i]->charOnPoint || !reader_(*cells[i]->charOnPoint, cell)) continue;
        board.push_back({{"slot", i}, {"level", cell.level}, {"health", cell.health}});
    }
    return board;
}
