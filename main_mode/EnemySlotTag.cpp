/*
 * Ties a placed enemy to its slot by the number that ends the slot's name, and drops the enemy
 * from the roster when its object goes.
 */
#include "main_mode/EnemySlotTag.h"

#include <cctype>
#include <string>

#include "main_mode/CharacterBase.h"
#include "main_mode/FightRoster.h"
#include "arena/SpawnPoint.h"
#include "platform/core/Object.h"

int EnemySlotTag::IndexOf(const SpawnPoint& slot) {
    const std::string& name = slot.object().name;
    size_t digits = name.size();
    while (digits > 0 && std::isdigit(static_cast<unsigned char>(name[digits - 1]))) --digits;
    // The limit of six digits keeps std::stoi within the range of int.
    if (digits == name.size() || name.size() - digits > 6) return -1;
    return std::stoi(name.substr(digits));
}

void EnemySlotTag::OnDestroy() {
    CharacterBase* fighter = object().GetComponent<CharacterBase>();
    std::erase(FightRoster::Enemies(), fighter);
}
