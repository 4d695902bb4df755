/*
 * Supplies the gauntlet's side of dragging spinners on the board. The shared drag object reads the
 * input, and the methods here say when input is blocked, what can be lifted, how two spinners
 * compare, and what a placement, refusal or merge does. Merge replaces two spinners with one of a
 * higher level and keeps the run's spinner list and its save in line with the board.
 */
#include "gauntlet/MergeActionManagerGauntlet.h"

#include <algorithm>

#include "arena/ParticalManager.h"
#include "content/SpinnerCatalog.h"
#include "foundation/SoundManager.h"
#include "foundation/VibratePop.h"
#include "gauntlet/PlayerSpinnerGauntlet.h"
#include "gauntlet/PowerUpManager.h"
#include "gauntlet/RunState.h"
#include "gauntlet/SpawnManagerGauntlet.h"
#include "platform/core/Engine.h"
#include "services/EventManagerGauntlet.h"

namespace {
SoundManager* Sound() { return SoundManager::instance(); }
bool Merging() {
    const RunState* gm = RunState::instance();
    return gm && gm->currentGameState == GameStates::merge;
}
}  // namespace

void MergeActionManagerGauntlet::Update() {
    // A spinner already in hand is still followed after the merge state ends, so its drag is not
    // left half done.
    if (Merging() || drag.selected()) drag.Update(engine().input);
}

void MergeActionManagerGauntlet::LateUpdate() { drag.LateUpdate(engine().input); }

bool MergeActionManagerGauntlet::BoardInputBlocked() const {
    // An unset boardBlocked hook blocks nothing. A press that began on the interface stays blocked
    // even if it moves onto the board.
    return !Merging() || (boardBlocked && boardBlocked()) || engine().input.pressStartedOnUi();
}

eng::Component* MergeActionManagerGauntlet::Draggable(eng::Object& hit) {
    PlayerSpinnerGauntlet* s = hit.GetComponent<PlayerSpinnerGauntlet>();
    return s && !s->dead ? s : nullptr;
}

void MergeActionManagerGauntlet::Lifted(eng::Component&) { VibratePop::Vibrate(); }

BoardRules::Pair MergeActionManagerGauntlet::Compare(const eng::Component& dragged, const eng::Component& onCell) const {
    // The occupant may be another kind of component, so its cast is checked; the dragged one came
    // from Draggable, which returns only player spinners.
    const auto* target = dynamic_cast<const PlayerSpinnerGauntlet*>(&onCell);
    if (!target) return Pair::Foreign;
    return target->spinnerLevel == static_cast<const PlayerSpinnerGauntlet&>(dragged).spinnerLevel ? Pair::SameLevel
                                                                                                  : Pair::OtherLevel;
}

void MergeActionManagerGauntlet::Refused(bool levelsDiffer) {
    // The failure sound is kept for a level mismatch; other refusals only vibrate.
    if (levelsDiffer)
        if (SoundManager* s = Sound()) s->FailedMergeSound();
    VibratePop::Vibrate();
}

void MergeActionManagerGauntlet::Placed(eng::Component&, SpawnPoint&) {
    VibratePop::Vibrate();
    if (SoundManager* s = Sound()) s->GauntletSpinnerPlacedSound();
    // The list order (what the run file keeps) does not change with a move.
}

int MergeActionManagerGauntlet::MergeResultIndex(int level, bool mergeMaster, int count) {
    // Levels count from 1 and catalogue indexes from 0, so a spinner's level is also the index of
    // the next one up. With 10 spinners, two of level 3 give index 3 (level 4), or index 4 (level
    // 5) with merge master; two of level 9 with merge master stop at index 9, the last.
    return std::min(mergeMaster ? level + 1 : level, count - 1);
}

eng::Component* MergeActionManagerGauntlet::Merge(eng::Component& dragged, eng::Component& onCell, SpawnPoint&) {
    auto& held = static_cast<PlayerSpinnerGauntlet&>(dragged);
    auto& target = static_cast<PlayerSpinnerGauntlet&>(onCell);
    const int count = SpinnerCatalog::Shipped().PlayerCount();
    // Every check that can return null comes before the first sound or removal, so a refused merge
    // leaves both spinners as they were.
    if (target.bonusSpinner || target.spinnerLevel >= count) return nullptr;
    RunState* gm = RunState::instance();
    SpawnManagerGauntlet* spawner = SpawnManagerGauntlet::instance();
    if (!gm || !spawner) return nullptr;
    if (SoundManager* s = Sound()) s->MergeSound();
    VibratePop::Vibrate();
    const bool master = PowerUpManager::Get().CheckForMergeMaster(held);
    const int index = MergeResultIndex(held.spinnerLevel, master, count);
    if (auto* events = EventManagerGauntlet::instance()) events->GauntletSpinnerMerged(index + 1);
    // Copied while the target still exists; the new spinner and the effects use it after both old
    // ones are destroyed.
    const eng::Vec3 at = target.object().transform.position();
    for (PlayerSpinnerGauntlet* gone : {&held, &target}) {
        gone->object().SetActive(false);
        // Taken off the list before being destroyed, so the list holds no pointer to a spinner
        // that is gone.
        std::erase(gm->spawnedPlayerSpinners, gone);
        engine().Destroy(&gone->object());
    }
    PlayerSpinnerGauntlet& merged = spawner->CreatePlayer(index, at);
    if (ParticalManager* fx = ParticalManager::instance()) {
        fx->poofSFX(at);
        fx->MergeFlash(at);
    }
    gm->spawnedPlayerSpinners.push_back(&merged);
    // Saved once the pair is out and the result is in, so the run file never records the state
    // between. The merged spinner goes to the end of the list, not to either old place.
    gm->SavePlayerSpinners();
    return &merged;
}
