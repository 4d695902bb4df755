/*
 * Plays a number of fights in turn by sending text commands to the headless driver, and fills one
 * LevelRecord per fight. For each row, Play waits for a playable board, prepares it and starts the
 * fight, steps through the fight, leaves the level and waits for the next board before working out
 * what was earned. The policies choose the actions from a view of the interface, while this code
 * carries them out, counts frames and enforces the time caps. Each command goes through Do, which
 * drops the cached view, so a decision made after a command has to call Observe again.
 */
#include "app/AutoplayRunner.h"

#include <nlohmann/json.hpp>

#include "app/GameApp.h"
#include "app/HeadlessDriver.h"
#include "scenes/SceneCatalog.h"
#include "foundation/DebugState.h"
#include "arena/EnvironmentManager.h"
#include "main_mode/BonusSpinners.h"
#include "main_mode/GameManager.h"
#include "meta/PersistableSO.h"
#include "main_mode/SkillCaster.h"
#include "platform/ui/UiSystem.h"
#include "services/VandrelSDKBehaviour.h"

namespace {

constexpr int kActionSettleFrames = 3;  // after a tap or a drag, before looking again
constexpr int kIdleFrames = 5;          // when there is nothing to do but wait
constexpr int kCastCheckFrames = 10;    // in a fight, how often the cards are looked at

// Null when there is no game manager, which the callers check. It is fetched anew each time
// instead of being kept across steps.
GameManager* Manager() { return GameManager::instance(); }

// The board can be played only between loading and the fight: the first load is done, no fight has
// started or ended, and the enemies are already placed.
bool InMergePhase() {
    const GameManager* gm = Manager();
    return gm && gm->firstLoad && !gm->fightStartedBool && !gm->fightEndedBool && !gm->enemies.empty();
}

std::string Step(int frames) { return "step " + std::to_string(frames); }

// A player can't touch the board while an advert covers it.
bool AdvertCovers() {
    const VandrelSDKBehaviour* sdk = VandrelSDKBehaviour::instance();
    return sdk && sdk->network().IsShowing();
}

}  // namespace

// Only references are kept, so the app, the driver and the stream must outlive the runner.
// FightTier reads command output back from this stream.
AutoplayRunner::AutoplayRunner(GameApp& app, HeadlessDriver& driver, std::ostringstream& driverOutput)
    : app_(app), driver_(driver), out_(driverOutput) {}

// The view and the output of the command before are dropped first, so afterwards the stream holds
// this command's output alone. str("") empties the text, and clear() resets the end-of-file and
// error flags.
bool AutoplayRunner::Do(const std::string& command) {
    seen_.reset();
    out_.str("");
    out_.clear();
    return driver_.Execute(command);
}

// The cache fills in two stages. A names-only call stores screens, buttons and the slot count; a
// later full call adds the board and the ready skills to the same view. A full view also answers
// names-only calls, which may therefore return a filled board.
AutoplayView AutoplayRunner::Observe(bool namesOnly) const {
    if (seen_ && (seenWhole_ || namesOnly)) return *seen_;
    if (!seen_) {
        auto names = app_.ui().VisiblePanelAndButtonNames();
        seen_.emplace();
        seen_->screens = std::move(names.panels);
        seen_->buttons = std::move(names.buttons);
        if (const EnvironmentManager* env = EnvironmentManager::instance())
            seen_->slotCount = static_cast<int>(env->playerGridPositions.size());
        seenWhole_ = false;
    }
    if (!namesOnly) {
        for (const nlohmann::json& s : DebugState::Produce("board"))
            seen_->board.push_back({s.value("slot", 0), s.value("level", 0), s.value("health", 0.0f)});
        for (const nlohmann::json& s : DebugState::Produce("skills"))
            if (s.value("ready", false)) seen_->readySkills.push_back(s.value("skill", ""));
        seenWhole_ = true;
    }
    return *seen_;
}

// The wallet comes from the stored settings, not from the labels on screen.
AutoplayRunner::Wallet AutoplayRunner::ReadWallet() const {
    const auto& store = app_.store();
    return {store.GetFloat("TotalCoinsFloat"), store.GetInt("GauntletTotalGems"), store.GetInt("TotalScraps")};
}

template <class Ready>
bool AutoplayRunner::StepUntil(Ready ready, double seconds) {
    // The cap counts this loop's own single steps. Commands sent by the ready check itself, as in
    // WaitForLevel, are not charged to it. The condition is tested before each step and once more
    // after the last one.
    const auto frames = static_cast<int>(seconds / GameApp::kFrameSeconds);
    for (int i = 0; i < frames; ++i) {
        if (ready()) return true;
        Do(Step(1));
    }
    return ready();
}

// Rows finished before a failure stay in `records`, and onLevel has already been called for them.
// The fight that failed adds no row.
bool AutoplayRunner::Play(int fights, std::vector<LevelRecord>& records, std::string& error) {
    if (!Do(std::string("clock set ") + kClockStart)) {
        error = "could not set the device clock";
        return false;
    }
    for (int row = 1; row <= fights; ++row) {
        if (!WaitForLevel(error)) return false;
        LevelRecord record;
        record.row = row;
        if (!PrepareAndStartFight(record, error)) return false;
        // Read once the fight has started, so coins spent or gained while preparing the board stay
        // out of the earnings. With 100 coins here and 130 on the next playable board, the row
        // reports 30, including mission prizes claimed on the way there.
        const Wallet atFight = ReadWallet();
        FightToEnd(record);
        if (!LeaveLevel(record, error)) return false;
        // The second wait lets the level's payout and the screens after it finish before the
        // wallet is read. It also leaves the game ready for the next row.
        if (!WaitForLevel(error)) return false;
        const Wallet after = ReadWallet();
        record.coins = after.coins - atFight.coins;
        record.gems = after.gems - atFight.gems;
        record.scrap = after.scrap - atFight.scrap;
        record.walletCoins = after.coins;
        record.walletGems = after.gems;
        record.walletScrap = after.scrap;
        record.missionCoins = missionCoins_;
        record.dailyRewards = dailyClaims_;
        // The stored level counts from 0, the report from 1.
        record.spawnLevel = app_.store().GetInt("SpawnBlade") + 1;
        // Reset only after being copied into the row. Claims made while preparing the next fight
        // then belong to the next row.
        missionCoins_ = 0;
        dailyClaims_ = 0;
        records.push_back(record);
        if (onLevel) onLevel(record);
    }
    return true;
}

bool AutoplayRunner::MissionClaimable() const {
    for (const ChallengeInfo& m : PersistableSO::Missions().Challenges)
        if (m.active() && m.ProgressQuantity >= m.Quantity) return true;
    return false;
}

bool AutoplayRunner::MetaStep() {
    const auto action = meta_.Next(Observe(true), MissionClaimable());
    if (!action) return false;
    // The prize is measured as the change in coins around the action. The settle frames must run
    // before the second reading, or a payout that takes a few frames would be missed.
    const float before = ReadWallet().coins;
    Do(*action);
    Do(Step(kActionSettleFrames));
    const float gained = ReadWallet().coins - before;
    if (action->find("missionSlot") != std::string::npos) missionCoins_ += gained;
    if (action->find("DailyClaimButton") != std::string::npos) ++dailyClaims_;
    return true;
}

bool AutoplayRunner::WaitForLevel(std::string& error) {
    // The scrap upgrade view and the daily reward come before the level is playable.
    auto ready = [&] {
        // Returning false makes StepUntil run one more frame, which is what moves the advert on.
        if (AdvertCovers()) return false;  // the advert plays out first
        const AutoplayView view = Observe(true);
        if (app_.engine().activeSceneIndex() == SceneCatalog::kMain && InMergePhase() &&
            !AutoplayMetaPolicy::Covers(view) && !AutoplayPolicy::BoardCovered(view))
            return true;
        if (auto tap = AutoplayPolicy::Dismissal(view)) {
            Do(*tap);
            return false;
        }
        // The result doesn't matter here: whether or not a meta screen was handled, the next frame
        // looks again.
        MetaStep();
        return false;
    };
    if (StepUntil(ready, kPhaseCapSeconds)) return true;
    // What the player would have seen, so a stuck run says where it stuck.
    const AutoplayView view = Observe(true);
    auto list = [](const std::vector<std::string>& names) {
        std::string out;
        for (const std::string& n : names) out += (out.empty() ? "" : " ") + n;
        return out;
    };
    error = "the level never became playable (main scene, board restored, enemies placed); scene " +
            std::to_string(app_.engine().activeSceneIndex()) + ", screens [" + list(view.screens) + "], buttons [" +
            list(view.buttons) + "]" + (AdvertCovers() ? ", an advert covers the game" : "");
    return false;
}

// Asks for the skills alone, so FightToEnd can check often without building a whole view.
bool AutoplayRunner::AnySkillReady() {
    for (const nlohmann::json& s : DebugState::Produce("skills"))
        if (s.value("ready", false)) return true;
    return false;
}

int AutoplayRunner::OffersClaimed() {
    const BonusSpinners* bonus = BonusSpinners::instance();
    return bonus ? bonus->offersClaimed : 0;
}

// Each pass does at most one thing and then looks again, in a fixed order: wait out an advert,
// handle meta screens, dismiss popups, claim an offer, act on the board, wait for an offer on its
// way, and only then press the fight button. The button therefore comes last, when nothing better
// is left to do.
bool AutoplayRunner::PrepareAndStartFight(LevelRecord& record, std::string& error) {
    policy_.StartLevel();
    meta_.StartLevel();
    // The game's count keeps running, so the row's number is the difference from this start.
    const int claimedBefore = OffersClaimed();
    const auto frames = static_cast<int>(kPhaseCapSeconds / GameApp::kFrameSeconds);
    // The loop has no step of its own: each branch must add to `spent`, or a screen that never
    // changes would hold the loop for good. The amounts are flat charges per action, such as 2 + 3
    // = 5 for a tap and 12 + 3 = 15 for a board action.
    for (int spent = 0; spent < frames;) {
        if (AdvertCovers()) {
            Do(Step(kIdleFrames));
            spent += kIdleFrames;
            continue;
        }
        if (MetaStep()) {
            spent += 2 + kActionSettleFrames;
            continue;
        }
        const AutoplayView view = Observe();
        if (auto tap = AutoplayPolicy::Dismissal(view)) {
            Do(*tap);
            Do(Step(kActionSettleFrames));
            spent += 2 + kActionSettleFrames;
            continue;
        }
        if (!AutoplayPolicy::BoardCovered(view)) {
            if (auto claim = AutoplayPolicy::ClaimOffer(view)) {
                // The advert's outcome is set before the tap that claims the offer, the same order
                // as in CloseLevelEndPanel.
                Do("ad rewarded success");
                Do(*claim);
                Do(Step(kActionSettleFrames));
                spent += 2 + kActionSettleFrames;
                continue;
            }
            if (auto action = policy_.BoardAction(view)) {
                Do(*action);
                Do(Step(kActionSettleFrames));
                spent += 12 + kActionSettleFrames;
                const AutoplayView after = Observe();
                // A drag that leaves the levels as they were did not merge, and the policy is told
                // so. When something now covers the board, the drag is not judged.
                if (action->rfind("drag", 0) == 0 && after.Levels() == view.Levels() && !AutoplayPolicy::BoardCovered(after))
                    policy_.RefuseMerge(view.Levels().front());
                continue;
            }
            // An offer on its way (a merge's short wait) is waited for, as a
            // player would see it land before fighting.
            if (const BonusSpinners* bonus = BonusSpinners::instance(); bonus && bonus->spawnCoroutineCalled) {
                Do(Step(kIdleFrames));
                spent += kIdleFrames;
                continue;
            }
            if (view.CanPress("fightButton")) {
                // Taken from the view before the tap, while the board is still as the player
                // arranged it. If the tap starts no fight, the next try overwrites these values.
                RecordFightStart(view, record);
                record.offersClaimed = OffersClaimed() - claimedBefore;
                Do("tap fightButton");
                spent += 2;
                // The flag decides, not the tap: if no fight has started, the loop goes round
                // again until the frames run out.
                if (Manager() && Manager()->fightStartedBool) {
                    record.tier = FightTier();
                    RecordEnemies(record);  // bosses get their stats as the fight starts
                    return true;
                }
                continue;
            }
        }
        Do(Step(kIdleFrames));
        spent += kIdleFrames;
    }
    error = "no fight could be started on level " + std::to_string(app_.store().GetInt("LevelNoInfinity") + 1);
    return false;
}

void AutoplayRunner::RecordFightStart(const AutoplayView& view, LevelRecord& record) {
    record.level = app_.store().GetInt("LevelNoInfinity") + 1;
    record.board = view.Levels();
    record.boardHealth = 0;
    for (const AutoplayView::Spinner& s : view.board) record.boardHealth += s.health;
    RecordEnemies(record);
}

// Sets both values afresh instead of adding to them, so the second call, after the fight has
// started, replaces the first.
void AutoplayRunner::RecordEnemies(LevelRecord& record) {
    const nlohmann::json enemies = DebugState::Produce("enemies");
    record.enemyCount = static_cast<int>(enemies.size());
    record.enemyHealth = 0;
    for (const nlohmann::json& e : enemies) record.enemyHealth += e.value("health", 0.0f);
}

// The battle_start event names the fight's difficulty tier.
std::string AutoplayRunner::FightTier() {
    // Do empties the stream first, so the lines read below come from this command alone.
    Do("events");
    std::istringstream lines(out_.str());
    std::string tier = "unknown";
    for (std::string line; std::getline(lines, line);) {
        // With exceptions turned off, a line that is not JSON gives a discarded value, which
        // is_object() rejects. If several battle_start events are listed, the last one names the
        // tier.
        const auto event = nlohmann::json::parse(line, nullptr, false);
        if (event.is_object() && event.value("category", "") == "battle_start") tier = event.value("dimension1", tier);
    }
    return tier;
}

void AutoplayRunner::FightToEnd(LevelRecord& record) {
    // A reference, so each read below sees the current game time; `start` is a copy.
    const eng::Time& time = app_.engine().time;
    const double start = time.time;
    // Scaled time stands still under an advert; the frame cap still ends the wait.
    const auto frameCap = static_cast<int>(2 * kFightCapSeconds / GameApp::kFrameSeconds);
    // 180 seconds' worth of frames, twice the fight cap, so the time check normally ends a long
    // fight first.
    for (int frame = 0; frame < frameCap; ++frame) {
        const GameManager* gm = Manager();
        if (!gm || gm->fightEndedBool) break;
        if (time.time - start > kFightCapSeconds) break;
        // The interface is only looked at once a card is ready.
        if (frame % kCastCheckFrames == 0 && AnySkillReady())
            if (auto cast = AutoplayPolicy::Cast(Observe())) Do(*cast);
        Do(Step(1));
    }
    if (const SkillCaster* caster = SkillCaster::instance()) record.skillsCast = caster->castCount;
    record.fightSeconds = time.time - start;
    // Looked up again because the last step may have ended the fight. The ended flag counts before
    // the time: a fight that finishes on the step passing the cap is still a win or a loss, and a
    // missing manager gives a timeout.
    const GameManager* gm = Manager();
    if (gm && gm->fightEndedBool) record.result = gm->levelWin ? "win" : "lose";
    else record.result = "timeout";
    Do("events");  // keeps the publisher's recent list short
}

bool AutoplayRunner::LeaveLevel(const LevelRecord& record, std::string& error) {
    if (record.result == "timeout") {
        // As a player would: leave the stuck fight by restarting the scene.
        if (Do("load " + std::to_string(SceneCatalog::kMain))) return true;
        error = "could not restart the level after a timeout";
        return false;
    }
    const bool won = record.result == "win";
    const std::string panel = won ? "WinPanel" : "LosePanel";
    // The panel alone is not enough: its button must be pressable too. Popups in the way are
    // dismissed while waiting.
    auto counted = [&] {
        const AutoplayView view = Observe(true);
        if (auto tap = AutoplayPolicy::Dismissal(view)) Do(*tap);
        return view.Shows(panel) && view.CanPress("noThanksButton");
    };
    if (!StepUntil(counted, kPhaseCapSeconds)) {
        error = panel + " never offered its buttons on level " + std::to_string(record.level);
        return false;
    }
    // Counted before the policy is asked, so the first win passes 1. Losses don't raise the count
    // and never claim the multiplier.
    if (won) ++wins_;
    if (CloseLevelEndPanel(won && AutoplayPolicy::ClaimMultiplier(wins_))) return true;
    error = panel + " did not close on level " + std::to_string(record.level);
    return false;
}

bool AutoplayRunner::CloseLevelEndPanel(bool claim) {
    // The next level shows its board, or first the scrap upgrade view or the daily reward.
    auto left = [&] {
        return app_.engine().activeSceneIndex() == SceneCatalog::kMain &&
               (InMergePhase() || AutoplayMetaPolicy::Covers(Observe(true)));
    };
    if (claim && Observe(true).CanPress("coinMultiplierButton")) {
        Do("ad rewarded success");
        Do("tap coinMultiplierButton");
        // If the level has not been left within 10 game seconds, control falls through to the
        // plain way out below.
        if (StepUntil(left, 10)) return true;
    }
    // Declined, or the claim did not go through: no thanks.
    auto pressable = [&] { return left() || Observe(true).CanPress("noThanksButton"); };
    // Leaving also counts as success here, since a slow claim may still go through during this
    // wait. The tap is then skipped, because its button belongs to a panel already gone.
    if (!StepUntil(pressable, 10)) return false;
    if (!left()) Do("tap noThanksButton");
    // Returns right after the tap; Play's next WaitForLevel waits for the new board.
    return true;
}
