#include "gauntlet/LevelUpCardDraw.h"

#include <algorithm>

#include "gauntlet/PowerUpManager.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace {

constexpr int kFirstLevelUp = 2;
constexpr int kSecondLevelUp = 3;
constexpr int kMaxSpawnIndexForUpgrade = 1;

bool IsHealing(PowerUpTypes t) { return t == PowerUpTypes::minorHealing || t == PowerUpTypes::majorHealing; }

// The fixed cards of a first attempt, by catalogue position; empty when the
// rule has none for this level (or, at the second level-up, none of the
// first three was taken).
std::vector<int> FixedPositions(const PowerUpManager& owned, const LevelUpCardDraw::Situation& s) {
    if (s.numOfAttempts != 0) return {};
    if (s.xpLevel == kFirstLevelUp) return {4, 5, 7};
    if (s.xpLevel != kSecondLevelUp) return {};
    if (owned.CheckPowerUps(PowerUpTypes::zap)) return {5, 7, 8};
    if (owned.CheckPowerUps(PowerUpTypes::bloodthirst)) return {4, 7, 8};
    if (owned.CheckPowerUps(PowerUpTypes::dodge)) return {4, 5, 8};
    return {};
}

}  // namespace

void LevelUpCardDraw::RemoveDuplicatedCards(std::vector<const PowerUpInfo*>& list, PowerUpTypes type) {
    std::erase_if(list, [type](const PowerUpInfo* p) { return p->type == type; });
}

std::vector<const PowerUpInfo*> LevelUpCardDraw::Candidates(const PowerUpManager& owned, const Situation& s) {
    std::vector<const PowerUpInfo*> stackable, oneShot;
    for (const PowerUpInfo& p : owned.Catalog().powerUps) {
        if (!p.OneShot()) {
            if (owned.CanRise(p)) stackable.push_back(&p);
            continue;
        }
        // With every spinner whole no healing is offered, nor anything after it.
        if (s.allAtFullHealth && IsHealing(p.type)) break;
        if (p.type == PowerUpTypes::spawnUpgrade && s.spawnIndexWithBonus > kMaxSpawnIndexForUpgrade) {
            eng::Log::Info("SpawnUpgrade discarded");
            continue;
        }
        oneShot.push_back(&p);
    }
    stackable.insert(stackable.end(), oneShot.begin(), oneShot.end());
    return stackable;
}

LevelUpCardDraw::Result LevelUpCardDraw::Draw(const PowerUpManager& owned, const Situation& s, eng::Random& random) {
    Result out;
    std::vector<const PowerUpInfo*> pool = Candidates(owned, s);
    const std::vector<int> fixed = FixedPositions(owned, s);
    const auto& catalog = owned.Catalog().powerUps;
    if (!fixed.empty()) {
        for (size_t i = 0; i < fixed.size() && i < out.cards.size(); ++i) {
            out.cards[i] = &catalog[static_cast<size_t>(fixed[i])];
            RemoveDuplicatedCards(pool, out.cards[i]->type);
        }
    } else {
        // A random draw; also at the second level-up of a first attempt when
        // none of its three fixed types was taken, so no card is stale.
        for (const PowerUpInfo*& card : out.cards) {
            if (pool.empty()) break;
            card = pool[static_cast<size_t>(random.Range(0, static_cast<int>(pool.size())))];
            RemoveDuplicatedCards(pool, card->type);
            if (card->type == PowerUpTypes::minorHealing) RemoveDuplicatedCards(pool, PowerUpTypes::majorHealing);
            if (card->type == PowerUpTypes::majorHealing) RemoveDuplicatedCards(pool, PowerUpTypes::minorHealing);
        }
    }
    out.finalPowerUps = pool;
    return out;
}
