#pragma once
#include <filesystem>
#include <functional>
#include <optional>

#include "platform/core/Random.h"

namespace eng {

// Stand-in of the publisher's test-group assignment. The group (1..3) is drawn
// once per install and kept in "testgroup.json" in the data folder; an
// override (--test-group N) wins and is stored. Like the real service the
// answer comes a moment later, from Pump() on the main loop.
class TestGroupService {
public:
    using Arrived = std::function<void(int group)>;

    static constexpr int kGroupCount = 3;
    static constexpr float kDefaultDelaySeconds = 0.3f;  // unscaled
    static constexpr const char* kFileName = "testgroup.json";

    // An empty folder keeps the group in memory only.
    void SetDataFolder(std::filesystem::path folder) { folder_ = std::move(folder); }
    // Out-of-range overrides are logged and ignored.
    void SetOverride(std::optional<int> group);
    void SetDelaySeconds(float seconds) { delaySeconds_ = seconds > 0 ? seconds : 0; }

    // Settles the group now (override, else the stored one, else a fresh draw
    // from `random`), stores it, and schedules the arrival. Only the first
    // call counts.
    void Begin(Random& random, Arrived arrived);
    void Pump(float unscaledDt);

    // 0 until the group has been settled.
    int Group() const { return group_; }
    bool HasArrived() const { return arrived_; }

    static bool IsValidGroup(int group) { return group >= 1 && group <= kGroupCount; }

private:
    std::optional<int> ReadStored() const;
    void Store(int group) const;
    std::filesystem::path FilePath() const { return folder_ / kFileName; }

    std::filesystem::path folder_;
    std::optional<int> override_;
    float delaySeconds_ = kDefaultDelaySeconds;
    double waited_ = 0;
    int group_ = 0;
    bool begun_ = false;
    bool arrived_ = false;
    Arrived onArrived_;
};

}  // namespace eng
