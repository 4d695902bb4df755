/*
 * Loads the gauntlet's runs, tuning, bosses and arena colours, checking references to spinner
 * templates against the counts the caller passes in. ReadRoot works through the sections and
 * ReadRun builds each run with its waves. Shipped needs the spinner catalog first, because its
 * template counts are what Load checks against. A failed load there is reported and replaced by a
 * small built-in catalog.
 */
#include "content/GauntletCatalog.h"

#include <algorithm>

#include "content/JsonFields.h"
#include "content/ShippedContent.h"
#include "content/SpinnerCatalog.h"

using namespace content;

namespace {

constexpr size_t kRequiredRuns = 3;

GauntletRun ReadRun(const json& v, const std::string& where) {
    RequireObject(v, where, {"runIndex", "name", "waves"});
    GauntletRun run;
    run.runIndex = Integer(Member(v, "runIndex", where), Path(where, "runIndex"), 0, 63);
    run.name = Text(Member(v, "name", where), Path(where, "name"));
    const std::string w = Path(where, "waves");
    // A run needs at least one wave.
    const json& waves = RequireArray(Member(v, "waves", where), w, 1);
    for (size_t i = 0; i < waves.size(); ++i) {
        const std::string at = Path(w, i);
        RequireObject(waves[i], at, {"bossLevel", "bossType"});
        run.waves.push_back({Boolean(Member(waves[i], "bossLevel", at), Path(at, "bossLevel")),
                             Integer(Member(waves[i], "bossType", at), Path(at, "bossType"), 0, 2)});
    }
    return run;
}

void ReadRoot(const json& root, int players, int enemies, GauntletCatalog& c) {
    RequireObject(root, "", {"enterUnlockLevelIndex", "runs", "tuning", "bosses", "arena"});
    c.enterUnlockLevelIndex = Integer(Member(root, "enterUnlockLevelIndex", ""), "enterUnlockLevelIndex", 0, 100000);
    // This depends on the spinner catalog and not on the file being read, so the error path names
    // the other file.
    if (players < 2) throw FieldError("spinners.json players", "the gauntlet needs at least two player templates");
    const json& runs = RequireArray(Member(root, "runs", ""), "runs", kRequiredRuns);
    for (size_t i = 0; i < runs.size(); ++i) {
        c.runs.push_back(ReadRun(runs[i], Path("runs", i)));
        // Run() looks runs up by position, so a run's number has to match its place: the second
        // entry must have runIndex 1. As runIndex stops at 63, a file can hold at most 64 runs.
        if (c.runs.back().runIndex != static_cast<int>(i)) throw FieldError(Path(Path("runs", i), "runIndex"), "must equal its position");
    }
    const json& t = Member(root, "tuning", "");
    RequireObject(t, "tuning", {"aValue_HitReward", "bValue_HitReward", "cValue_HitReward", "aValue_AbilityUpgrade",
                                "bValue_AbilityUpgrade", "spawnCostModifier", "enemySpawnLogicModifier"});
    // Looks up and range-checks one tuning value, reporting errors under a path such as
    // "tuning.spawnCostModifier".
    auto number = [&](const char* key, double min, double max) {
        return Number(Member(t, key, "tuning"), Path("tuning", key), min, max);
    };
    c.aValue_HitReward = number("aValue_HitReward", 0, 1e6);
    c.bValue_HitReward = number("bValue_HitReward", 1, 10);
    c.cValue_HitReward = number("cValue_HitReward", 0, 10);
    c.aValue_AbilityUpgrade = number("aValue_AbilityUpgrade", 0, 1e6);
    c.bValue_AbilityUpgrade = number("bValue_AbilityUpgrade", 1, 10);
    c.spawnCostModifier = number("spawnCostModifier", 0, 10);
    c.enemySpawnLogicModifier = number("enemySpawnLogicModifier", 0.1, 10);
    const json& bosses = RequireArray(Member(root, "bosses", ""), "bosses", 3);
    for (size_t i = 0; i < bosses.size(); ++i) {
        const std::string at = Path("bosses", i);
        RequireObject(bosses[i], at, {"enemyTemplate", "radiusScale", "bossType"});
        // Valid templates run from 0 to enemies - 1. With no enemy templates the range is 0 to -1,
        // so every value is rejected.
        c.bosses.push_back({Integer(Member(bosses[i], "enemyTemplate", at), Path(at, "enemyTemplate"), 0, enemies - 1),
                            Number(Member(bosses[i], "radiusScale", at), Path(at, "radiusScale"), 0.5, 4),
                            Integer(Member(bosses[i], "bossType", at), Path(at, "bossType"), 0, 2)});
    }
    const json& arena = Member(root, "arena", "");
    RequireObject(arena, "arena", {"floor", "band", "rim"});
    c.arenaFloor = ColorHex(Member(arena, "floor", "arena"), "arena.floor");
    c.arenaBand = ColorHex(Member(arena, "band", "arena"), "arena.band");
    c.arenaRim = ColorHex(Member(arena, "rim", "arena"), "arena.rim");
}

}  // namespace

// Out-of-range indexes give the nearest end of the list: with three runs, -1 gives the first and 5
// the last. The list must not be empty.
const GauntletRun& GauntletCatalog::Run(int index) const {
    return runs[static_cast<size_t>(std::clamp(index, 0, static_cast<int>(runs.size()) - 1))];
}

bool GauntletCatalog::Load(const std::filesystem::path& file, int playerTemplates, int enemyTemplates,
                           GauntletCatalog& out, std::string& error) {
    GauntletCatalog loaded;
    if (!LoadJsonFile(file, [&](const json& root) { ReadRoot(root, playerTemplates, enemyTemplates, loaded); }, error))
        return false;
    out = std::move(loaded);
    return true;
}

const GauntletCatalog& GauntletCatalog::Shipped() {
    // Load takes two template counts here, unlike the other catalogs' Load functions, so the load
    // and its fallback are written out. The lambda runs once, on the first call.
    static const GauntletCatalog catalog = [] {
        GauntletCatalog c;
        std::string error;
        const SpinnerCatalog& s = SpinnerCatalog::Shipped();
        if (!Load(ContentFolder() / "gauntlet.json", s.PlayerCount(), s.EnemyCount(), c, error)) {
            ShippedContent::ReportFailure(error);
            c = GauntletCatalog{};
            // One run of twenty ordinary waves, since value-initialised waves have bossLevel
            // false. Any index given to Run() then ends up at this run.
            c.runs.push_back({0, "normal", std::vector<GauntletWave>(20)});
            // The fields are the enemy template, radius scale and boss type. All three use
            // template 0.
            c.bosses = {{0, 1.5f, 1}, {0, 1.5f, 0}, {0, 1.2f, 1}};
        }
        return c;
    }();
    return catalog;
}
