// The board half of GameManager: its rules for the arena's drag over the
// board (what may be lifted, placing, and what a merge makes).
#include <algorithm>

#include "main_mode/SpinnerFactory.h"
#include "foundation/SoundManager.h"
#include "foundation/settings/CheckedSettings.h"
#include "foundation/settings/GameSettings.h"
#include "main_mode/BonusSpinners.h"
#include "main_mode/GameManager.h"
#include "arena/ParticalManager.h"
#include "main_mode/PlayerSpinner.h"
#include "main_mode/SaveManager.h"
#include "arena/SpawnPoint.h"
#include "main_mode/SpinnerManager.h"
#include "main_mode/UIManager.h"
#include "main_mode/ChallengeProgress.h"
#include "platform/core/Engine.h"
#include "services/SpinnerMergeEventManager.h"

namespace {

void Save() {
    if (SaveManager* save = SaveManager::instance()) save->SavePlayerSpinners();
}

SoundManager* Sound() { return SoundManager::instance(); }

}  // namespace

void GameManager::Update() {
    // Once a fight has started or ended, the board no longer gets its per-frame update.
    // CheckFightEnd is still called after the end, but returns early then, so a result is settled
    // once.
    if (fightStartedBool || fightEndedBool) {
        CheckFightEnd();
        return;
    }
    board.Update(engine().input);
}

void GameManager::LateUpdate() { board.LateUpdate(engine().input); }

bool GameManager::BoardInputBlocked() const {
    UIManager* ui = UIManager::instance();
    return (ui && ui->IsBoardInputBlocked()) || engine().input.pressStartedOnUi();
}

// A null return means the object cannot be lifted. Bonus spinners are refused here, so the later
// callbacks can cast the lifted component to PlayerSpinner without a check.
eng::Component* GameManager::Draggable(eng::Object& hit) {
    if (playerMayTouchGrid && !playerMayTouchGrid()) return nullptr;  // the tutorial's mask shows
    PlayerSpinner* spinner = hit.GetComponent<PlayerSpinner>();
    return spinner && !spinner->bonusSpinner ? spinner : nullptr;
}

void GameManager::Lifted(eng::Component& fighter) {
    VibrateIt();
    if (SpinnerManager* sm = SpinnerManager::instance()) sm->HighlightMergeableSpinner(static_cast<PlayerSpinner*>(&fighter));
}

void GameManager::Released() {
    if (SpinnerManager* sm = SpinnerManager::instance()) sm->ResetHighlight();
}

// The component on the cell may be of another type, hence the checked cast and Foreign. Levels are
// compared by spawnChar.currentLevel, not by the level field that Merge reads.
BoardRules::Pair GameManager::Compare(const eng::Component& dragged, const eng::Component& onCell) const {
    const auto* target = dynamic_cast<const PlayerSpinner*>(&onCell);
    if (!target) return Pair::Foreign;
    const auto& mine = static_cast<const PlayerSpinner&>(dragged);
    return target->spawnChar.currentLevel == mine.spawnChar.currentLevel ? Pair::SameLevel : Pair::OtherLevel;
}

void GameManager::Refused(bool levelsDiffer) {
    if (levelsDiffer) {
        // The selection may be empty; the cast then gives null and just the sound and vibration
        // remain.
        if (SoundManager* s = Sound()) s->FailedMergeSound();
        // The refusal shows on the spinner too, not only in the sound.
        if (auto* spinner = dynamic_cast<PlayerSpinner*>(board.selected())) spinner->ShakeRefused();
    }
    VibrateIt();
}

void GameManager::Placed(eng::Component& fighter, SpawnPoint& cell) {
    VibrateIt();
    if (SoundManager* s = Sound()) s->GauntletSpinnerPlacedSound();
    eng::Object& o = fighter.object();
    // The name is rebuilt from the new cell's name, and spawnPoint follows it. Both have to be
    // current before Save runs.
    o.name = SpinnerManager::BoardName(o.name, cell.object().name);
    static_cast<PlayerSpinner&>(fighter).spawnPoint = &cell;
    Save();
}

eng::Component* GameManager::Merge(eng::Component& dragged, eng::Component& onCell, SpawnPoint& cell) {
    auto& target = static_cast<PlayerSpinner&>(onCell);
    // This refusal comes before any change, so on a null return both spinners still exist and no
    // merge has been reported.
    if (target.bonusSpinner || target.spawnChar.maxForm) {
        static_cast<PlayerSpinner&>(dragged).ShakeRefused();
        if (UIManager* ui = UIManager::instance()) ui->ShakeFightButton();
        return nullptr;
    }
    ChallengeProgress::Report(ChallengeType::Merge, 1);
    // With a target of level 5, category is 4. If the highest spinner is also 4, the test fails
    // and ReachNewLevel stores 5; with a highest of 5 the merge just plays its sound.
    const int category = target.level - 1;  // "Top1" is 0
    if (category < CheckedSettings::HighestSpinner()) {
        if (SoundManager* s = Sound()) s->MergeSound();
    } else {
        // This runs before MergeIt, so listeners to the new level are called while both old
        // spinners are still on the board.
        ReachNewLevel(category);
    }
    return &MergeIt(static_cast<PlayerSpinner&>(dragged), target, cell);
}

void GameManager::ReachNewLevel(int category) {
    // The highest level is tested before the next line stores the new one, as the test is meant
    // for a player who had none.
    if (CheckedSettings::HighestSpinner() == 0) GameSettings::CollectionNewSpinner.Set(1);
    GameSettings::Spinner.Set(category + 1);
    // The collection badge and the new-spinner panel come with the level flow.
    onNewSpinnerLevel.Raise(category + 1);
    if (SoundManager* s = Sound()) s->LevelUpSound();
    auto* events = SpinnerMergeEventManager::instance();
    // MissionFirstTime is set to 1 at the end of this block, so the first-merge events and the
    // fight button's reveal are not repeated by later new levels.
    if (GameSettings::MissionFirstTime.Get() == 0) {
        if (events) {
            events->FTUE_FirstMerge();
            events->FTUE_SpinnerUnlock();
        }
        if (UIManager* ui = UIManager::instance()) ui->ShowFightButton(true);
        GameSettings::MissionFirstTime.Set(1);
    }
    if (events) events->SpinnerUnlocked();
    // The offer comes a moment later, onto the board the merge leaves.
    if (BonusSpinners* bonus = BonusSpinners::instance()) bonus->SpinnersMergedNewSpinnerUnlocked();
}

PlayerSpinner& GameManager::MergeIt(PlayerSpinner& dragged, PlayerSpinner& target, SpawnPoint& cell) {
    VibrateIt();
    if (auto* events = SpinnerMergeEventManager::instance()) events->SpinnersMerged(std::to_string(dragged.level + 1));
    // The next form and the position are copied out first, because both spinners are destroyed
    // before CreatePlayer needs them.
    const int upper = dragged.spawnChar.upperForm;
    const eng::Vec3 at = target.object().transform.position();
    for (PlayerSpinner* gone : {&dragged, &target}) {
        gone->object().SetActive(false);
        // Each spinner leaves players before it is destroyed, so the list keeps no pointer to a
        // dead object.
        std::erase(players, gone);
        engine().Destroy(&gone->object());
    }
    PlayerSpinner& merged = SpinnerFactory::CreatePlayer(upper, at, playerSpinnerParent);
    merged.object().name = SpinnerManager::BoardName(merged.object().name, cell.object().name);
    if (ParticalManager* fx = ParticalManager::instance()) {
        fx->poofSFX(at);
        fx->MergeFlash(at);
    }
    merged.spawnPoint = &cell;
    // StartFight releases the bodies in players and CheckFightEnd tests that list for a loss, so
    // the merged spinner must be in it.
    players.push_back(&merged);
    Save();
    return merged;
}
