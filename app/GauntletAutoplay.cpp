/*
 * Plays the game from the outside: it reads a JSON snapshot of the state, picks the next command
 * by fixed rules and sends it to the driver as a line of text. Play prepares a run and calls
 * PlayWave until EndRun adds a summary to runs_; that growth is the signal that the run is over.
 * Open-ended waits here go through StepUntil, which lets Tend answer pop-ups between steps of game
 * time. Rows and summaries pile up in members that Write prints, so a session that fails still
 * keeps what it finished before.
 */
#include "app/GauntletAutoplay.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <map>

#include "app/GameApp.h"
#include "app/HeadlessDriver.h"
#include "app/StateReport.h"

using nlohmann::json;

namespace {
// At 60 frames a second, 15 frames are 0.25 s, which is how coarsely StepUntil notices a change.
constexpr int kStepFrames = 15;
constexpr double kStepSeconds = kStepFrames / 60.0;
constexpr int kCountFrames = 90;  // the run end's counts end within 1.6 s of its opening
constexpr int kDoubleEvery = 3;   // waves whose coins the player doubles
constexpr int kReviveFromWave = 5;
// Bounds the wave loop in Play, so a run that never ends becomes an error and not an endless loop.
constexpr int kMaxWavesPerRun = 64;
constexpr int kFreeOfferEvery = 2;  // level-ups whose free offer the player watches a video for

// "Merge Master" and "mergeMaster" alike: upper case, no spaces.
std::string Key(const std::string& name) {
    std::string out;
    for (char c : name)
        if (c != ' ') out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

// A null list counts as empty, so a key absent from the snapshot simply means "not there".
bool Has(const json& list, const std::string& name) {
    for (const json& v : list)
        if (v == name) return true;
    return false;
}

}  // namespace

// Builds a new report on each call. A copy kept by a caller goes stale with the next command that
// runs frames.
json GauntletAutoplay::State() { return StateReport::Build(app_); }
// A refused command returns false and also marks the driver as failed, so callers here may ignore
// the result and the exit code still shows it.
bool GauntletAutoplay::Do(const std::string& command) { return driver_.Execute(command); }
bool GauntletAutoplay::Showing(const char* screen) { return Has(State()["screens"], screen); }

// Tests the condition before each step, so nothing is tapped and no time passes when it already
// holds. The cap counts only the frames stepped here, not those that Tend's own taps run; 60 s
// allow 240 rounds. The last test after the loop covers the final step.
template <class Ready>
bool GauntletAutoplay::StepUntil(Ready ready, double seconds) {
    for (double t = 0; t < seconds; t += kStepSeconds) {
        if (ready()) return true;
        Tend();
        Do("step " + std::to_string(kStepFrames));
    }
    return ready();
}

// The rule for a level-up card: raise a power-up already owned, else take
// the first stackable one (a card with stars), else the first card.
int GauntletAutoplay::PickCard(const json& s) {
    std::vector<std::string> owned;
    for (const json& p : s["gauntlet"].value("powerUps", json::array())) owned.push_back(Key(p["type"]));
    int firstStackable = -1;
    for (int i = 0; i < 3; ++i) {
        const std::string card = "powerUpCard" + std::to_string(i);
        // Hidden cards are skipped, yet the index stays the card's own number, as Tend builds the
        // button name from it.
        if (!Has(s["buttons"], card)) continue;
        const std::string name = Key(s["texts"].value(card + "Name", std::string()));
        // An owned power-up wins at once, even over an earlier stackable card: with card 0 new and
        // card 2 owned, the result is 2.
        if (std::find(owned.begin(), owned.end(), name) != owned.end()) return i;
        if (firstStackable < 0 && !s["texts"].contains(card + "OneTime")) firstStackable = i;
    }
    return firstStackable >= 0 ? firstStackable : 0;
}

// Does one thing a round in order of urgency: a level-up choice, then the free offer, and
// abilities only when neither is up. The early returns matter because a tap runs frames and leaves
// the snapshot out of date.
void GauntletAutoplay::Tend() {
    const json s = State();
    const json& buttons = s["buttons"];
    if (Has(buttons, "powerUpCard0") || Has(buttons, "powerUpCard1") || Has(buttons, "powerUpCard2")) {
        Do("tap powerUpCard" + std::to_string(PickCard(s)));
        return;
    }
    if (Has(buttons, "freeOfferClaimButton")) {
        // Counts offers over the whole session, not per run: the 2nd, 4th and 6th are watched, the
        // others declined.
        if (++levelUps_ % kFreeOfferEvery == 0) {
            // The advert's outcome is scripted first, because the tap that follows already runs
            // frames in which the advert may be asked for.
            Do("ad rewarded success");
            Do("tap freeOfferClaimButton");
        } else {
            Do("tap freeOfferNoThanksButton");
        }
        return;
    }
    // Casts every ability card that is ready.
    for (const json& a : s["gauntlet"].value("abilities", json::array())) {
        const std::string card = a["type"].get<std::string>() + "AbilityCard";
        if (a["fillAmount"] == 0.0 && Has(buttons, card)) Do("tap " + card);
    }
}

// Finds the first two pieces of equal level and drags the later one onto the earlier. With levels
// 1, 2, 1 in cells 0, 1, 2 it sends "drag 2 0". Returns false when there is no pair, which ends
// Prepare.
bool GauntletAutoplay::MergeOnePair(const json& board) {
    std::map<int, int> firstCellOfLevel;
    for (const json& s : board) {
        const int cell = s["cell"], level = s["level"];
        // A negative cell is no slot that `drag` accepts, so such a piece takes no part.
        if (cell < 0) continue;
        if (auto it = firstCellOfLevel.find(level); it != firstCellOfLevel.end())
            return Do("drag " + std::to_string(cell) + " " + std::to_string(it->second));
        firstCellOfLevel[level] = cell;
    }
    return false;
}

void GauntletAutoplay::Prepare() {
    // Spawning comes before merging, and merging starts once the button is gone or ten pieces
    // stand. The cap of 20 actions also ends the loop if a tap or drag changes nothing.
    for (int i = 0; i < 20; ++i) {
        const json s = State();
        if (Has(s["buttons"], "Spawn") && s["gauntlet"]["board"].size() < 10) {
            Do("tap Spawn");
            continue;
        }
        if (!MergeOnePair(s["gauntlet"]["board"])) break;
        Do("step 2");
    }
}

// Takes one wave from its merge phase to its result and adds one row. True after an ordinary win
// leaves the run open; a lost or final wave goes on through EndRun, which closes it. On an error
// the unfinished row is dropped.
bool GauntletAutoplay::PlayWave(RunSummary& run, std::string& error) {
    if (!StepUntil([&] { return State()["gauntlet"].value("gameState", "") == "merge" || Showing("GauntletWinPanel") || Showing("RevivePopUp"); },
                   kPhaseCapSeconds)) {
        error = "the wave never became ready";
        return false;
    }
    // The run-start choice of a later attempt covers the board until answered.
    StepUntil([&] { return !Showing("LevelUpCanvas"); }, kPhaseCapSeconds);
    WaveRow row;
    row.run = run.run;
    if (State()["gauntlet"]["gameState"] == "merge") {
        Prepare();
        // Board and enemies are counted before the fight button is tapped, so the row shows the
        // line-up and not the survivors.
        const json before = State()["gauntlet"];
        row.board = static_cast<int>(before["board"].size());
        row.enemies = static_cast<int>(before["enemies"].size());
        Do("tap fightButton");
    }
    row.wave = State()["gauntlet"]["wave"];
    const int frameStart = State()["frame"];
    auto ended = [&] { return Showing("GauntletWinPanel") || Showing("RevivePopUp") || Showing("RunEndCanvas"); };
    if (!StepUntil(ended, kFightCapSeconds)) {
        error = "wave " + std::to_string(row.wave) + " never ended";
        return false;
    }
    // Frames, not wall time: from frame 1000 to 1450 is 7.5 s. It is taken before the revive
    // choice, so a revived fight's extra time is not in it.
    row.fightSeconds = (static_cast<int>(State()["frame"]) - frameStart) / 60.0;
    if (Showing("RevivePopUp")) {
        if (row.wave >= kReviveFromWave) {
            Do("ad rewarded success");
            Do("tap reviveVideoButton");
            // `ended` also holds while the revive pop-up shows, so it must close first or the next
            // wait would return at once.
            StepUntil([&] { return !Showing("RevivePopUp"); }, kPhaseCapSeconds);
            row.revived = true;
            if (!StepUntil(ended, kFightCapSeconds)) {
                error = "the revived fight never ended";
                return false;
            }
        } else {
            Do("tap reviveCloseButton");
            StepUntil([&] { return Showing("RunEndCanvas"); }, kPhaseCapSeconds);
        }
    }
    // Read before any claim button is tapped, so the doubling is not in this figure.
    row.coins = State()["gauntlet"]["coins"];
    Progress(row);
    if (Showing("GauntletWinPanel")) {
        row.result = "win";
        ++run.wins;
        // Waves 3, 6, 9 and so on are doubled.
        row.doubled = row.wave % kDoubleEvery == 0;
        if (row.doubled) {
            Do("ad rewarded success");
            Do("tap gauntletCoin2XButton");
        } else {
            Do("tap gauntletNoThanksButton");
        }
        run.wavesReached = row.wave;
        rows_.push_back(row);
        Do("step 90");
        return true;
    }
    // A run's last wave shows no win panel here, so the title text tells a won run from a lost
    // one.
    row.result = State()["texts"].contains("runWonTitle") ? "win" : "lose";
    if (row.result == "win") ++run.wins;
    run.wavesReached = row.wave;
    rows_.push_back(row);
    return EndRun(run, error);
}

// Appends to row.powerUps, so it must be called once for a row.
void GauntletAutoplay::Progress(WaveRow& row) {
    const json g = State()["gauntlet"];
    row.xp = g.value("xp", 0);
    row.xpLevel = g.value("xpLevel", 1);
    for (const json& p : g.value("powerUps", json::array())) {
        if (!row.powerUps.empty()) row.powerUps += "|";
        row.powerUps += p["type"].get<std::string>() + ":" + std::to_string(p["level"].get<int>());
    }
}

// Waits for a claim button, reads the payout, taps the claim and waits for the run-start screen.
// Only then is the summary added, so a run that does not get back is not counted as finished.
bool GauntletAutoplay::EndRun(RunSummary& run, std::string& error) {
    const char* const claims[] = {"noThanksButtonWin", "noThanksButtonLose", "tapToContinueButton"};
    // The claim shows once the statistics have counted; the amounts land a
    // moment later.
    StepUntil([&] {
        const json buttons = State()["buttons"];
        return std::any_of(std::begin(claims), std::end(claims), [&](const char* b) { return Has(buttons, b); });
    }, kPhaseCapSeconds);
    Do("step " + std::to_string(kCountFrames));
    const json s = State();
    run.completed = s["texts"].contains("runWonTitle");
    // The won and lost screens carry their amounts under different text names; a name that is
    // absent counts as "0".
    const char* gems = run.completed ? "gemCountTextWin" : "gemCountTextStats";
    const char* points = run.completed ? "abilityPointsTextWin" : "abilityPointsTextStats";
    run.gemsPaid = std::stoi(s["texts"].value(gems, std::string("0")));
    run.abilityPointsPaid = std::stoi(s["texts"].value(points, std::string("0")));
    for (const char* b : claims)
        if (Has(s["buttons"], b)) {
            Do(std::string("tap ") + b);
            break;
        }
    if (!StepUntil([&] { return Showing("RunStartCanvas"); }, kPhaseCapSeconds)) {
        error = "the run end never led back to the run start";
        return false;
    }
    runs_.push_back(run);
    return true;
}

// Starts from a fixed clock, so the event schedule meets the same date in each session. Stops at
// the first run that fails.
bool GauntletAutoplay::Play(int runs, std::string& error) {
    Do("clock set 2024-01-01T00:00:00Z");
    Do("step 120");
    Do("load 2");
    Do("step 5");
    for (int r = 0; r < runs; ++r) {
        if (!StepUntil([&] { return Showing("RunStartCanvas"); }, kPhaseCapSeconds)) {
            error = "no run-start screen";
            return false;
        }
        if (!EnsureEventOpen(error)) return false;
        RunSummary run;
        run.levels = BuyUpgrades();
        const json s = State();
        for (const char* b : {"normalModeButton", "hardModeButton", "extremeModeButton"})
            if (Has(s["buttons"], b)) Do(std::string("tap ") + b);
        // Must be set before the first PlayWave, which copies it into each row.
        run.run = r + 1;  // the run's ordinal in this session
        const size_t before = runs_.size();
        for (int w = 0; w < kMaxWavesPerRun && runs_.size() == before; ++w)
            if (!PlayWave(run, error)) return false;
        if (runs_.size() == before) {
            error = "a run did not end";
            return false;
        }
    }
    return true;
}

// Power-ups are joined by "|", so they add no commas to the columns. The run summaries begin with
// "#" to stand apart from the rows.
void GauntletAutoplay::Write(std::ostream& out) const {
    out << "run,wave,result,board,enemies,fight_seconds,coins,doubled,revived,xp,xp_level,power_ups\n";
    char line[512];
    for (const WaveRow& r : rows_) {
        std::snprintf(line, sizeof line, "%d,%d,%s,%d,%d,%.2f,%.0f,%d,%d,%d,%d,%s\n", r.run, r.wave, r.result.c_str(),
                      r.board, r.enemies, r.fightSeconds, r.coins, r.doubled ? 1 : 0, r.revived ? 1 : 0, r.xp, r.xpLevel,
                      r.powerUps.c_str());
        out << line;
    }
    for (const RunSummary& s : runs_) {
        std::snprintf(line, sizeof line, "# run %d: waves reached %d, wins %d, %s, gems paid %d, ability points paid %d, %s\n",
                      s.run, s.wavesReached, s.wins, s.completed ? "completed" : "lost", s.gemsPaid, s.abilityPointsPaid,
                      s.levels.c_str());
        out << line;
    }
}
