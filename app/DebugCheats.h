#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

class GameApp;

// The debug panel's readings and cheats (docs/debug-panel.md). Every cheat
// goes through the operation the game itself uses: the wallet through
// GameManager/BalanceManager (range-checked sums), the level through the
// stored level and the level flow's restart, a fight's end through the level
// flow, a spinner through the spawn operation on a free slot, the gauntlet
// through a scene load, the clock through the device.
namespace DebugCheats {
// `args` is a `debug` command's words after "debug"; empty or "info" prints
// the readings. Returns an error message, or an empty string when it worked.
std::string Run(GameApp& app, const std::vector<std::string>& args, nlohmann::json* info = nullptr);
// fps, frame cost split, store commits this level, level, tier and enemy budget.
nlohmann::json Info(GameApp& app);
// One line a cheat, for the panel and the usage message.
const std::vector<std::string>& Usage();
}  // namespace DebugCheats
