/*
 * Covers the shared arena with one in the gauntlet's colours, and shows the shared one again on
 * destruction. The new visual takes over the shared one's radius and position, so both cover the
 * same ground.
 */
#include "gauntlet/GauntletArenaLook.h"

#include "arena/EnvironmentManager.h"
#include "content/GauntletCatalog.h"
#include "content/visuals/ArenaVisual.h"
#include "platform/core/Object.h"

namespace {
// Null when there is no environment manager, no arena centre or no visual on it; callers must
// check.
ArenaVisual* SharedArena() {
    EnvironmentManager* env = EnvironmentManager::instance();
    return env && env->arenaCenter ? env->arenaCenter->GetComponent<ArenaVisual>() : nullptr;
}
}  // namespace

void GauntletArenaLook::Awake() {
    ArenaVisual* shared = SharedArena();
    auto& look = object().AddComponent<ArenaVisual>();
    const GauntletCatalog& c = GauntletCatalog::Shipped();
    look.floor = c.arenaFloor;
    look.band = c.arenaBand;
    look.rim = c.arenaRim;
    look.glow = c.arenaBand.Scaled(0.6f);
    look.edge = c.arenaRim.Scaled(1.3f);
    // Without a shared arena the new floor keeps its default radius and its own position.
    if (shared) {
        look.radius = shared->radius;
        object().transform.SetPosition(shared->object().transform.position());
        shared->SetEnabled(false);
    }
    if (EnvironmentManager* env = EnvironmentManager::instance()) env->EnableEnvironment();
}

void GauntletArenaLook::OnDestroy() {
    if (ArenaVisual* shared = SharedArena()) shared->SetEnabled(true);
}
