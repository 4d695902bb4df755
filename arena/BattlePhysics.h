#pragma once
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Math.h"

// The fight's physics set-up: which layers collide, and the fighters' state
// for the debug report.
class BattlePhysics {
public:
    // One fighter as the report shows it.
    struct FighterSample {
        const char* side = "player";  // "player" or "enemy"
        int level = 1;
        float health = 0;
        eng::Vec3 position;
        eng::Vec3 velocity;
    };
    // The loaded mode's fighters, players first; without one the report is empty.
    using Roster = std::vector<FighterSample> (*)();

    // Sets the layer matrix of the current physics world; cheap to repeat.
    static void Setup();
    // Registers the "fighters" debug state once.
    static void RegisterReport();
    static void SetRoster(Roster roster);
    // Every fighter of the roster: side, level, health and the planar pose
    // and velocity, floats as the hex of their bits so two runs compare
    // exactly; "hash" sums them up.
    static nlohmann::json DescribeFighters();

private:
    static inline Roster roster_ = nullptr;
};
