// The gauntlet autoplay between runs: the event schedule and the upgrades.
#include <string>

#include "app/GauntletAutoplay.h"

using nlohmann::json;

namespace {

// Null or empty lists give false.
bool Has(const json& list, const std::string& name) {
    for (const json& e : list)
        if (e == name) return true;
    return false;
}

// Returns -1 for a text that is absent or does not start with a number. Buyers ask for a cost
// above 0, so -1 never counts as a price.
int Number(const json& texts, const std::string& name) {
    if (!texts.contains(name)) return -1;
    try {
        return std::stoi(texts[name].get<std::string>());
    } catch (...) {
        return -1;  // "MAXED"
    }
}

// An absent setting reads as 0, which makes nothing affordable.
int Setting(const json& s, const char* key) { return s["settings"].value(key, 0); }

}  // namespace

// A closed schedule would end the run at its start: the clock moves to the
// next occurrence and the run-start screen is shown again.
bool GauntletAutoplay::EnsureEventOpen(std::string& error) {
    // A state without an event object has no schedule to wait for and passes as open.
    const json event = State()["event"];
    if (!event.is_object() || event.value("open", false)) return true;
    // The extra second carries the clock past the change: 3600 s left gives an advance of 3601.
    Do("clock advance " + std::to_string(event.value("secondsToChange", 0) + 1));
    Do("load 2");
    Do("step 5");
    for (double t = 0; t < kPhaseCapSeconds; t += 0.25) {
        if (Showing("RunStartCanvas") && !Showing("FeatureEndsPanel") && State()["event"].value("open", false)) return true;
        Do("step 15");
    }
    error = "the event never opened";
    return false;
}

// Buys one thing a round and reads the state again, since each purchase changes prices and
// balances. Without the power button it buys nothing and only reports the levels.
std::string GauntletAutoplay::BuyUpgrades() {
    const bool door = Has(State()["buttons"], "powerButton");
    if (door) Do("tap powerButton");
    // At most 40 rounds, in case a tap buys nothing and the offer stays.
    for (int guard = 0; door && guard < 40; ++guard) {
        const json s = State();
        if (Has(s["buttons"], "freeUpgradeButton1")) {
            Do("tap freeUpgradeButton1");
            continue;
        }
        const int spawn = Number(s["texts"], "upgradeCostText0");
        if (spawn > 0 && spawn <= Setting(s, "GauntletTotalGems")) {
            Do("tap upgradeButton0");
            continue;
        }
        int best = 0, bestCost = 0;
        for (int i = 1; i <= 3; ++i) {
            const int cost = Number(s["texts"], "upgradeCostText" + std::to_string(i));
            // The strict "<" keeps the earlier card on a tie: with 25 points and costs 30, 20, 20,
            // card 2 is bought.
            if (cost > 0 && cost <= Setting(s, "GauntletTotalAbilityPoints") && (best == 0 || cost < bestCost)) {
                best = i;
                bestCost = cost;
            }
        }
        if (best == 0) break;
        Do("tap upgradeButton" + std::to_string(best));
    }
    // Read while the upgrade screen is still open, before the taps below close it.
    const json s = State();
    std::string levels;
    for (int i = 1; i <= 3; ++i) {
        const std::string n = std::to_string(i);
        if (!s["texts"].contains("cardName" + n)) continue;
        levels += s["texts"]["cardName" + n].get<std::string>() + " " + s["texts"]["levelText" + n].get<std::string>() + " ";
    }
    levels += "spawn +" + std::to_string(Setting(s, "GauntletSpawnSpinnerBonusIndex"));
    if (door) {
        Do("wait 1.2");  // the lesson's last phase, when it runs
        Do("tap AbilityCollectionCloseButton");
        Do("step 2");
    }
    return levels;
}
