#pragma once
#include "arena/SpawnPoint.h"

class CharacterBaseGauntlet;

// A gauntlet board cell over the arena's slot: free when empty or when its
// occupant has died.
class GridPointGauntlet {
public:
    static bool GetGridAvailability(const SpawnPoint& cell);
    static void AssignCharacterToTheGrid(SpawnPoint& cell, CharacterBaseGauntlet& character);
    static void RemoveCharacterFromTheGrid(SpawnPoint& cell);
    static CharacterBaseGauntlet* GetCharacterFromGrid(const SpawnPoint& cell);
};
