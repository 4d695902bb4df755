/*
 * Turns a list of parsed events into titled tables of counts, and those tables into aligned text.
 * Count looks an event up in the catalogue and hands the matching row and the event to a set of
 * counters; a counter picks out what concerns it and adds to its Table. The counters share no
 * state beyond the tables and the wave map passed to them, so their order within the loop does not
 * matter. Rows that must show even at zero are listed before the loop, and economy sorting and
 * wave rows come after it, once the labels are known.
 */
#include "app/AnalyticsFunnels.h"

#include <algorithm>
#include <cstdio>

#include "content/AnalyticsCatalogue.h"

namespace {

using Section = AnalyticsFunnels::Section;
using Row = AnalyticsFunnels::Row;
using Json = nlohmann::json;

// A missing key and a value that is not a string both give an empty string, so callers compare the
// result without checking the event's shape first.
std::string Part(const Json& event, const char* key) {
    const auto it = event.find(key);
    return it != event.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// An event without a numeric "value" adds 0: it still creates its row in the table but leaves the
// sum alone.
double Value(const Json& event) {
    const auto it = event.find("value");
    return it != event.end() && it->is_number() ? it->get<double>() : 0.0;
}

// A section whose rows are found by label, kept in first-seen order unless
// they were listed up front.
class Table {
public:
    Table(std::string title, std::vector<std::string> columns) {
        section_.title = std::move(title);
        section_.columns = std::move(columns);
    }
    // Creates the row with zeros, so it is shown even if nothing is ever added; listing a label
    // twice changes nothing.
    void List(const std::string& label) { At(label); }
    // The column is not checked against the section, so it must be below the number of columns the
    // table was built with.
    void Add(const std::string& label, size_t column, double amount = 1) { At(label).values[column] += amount; }
    // Moves the section out, so this must be the last call on a table.
    Section Take() { return std::move(section_); }
    void SortRows() {
        // Sorting moves rows to other positions, which is why the label index is rebuilt right
        // after; otherwise a later Add would hit the wrong row.
        std::sort(section_.rows.begin(), section_.rows.end(), [](const Row& a, const Row& b) { return a.label < b.label; });
        index_.clear();
        for (size_t i = 0; i < section_.rows.size(); ++i) index_[section_.rows[i].label] = i;
    }

private:
    Section section_;
    std::map<std::string, size_t> index_;
    Row& At(const std::string& label) {
        // The size is read before the push, so it is the position the new row will get: with three
        // rows already there, a new label maps to 3. For a known label try_emplace keeps the old
        // position.
        auto [it, added] = index_.try_emplace(label, section_.rows.size());
        // A new row gets one zero per column, so a row has as many values as its section has
        // columns, which Text and the page rely on when they pair the two by position. The push
        // may move the rows, so the reference At returns is good only until the next new label.
        if (added) section_.rows.push_back({label, std::vector<double>(section_.columns.size(), 0.0)});
        return section_.rows[it->second];
    }
};

// Rewarded videos: the operation's placement (advert placement name) and
// funnel column (0 clicked, 1 requested, 2 failed, 3 succeeded).
struct Slot {
    const char* placement;
    size_t column;
};

// Keyed by the catalogue row's operation, not by the event's own name. The map is built once, on
// the first call, and shared by later ones.
const std::map<std::string, Slot>& RewardedSlots() {
    static const std::map<std::string, Slot> slots = {
        {"SpinnerSpawnWithRVClicked", {"SpawnCharacter", 0}},
        {"SpawnSpinnerRVRequested", {"SpawnCharacter", 1}},
        {"SpawnSpinnerRVFailed", {"SpawnCharacter", 2}},
        {"SpawnSpinnerRVSucceed", {"SpawnCharacter", 3}},
        {"CoinMultiplierRVClicked", {"LevelCompleteCash", 0}},
        {"CoinMultiplierRVRequested", {"LevelCompleteCash", 1}},
        {"CoinMultiplierRVFailed", {"LevelCompleteCash", 2}},
        {"CoinMultiplierRVSucceed", {"LevelCompleteCash", 3}},
        {"MissionSkipClicked", {"SkipMission", 0}},
        {"MissionSkipRVRequested", {"SkipMission", 1}},
        {"MissionSkipRVFailed", {"SkipMission", 2}},
        {"MissionSkipRVSucceed", {"SkipMission", 3}},
        {"BonusSpinnerClick", {"BonusSpinner", 0}},
        {"BonusSpinnerRVRequested", {"BonusSpinner", 1}},
        {"BonusSpinnerRVFailed", {"BonusSpinner", 2}},
        {"BonusSpinnerRVSucceed", {"BonusSpinner", 3}},
        {"GauntletSpinnerBuyRVButtonClicked", {"GauntletSpawnCharacter", 0}},
        {"RVRequestedSpawn", {"GauntletSpawnCharacter", 1}},
        {"RVRFailedSpawn", {"GauntletSpawnCharacter", 2}},
        {"RVRSucceedSpawn", {"GauntletSpawnCharacter", 3}},
        {"RVRequestedRevive", {"GauntletRevive", 1}},
        {"RVRFailedRevive", {"GauntletRevive", 2}},
        {"RVRSucceedRevive", {"GauntletRevive", 3}},
        {"GauntletCashMultiplierClick", {"GauntletCoin2X", 0}},
        {"GauntletDiamondMultiplierClick", {"GauntletGem2X", 0}},
        {"GauntletReRollClick", {"GauntletReRoll", 0}},
        {"RVRequestedReroll", {"GauntletReRoll", 1}},
        {"RVRFailedReroll", {"GauntletReRoll", 2}},
        {"RVRSucceedReroll", {"GauntletReRoll", 3}},
        {"FreePowerUpRVClick", {"GauntletFreePowerUp", 0}},
        {"RVRequestedFreePowerUp", {"GauntletFreePowerUp", 1}},
        {"RVRFailedFreePowerUp", {"GauntletFreePowerUp", 2}},
        {"RVRSucceedFreePowerUp", {"GauntletFreePowerUp", 3}},
        {"GauntletFreeAbilityPointsClicked", {"Gauntlet100Gems", 0}},
        {"RVRRequestedFreeAbilityPoints", {"Gauntlet100Gems", 1}},
        {"RVRFailedFreeAbilityPoints", {"Gauntlet100Gems", 2}},
        {"RVRSucceedFreeAbilityPoints", {"Gauntlet100Gems", 3}},
    };
    return slots;
}

// The gauntlet's two multiplier videos share their operations; the
// category tells the currency.
const char* MultiplierPlacement(const Json& event) {
    // Any category other than "coin_multiplier", a missing one included, counts as the gem
    // placement.
    return Part(event, "category") == "coin_multiplier" ? "GauntletCoin2X" : "GauntletGem2X";
}

// Interstitials and app-open adverts: placement by operation prefix,
// column 0 requested, 1 failed, 2 succeeded.
const std::map<std::string, const char*>& InterstitialPlacements() {
    static const std::map<std::string, const char*> placements = {
        {"IdleAd", "IdleAd"},
        {"EndOfLevelInterstitial", "EndCanvasInterstitial"},
        {"AppOpenAd", "AppOpen"},
        {"IdleAd#gauntlet", "GauntletIdleAd"},
        {"EndOfWave", "GauntletEndCanvasInterstitial"},
    };
    return placements;
}

// Works from the event's name, category and action, and uses the catalogue row only to tell a
// gauntlet reporter from the others. An "app_open" event skips the category test, so it has one
// placement whoever reports it.
void CountInterstitial(const AnalyticsCatalogue::Row& row, const Json& event, Table& table) {
    const std::string name = Part(event, "name");
    if (name != "interstitial" && name != "app_open") return;
    const std::string action = Part(event, "action");
    // 3 stands for an action the table has no column for; the next line drops such an event before
    // it can index past the three columns.
    const size_t column = action == "request" ? 0 : action == "fail" ? 1 : action == "success" ? 2 : 3;
    if (column == 3) return;
    std::string key;
    if (name == "app_open") key = "AppOpenAd";
    else if (Part(event, "category") == "idle_ad") key = row.reporter == "gauntlet" ? "IdleAd#gauntlet" : "IdleAd";
    else key = row.reporter == "gauntlet" ? "EndOfWave" : "EndOfLevelInterstitial";
    // at() throws on an unknown key, so a key built above must also be in InterstitialPlacements.
    // The five possible ones are.
    table.Add(InterstitialPlacements().at(key), column);
}

// Looks the operation up in the fixed slots first. The three multiplier operations are missing
// there because their placement depends on the event, not on the operation alone.
void CountRewarded(const AnalyticsCatalogue::Row& row, const Json& event, Table& table) {
    const auto it = RewardedSlots().find(row.operation);
    if (it != RewardedSlots().end()) {
        table.Add(it->second.placement, it->second.column);
        return;
    }
    if (row.operation == "RVRequestedMultiplier") table.Add(MultiplierPlacement(event), 1);
    else if (row.operation == "RVRFailedMultiplier") table.Add(MultiplierPlacement(event), 2);
    else if (row.operation == "RVRSucceedMultiplier") table.Add(MultiplierPlacement(event), 3);
}

// "coin_inflow" -> coins in, by the event's category (scrap from spinners
// or the level base apart).
void CountEconomy(const Json& event, Table& table) {
    // Pairs the prefix of an event's name with the currency shown in the label. A currency added
    // here needs no other change, as the loop below builds both of its event names.
    static const std::vector<std::pair<std::string, std::string>> currencies = {
        {"coin", "coins"}, {"cash", "run coins"}, {"diamond", "gems"}, {"scraps", "scrap"}, {"ability_point", "ability points"}};
    const std::string name = Part(event, "name");
    for (const auto& [prefix, currency] : currencies) {
        // Column 0 is "in" and 1 is "out". A "diamond_outflow" event with category "shop" and
        // value 50 adds 50 to column 1 of the row "gems: shop". The whole name has to match, so an
        // event fits one pair at most.
        for (size_t column : {0u, 1u}) {
            if (name != prefix + (column == 0 ? "_inflow" : "_outflow")) continue;
            std::string source = Part(event, "category");
            // Only scrap coming in is split further by action; scrap spent is kept by category
            // alone.
            if (prefix == "scraps" && column == 0) source += " (" + Part(event, "action") + ")";
            table.Add(currency + ": " + source, column, Value(event));
        }
    }
}

// Giving rfind position 0 makes it test the start of the text only, with no search further along.
bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

void CountGauntlet(const AnalyticsCatalogue::Row& row, const Json& event, Table& table, std::map<int, double>& waves) {
    const std::string& op = row.operation;
    if (op == "GauntletModeEnterGemWallet") table.Add("entered", 0);
    else if (op == "GauntletRunStart") table.Add("runs started", 0);
    else if (op == "GauntletWaveStart") {
        const std::string wave = Part(event, "element");
        // Skips the five characters of "wave_", so "wave_12" counts under 12. The integer key
        // keeps wave 2 ahead of wave 10, which sorting by label would not.
        if (StartsWith(wave, "wave_")) waves[std::atoi(wave.c_str() + 5)] += 1;
    } else if (op == "GauntletRunEnd") table.Add("runs ended", 0);
    // Every run end is claimed once, doubled or not; its win status tells a won run.
    else if (op == "GauntletDiamondMultiplierNoThanks" || op == "GauntletDiamondMultiplierEarn") {
        table.Add("run rewards claimed", 0);
        // Counted on top of the claim above, so a won run adds to both rows and "runs won" cannot
        // exceed "run rewards claimed".
        if (Part(event, "dimension1") == "win") table.Add("runs won", 0);
    }
}

// Main steps by their element, the gauntlet's by number and element (two
// of its steps share an element).
std::string StepLabel(const AnalyticsCatalogue::Row& row) {
    // Used both to list the steps and to count them. The two uses must give the same text for a
    // row, or counts would land in new rows below the listed ones.
    return row.reporter == "main" ? row.element : "gauntlet " + row.action + " " + row.element;
}

}  // namespace

AnalyticsFunnels AnalyticsFunnels::Count(const std::vector<Json>& events, const AnalyticsCatalogue& catalogue) {
    AnalyticsFunnels out;
    // The steps are listed from the catalogue before any event is counted, so a step nobody
    // reached appears with 0 and the rows follow catalogue order rather than arrival order.
    Table onboarding("Onboarding steps", {"installs reaching"});
    for (const AnalyticsCatalogue::Row& row : catalogue.rows)
        if (row.category == "ftue") onboarding.List(StepLabel(row));
    Table rewarded("Rewarded videos by placement", {"clicked", "requested", "failed", "succeeded"});
    Table interstitials("Interstitials by placement", {"requested", "failed", "succeeded"});
    for (const char* placement : {"AppOpen", "IdleAd", "EndCanvasInterstitial", "GauntletIdleAd", "GauntletEndCanvasInterstitial"})
        interstitials.List(placement);
    Table economy("Economy by currency and source", {"in", "out"});
    Table gauntlet("Gauntlet", {"count"});
    for (const char* label : {"entered", "runs started", "runs ended", "run rewards claimed", "runs won"})
        gauntlet.List(label);
    std::map<int, double> waves;

    for (const Json& event : events) {
        // Counts unknown events too, so unknownEvents is a part of this number and not an addition
        // to it.
        ++out.events;
        const AnalyticsCatalogue::Match match = catalogue.Find(event);
        if (match.rows.empty()) {
            ++out.unknownEvents;
            continue;
        }
        // An event that matches several rows is counted under the first one only, so it cannot be
        // counted twice.
        const AnalyticsCatalogue::Row& row = *match.rows.front();
        if (row.category == "ftue") onboarding.Add(StepLabel(row), 0);
        CountRewarded(row, event, rewarded);
        CountInterstitial(row, event, interstitials);
        // Takes no row: the economy goes by the event's own name, but an event outside the
        // catalogue has already been left out.
        CountEconomy(event, economy);
        CountGauntlet(row, event, gauntlet, waves);
    }
    // Economy labels turn up in the order of the events. Sorting puts rows of one currency
    // together, since the label starts with it, and makes the order independent of the log.
    economy.SortRows();
    // Added after the loop, so the waves come in rising order below the five listed gauntlet rows.
    for (const auto& [wave, count] : waves) gauntlet.Add("wave " + std::to_string(wave) + " reached", 0, count);
    // This order is the order of the sections in both the text and the page. Take empties the
    // tables, so nothing may be added to them afterwards.
    for (Table* t : {&onboarding, &rewarded, &interstitials, &economy, &gauntlet}) out.sections.push_back(t->Take());
    return out;
}

std::string AnalyticsFunnels::NumberText(double v) {
    char text[32];
    // The cast drops the fraction, so only a whole number equals its own cast: 3.0 prints as "3",
    // while 2.5 becomes 2, differs, and prints as "2.50".
    if (v == static_cast<double>(static_cast<long long>(v))) std::snprintf(text, sizeof text, "%lld", static_cast<long long>(v));
    else std::snprintf(text, sizeof text, "%.2f", v);
    return text;
}

std::string AnalyticsFunnels::Text() const {
    std::string out = "analytics: " + std::to_string(events) + " events from " + std::to_string(filesRead) +
                      " file(s); " + std::to_string(skippedLines) + " damaged line(s) skipped; " +
                      std::to_string(unknownEvents) + " event(s) not in the catalogue\n";
    for (const Section& s : sections) {
        // The label column is at least 8 wide and grows to the longest label, so the subtraction
        // that pads a label below cannot go under zero.
        size_t width = 8;
        for (const Row& r : s.rows) width = std::max(width, r.label.size());
        out += "\n" + s.title + "\n";
        std::string header(width, ' ');
        // A column is as wide as its title but at least 10, after a gap of two blanks. "in" gets 8
        // blanks in front, while "installs reaching" has 17 characters and gets none.
        for (const std::string& c : s.columns) header += "  " + std::string(c.size() < 10 ? 10 - c.size() : 0, ' ') + c;
        out += header + "\n";
        for (const Row& r : s.rows) {
            std::string line = r.label + std::string(width - r.label.size(), ' ');
            for (size_t i = 0; i < r.values.size(); ++i) {
                const std::string n = NumberText(r.values[i]);
                // Must be the same width rule as the header's, or the numbers would not end under
                // their titles. A number wider than its column is printed whole and pushes the
                // rest of the line right.
                const size_t w = std::max<size_t>(10, s.columns[i].size());
                line += "  " + std::string(w > n.size() ? w - n.size() : 0, ' ') + n;
            }
            out += line + "\n";
        }
    }
    return out;
}
