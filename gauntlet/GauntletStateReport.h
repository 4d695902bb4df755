#pragma once
#include <nlohmann/json.hpp>

// The "gauntlet" debug state of the loaded gauntlet scene: run, wave, the
// wave's state, the wallet, the revive flag, the board and the enemies. The
// board reader and the fighter roster of the arena's reports are set too.
class GauntletStateReport {
public:
    static void Register();
    static void Unregister();
    static nlohmann::json Describe();
};
