/*
 * Turns deaths into shards during a fight and turns the shards into experience at the end of the
 * wave. DropXP builds a shard object with its pieces and records it in spawnedXPs. GatherAllXPs
 * later passes that list first to the player manager for the gain, then to the emitters, and only
 * then deactivates the shards. The particle count goes to the bar through UpdateXPBar, which
 * starts the fill. When there are no shards or no bar, the end-of-wave canvas is opened directly
 * instead.
 */
#include "gauntlet/XPManagerGauntlet.h"

#include <cmath>

#include "arena/EnvironmentManager.h"
#include "content/SpinnerCatalog.h"
#include "content/visuals/XPShardVisual.h"
#include "gauntlet/CharacterBaseGauntlet.h"
#include "gauntlet/FightActionManagerGauntlet.h"
#include "gauntlet/PlayerManagerGauntlet.h"
#include "gauntlet/RunState.h"
#include "gauntlet/XPBar.h"
#include "gauntlet/XPEmittersGauntlet.h"
#include "gauntlet/XPShardGauntlet.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"

// Only the top level reaches 2 because the fraction is cut off: with 5 templates, level 4 gives
// 3/4 + 1 = 1.75, so 1, and level 5 gives exactly 2. The early return also avoids dividing by zero
// when there is a single template.
int XPManagerGauntlet::ShardAmount(int level, int templateCount) {
    if (templateCount <= 1) return 1;
    // ReMap(level, 1, count, 1, 2), whole part.
    const float v = static_cast<float>(level - 1) * (2.0f - 1.0f) / static_cast<float>(templateCount - 1) + 1.0f;
    return static_cast<int>(std::trunc(v));
}

void XPManagerGauntlet::DropXP(const CharacterBaseGauntlet& target) {
    eng::Scene* scene = object().scene();
    if (!scene) return;
    const eng::Vec3 at = target.object().transform.position();
    // Without an environment or a centre, the last known arenaCenter is kept and used for this
    // shard.
    if (const EnvironmentManager* env = EnvironmentManager::instance(); env && env->arenaCenter)
        arenaCenter = env->arenaCenter->transform.position();
    eng::Object& o = scene->CreateObject("XPShard");
    o.transform.SetPosition(at);
    auto& shard = o.AddComponent<XPShardGauntlet>();
    shard.amount = ShardAmount(target.spinnerLevel, SpinnerCatalog::Shipped().PlayerCount());
    shard.arenaCenter = arenaCenter;
    for (int i = 0; i < kPiecesPerShard; ++i) {
        eng::Object& piece = scene->CreateObject("XPShardPiece", &o);
        piece.transform.SetPosition(at);
        piece.transform.localEulerAngles.y = 90.0f * static_cast<float>(i);
        // Pieces 0 to 2 are the small ones that get scattered; piece 3 is larger and stays where
        // the enemy fell.
        piece.AddComponent<XPShardVisual>().size = i < XPShardGauntlet::kScattered ? 0.28f : 0.4f;
        shard.pieces.push_back(&piece);
    }
    spawnedXPs.push_back(&shard);
    // Must come last, since it reads the pieces and arenaCenter filled in above.
    shard.SpreadPieces(at);
}

void XPManagerGauntlet::GatherAllXPs() {
    XPBar* bar = XPBar::instance();
    if (bar) {
        bar->SetGlitterEffect(true);
        bar->EnableXPBar();
    }
    const RunState* gm = RunState::instance();
    // A missing player manager yields no gain, and a missing RunState counts as wave 1.
    const int gain = PlayerManagerGauntlet::instance()
                         ? PlayerManagerGauntlet::instance()->GainAllXPs(spawnedXPs, gm ? gm->Wave() : 1)
                         : 0;
    if (bar) bar->totalXPShardsCount += gain;
    FightActionManagerGauntlet* fight = FightActionManagerGauntlet::instance();
    if (spawnedXPs.empty() || !bar) {
        // No shard, no particles: straight to the end-of-wave screens (a
        // level-up reached here waits for the next wave's bar).
        if (fight) fight->EnableLevelEndCanvas(false);
        return;
    }
    int particles = 0;
    // The emitters are handed the shards while these are still active, so this comes before
    // DisableSpawnedXPs.
    if (XPEmittersGauntlet* emitters = XPEmittersGauntlet::instance()) particles = emitters->EmitParticals(spawnedXPs);
    DisableSpawnedXPs();
    UpdateXPBar(particles);
}

bool XPManagerGauntlet::ResumeLevelUps() {
    PlayerManagerGauntlet* player = PlayerManagerGauntlet::instance();
    XPBar* bar = XPBar::instance();
    const int shown = PlayerManagerGauntlet::ShownLevel();
    if (!player || !bar || PlayerManagerGauntlet::GetPlayerLevel() <= shown) return false;
    bar->SetGlitterEffect(true);
    bar->EnableXPBar();
    // From the answered level, empty, as the bar stood before the wave's gain.
    bar->shownLevel = shown;
    if (bar->levelText) bar->levelText->text = std::to_string(shown);
    if (bar->fillImage) bar->fillImage->fillAmount = 0;
    // The number of levels still to be answered: player level 5 with 3 shown leaves 2 for the bar
    // to run through.
    player->numOfLevelUps = PlayerManagerGauntlet::GetPlayerLevel() - shown;
    UpdateXPBar(0);
    return true;
}

void XPManagerGauntlet::DisableSpawnedXPs() {
    // Only deactivates the objects; the list keeps its entries.
    for (XPShardGauntlet* s : spawnedXPs) s->object().SetActive(false);
}

void XPManagerGauntlet::UpdateXPBar(int particles) {
    if (XPBar* bar = XPBar::instance()) bar->StartFill(particles);
}
