#pragma once
#include <filesystem>
#include <string>
#include <vector>

// One buildable spinner of the scrap upgrade view, by level (index = level - 1).
struct MaskSpinnerModel {
    int scrapCost = 100;     // scrap that builds it
    float fillStart = 24;    // reveal radius at 0 % built, reference pixels
    float fillEnd = 150;     // reveal radius at 100 %
};

// The scrap upgrade view's tuning and its buildable models
// (content/scrapbuilds.json). Refused at load: a first phase of 0 seconds, and
// a model so cheap that the spending rate truncates to 0 scrap a second (the
// build would never finish).
class ScrapBuildCatalog {
public:
    float firstPhaseTime = 3;          // seconds the available scrap takes to flow in
    float secondPhaseTime = 2;
    float fillSpeed = 30;              // scrap particles a second while spending
    float upgradePopSoundInterval = 0.08f;
    float upgradeVibrationInterval = 0.15f;
    const std::vector<MaskSpinnerModel>& models() const { return models_; }
    // The model of a spinner level, clamped to the list.
    const MaskSpinnerModel& ModelOfLevel(int level) const;

    // Spending rate in scrap a second for a model cost and a wallet: the
    // available scrap, up to one full cost, flows in about firstPhaseTime.
    static int SpendRate(int scrapCost, int wallet, float firstPhaseTime);

    static bool Load(const std::filesystem::path& file, ScrapBuildCatalog& out, std::string& error);
    static const ScrapBuildCatalog& Shipped();

private:
    std::vector<MaskSpinnerModel> models_{MaskSpinnerModel{}};
};
