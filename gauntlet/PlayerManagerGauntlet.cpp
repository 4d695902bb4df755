/*
 * Turns shards into stored experience and tracks the level-ups waiting to be shown. The level is
 * derived from the experience, so AddXP stores first and then compares the new level with
 * currentPlayerLevel to find a rise. Awake must set that field beforehand, or levels from earlier
 * sessions would count as new.
 */
#include "gauntlet/PlayerManagerGauntlet.h"

#include <algorithm>

#include "content/XPCatalog.h"
#include "foundation/settings/GameSettingsGauntlet.h"
#include "foundation/settings/StoredRange.h"
#include "gauntlet/XPShardGauntlet.h"
#include "services/EventManagerGauntlet.h"
#include "services/ReportContext.h"

using GS = GameSettingsGauntlet;

void PlayerManagerGauntlet::Awake() {
    numOfLevelUps = 0;
    currentPlayerLevel = GetPlayerLevel();
    // Lets reports ask for the level at the time they are made; OnDestroy takes the hook away
    // again.
    ReportContext::gauntletPlayerLevel = [] { return GetPlayerLevel(); };
}

void PlayerManagerGauntlet::OnDestroy() { ReportContext::gauntletPlayerLevel = nullptr; }

int PlayerManagerGauntlet::XP() { return StoredRange::Read(GS::GauntletPlayerXP, 0, kMaxXP); }

int PlayerManagerGauntlet::GetPlayerLevel() { return XPCatalog::Shipped().LevelOf(XP()); }

int PlayerManagerGauntlet::BaseXP(int wave) { return XPCatalog::Shipped().BaseXP(wave); }

int PlayerManagerGauntlet::GainAllXPs(const std::vector<XPShardGauntlet*>& shards, int wave) {
    long long sum = 0;
    for (const XPShardGauntlet* s : shards) sum += s->amount;
    // The wave's minimum replaces a smaller sum and is not added to it: shards worth 70 with a
    // minimum of 100 give 100.
    const int gain = static_cast<int>(std::min<long long>(std::max<long long>(sum, BaseXP(wave)), kMaxXP));
    AddXP(gain);
    return gain;
}

void PlayerManagerGauntlet::AddXP(int gain) {
    // Added as long long because two values near kMaxXP would overflow an int before the cap
    // applied.
    GS::GauntletPlayerXP.Set(static_cast<int>(std::min<long long>(static_cast<long long>(XP()) + gain, kMaxXP)));
    const int level = GetPlayerLevel();
    if (level != currentPlayerLevel) LevelUp(level, currentPlayerLevel);
}

void PlayerManagerGauntlet::LevelUp(int levelToSet, int currentLevel) {
    if (EventManagerGauntlet* e = EventManagerGauntlet::instance()) e->GauntletFTUELevelUp();
    // One gain can cross several thresholds: going from level 3 to 5 leaves 2 pending.
    numOfLevelUps = levelToSet - currentLevel;
    currentPlayerLevel = levelToSet;
}

int PlayerManagerGauntlet::ShownLevel() { return StoredRange::Read(GS::GauntletShownXPLevel, 1, GetPlayerLevel()); }

void PlayerManagerGauntlet::LevelUpAnswered(int level) {
    // The stored level can rise but not fall, and it is capped at the level really reached.
    if (level > ShownLevel()) GS::GauntletShownXPLevel.Set(std::min(level, GetPlayerLevel()));
}

float PlayerManagerGauntlet::GetLevelProgression() {
    if (numOfLevelUps > 0) {
        --numOfLevelUps;
        return 1;
    }
    return std::clamp(static_cast<float>(XP() / XPCatalog::Shipped().Threshold(currentPlayerLevel)), 0.0f, 1.0f);
}
