/*
 * Runs the debug commands and gathers the readings. Run answers an empty command or "info" through
 * Info, and looks up other first words in the Cheats table, whose functions check their input and
 * the game's state before they change anything. A refusal comes back as a message and success as
 * an empty string, so callers test for emptiness. The managers are reached through their instance
 * pointers, which are tested before use because a scene may not have them.
 */
#include "app/DebugCheats.h"

#include <charconv>
#include <functional>
#include <map>

#include "app/DebugStats.h"
#include "app/GameApp.h"
#include "foundation/settings/CheckedSettings.h"
#include "foundation/settings/GameSettings.h"
#include "foundation/settings/GameSettingsGauntlet.h"
#include "foundation/settings/StoredRange.h"
#include "main_mode/BalanceManager.h"
#include "main_mode/EnemySpawnLogic.h"
#include "main_mode/GameManager.h"
#include "main_mode/SpinnerManager.h"
#include "main_mode/SpinnerSpawnLogic.h"
#include "scenes/SceneCatalog.h"

namespace {

using Args = std::vector<std::string>;
constexpr long long kMaxGrant = CheckedSettings::kMaxWallet;
// Ten years of 366 days, 87840 hours, in either direction.
constexpr long long kMaxHours = 24 * 366 * 10;

// Accepts exactly one argument after the cheat's name, and it must be a number to its last
// character: "12x", "+5" and "1.5" are refused, as is a value too big for the type. `out` may
// already have been written when this returns false, so use it only after true.
bool Number(const Args& a, long long min, long long max, long long& out) {
    if (a.size() != 2) return false;
    auto [p, ec] = std::from_chars(a[1].data(), a[1].data() + a[1].size(), out);
    return ec == std::errc() && p == a[1].data() + a[1].size() && out >= min && out <= max;
}

std::string Range(const std::string& what, long long min, long long max) {
    return "debug " + what + " needs a whole number from " + std::to_string(min) + " to " + std::to_string(max);
}

GameManager* MainBoard() { return GameManager::instance(); }

std::string Coins(GameApp&, const Args& a) {
    long long n = 0;
    if (!Number(a, 1, kMaxGrant, n)) return Range("coins", 1, kMaxGrant);
    // The live wallet is the level flow's: its own operation keeps the
    // stored one, the texts and the buttons in step.
    if (GameManager* gm = MainBoard())
        gm->AddMoney(static_cast<int>(n));
    else
        BalanceManager::GainCoin(static_cast<float>(n));
    return "";
}

std::string Gems(GameApp&, const Args& a) {
    long long n = 0;
    if (!Number(a, 1, kMaxGrant, n)) return Range("gems", 1, kMaxGrant);
    BalanceManager::GainGems(static_cast<int>(n));
    return "";
}

std::string Scrap(GameApp&, const Args& a) {
    long long n = 0;
    if (!Number(a, 1, kMaxGrant, n)) return Range("scrap", 1, kMaxGrant);
    BalanceManager::GainScraps(static_cast<int>(n));
    return "";
}

std::string Points(GameApp&, const Args& a) {
    long long n = 0;
    if (!Number(a, 1, kMaxGrant, n)) return Range("points", 1, kMaxGrant);
    auto& points = GameSettingsGauntlet::GauntletTotalAbilityPoints;
    // The sum is formed in long long and capped before the cast, so a large grant on top of a
    // large total ends at the cap instead of overflowing an int.
    const long long now = StoredRange::Read(points, 0, CheckedSettings::kMaxWallet);
    points.Set(static_cast<int>(std::min(now + n, kMaxGrant)));
    return "";
}

std::string Level(GameApp& app, const Args& a) {
    long long n = 0;
    if (!Number(a, 1, CheckedSettings::kMaxLevelIndex + 1, n))
        return Range("level", 1, CheckedSettings::kMaxLevelIndex + 1);
    GameManager* gm = MainBoard();
    if (!gm || gm->fightStartedBool) return "debug level needs the board of the main mode, outside a fight";
    // Players count levels from 1 but the stored index starts at 0, so "level 1" stores 0. It has
    // to be stored before the reload, so that the scene comes up with the new level.
    GameSettings::LevelNoInfinity.Set(static_cast<int>(n - 1));
    // The scene reload the level flow leaves a level by, without its
    // level-end payout (which would set the wallet back to the fight's start).
    app.engine().LoadScene(app.engine().activeSceneIndex());
    return "";
}

// Shared by "win" and "lose". The level flow decides whether a fight can end now; its refusal and
// a missing board give the same message.
std::string EndFight(bool win) {
    GameManager* gm = MainBoard();
    if (!gm || !gm->EndFightNow(win)) return std::string("debug ") + (win ? "win" : "lose") + " needs a running fight";
    return "";
}

std::string Spawn(GameApp&, const Args& a) {
    GameManager* gm = MainBoard();
    SpinnerManager* spinners = SpinnerManager::instance();
    if (!gm || !spinners) return "debug spawn needs the board of the main mode";
    // One level per player prefab, so level - 1 further down is a valid index into that list.
    const long long top = static_cast<long long>(gm->playersPrefebs.size());
    long long level = 0;
    if (!Number(a, 1, top, level)) return Range("spawn", 1, top);
    // Spawning is refused during a fight, after one has ended, and until firstLoad is set.
    if (gm->fightStartedBool || gm->fightEndedBool || !gm->firstLoad) return "debug spawn needs the merge phase";
    const int slot = spinners->CheckIfGridAvaliable();
    if (slot < 0) return "debug spawn needs a free slot";
    spinners->SpawnPlayerSpinner(slot, static_cast<int>(level - 1));
    return "";
}

std::string Clock(GameApp& app, const Args& a) {
    long long h = 0;
    if (!Number(a, -kMaxHours, kMaxHours, h)) return Range("clock", -kMaxHours, kMaxHours);
    // The device takes seconds: 2 hours become 7200, and a negative number moves the clock back.
    app.device().AdvanceClock(static_cast<double>(h) * 3600.0);
    return "";
}

using Cheat = std::function<std::string(GameApp&, const Args&)>;
// Built on the first call and kept. A new cheat also needs a line in Usage and its name in the
// error text of Run, as neither is derived from this table.
const std::map<std::string, Cheat>& Cheats() {
    static const std::map<std::string, Cheat> cheats = {
        {"coins", Coins},
        {"gems", Gems},
        {"scrap", Scrap},
        {"points", Points},
        {"level", Level},
        {"win", [](GameApp&, const Args&) { return EndFight(true); }},
        {"lose", [](GameApp&, const Args&) { return EndFight(false); }},
        {"spawn", Spawn},
        {"gauntlet",
         [](GameApp& app, const Args&) {
             app.engine().LoadScene(SceneCatalog::kGauntlet);
             return std::string();
         }},
        {"clock", Clock},
    };
    return cheats;
}

}  // namespace

const std::vector<std::string>& DebugCheats::Usage() {
    static const std::vector<std::string> lines = {
        "debug [info]      the readings as one JSON line",
        "debug coins N     add N coins",
        "debug gems N      add N gems",
        "debug scrap N     add N scrap",
        "debug points N    add N ability points",
        "debug level N     go to level N (the board, outside a fight)",
        "debug win         win the running fight now",
        "debug lose        lose the running fight now",
        "debug spawn L     a level-L spinner on the first free slot",
        "debug gauntlet    open the gauntlet",
        "debug clock H     move the device clock by H hours",
    };
    return lines;
}

nlohmann::json DebugCheats::Info(GameApp& app) {
    const DebugStats& s = app.debugStats();
    nlohmann::json j = {{"fps", s.fps()},
                        {"physicsMs", s.physicsMs()},
                        {"logicMs", s.logicMs()},
                        {"drawingMs", s.drawingMs()},
                        {"commitsThisLevel", s.commitsThisLevel()},
                        {"level", CheckedSettings::LevelIndex() + 1}};
    GameManager* gm = MainBoard();
    const SpinnerSpawnLogic* tiers = SpinnerSpawnLogic::instance();
    // Null unless both the board and the spawn logic exist. Both branches are wrapped as json
    // because the conditional needs one common type.
    j["tier"] = gm && tiers ? nlohmann::json(std::string(DiffucultyLevelName(tiers->GetDifficultyLevel(
                                  CheckedSettings::LevelIndex(), true))))
                            : nlohmann::json();
    const EnemySpawnLogic* logic = EnemySpawnLogic::instance();
    // lastBudget stays from the level it was computed for, so it is reported only while that level
    // is still the current one.
    const bool budgetNow = logic && logic->lastBudgetLevel == CheckedSettings::LevelIndex();
    j["enemyBudget"] = budgetNow ? nlohmann::json(logic->lastBudget) : nlohmann::json();  // null: a boss line-up
    return j;
}

std::string DebugCheats::Run(GameApp& app, const std::vector<std::string>& args, nlohmann::json* info) {
    // "info" counts only when it stands alone. With further words it falls through to the table,
    // which has no such entry, and is refused.
    if (args.empty() || (args.size() == 1 && args[0] == "info")) {
        if (info) *info = Info(app);
        return "";
    }
    const auto it = Cheats().find(args[0]);
    if (it == Cheats().end()) return "debug needs one of: info coins gems scrap points level win lose spawn gauntlet clock";
    return it->second(app, args);
}
