/*
 * Reads and writes who stands on a board cell; assigning and removing set charOnPoint and hasPlace
 * together, so an occupied cell has hasPlace false and an emptied one true.
 */
#include "gauntlet/GridPointGauntlet.h"

#include "gauntlet/CharacterBaseGauntlet.h"

CharacterBaseGauntlet* GridPointGauntlet::GetCharacterFromGrid(const SpawnPoint& cell) {
    return dynamic_cast<CharacterBaseGauntlet*>(cell.charOnPoint);
}

bool GridPointGauntlet::GetGridAvailability(const SpawnPoint& cell) {
    if (!cell.CheckIfAvaliable() && !cell.charOnPoint) return false;  // a cell the gauntlet does not use
    const CharacterBaseGauntlet* c = GetCharacterFromGrid(cell);
    // A dead occupant still linked to the cell does not block it.
    return !c || c->dead;
}

void GridPointGauntlet::AssignCharacterToTheGrid(SpawnPoint& cell, CharacterBaseGauntlet& character) {
    cell.charOnPoint = &character;
    cell.hasPlace = false;
}

void GridPointGauntlet::RemoveCharacterFromTheGrid(SpawnPoint& cell) {
    cell.charOnPoint = nullptr;
    cell.hasPlace = true;
}
