#pragma once
#include <nlohmann/json.hpp>

// The fight's physics set-up: which layers collide, and the fighters' state
// for the debug report.
class BattlePhysics {
public:
    // Sets the layer matrix of the current physics world; cheap to repeat.
    static void Setup();
    // Registers the "fighters" debug state once.
    static void RegisterReport();
    // Every fighter of both rosters: side, level, health and the planar
    // pose and velocity, floats as the hex of their bits so two runs compare
    // exactly; "hash" sums them up.
    static nlohmann::json DescribeFighters();
};
