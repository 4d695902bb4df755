#pragma once
#include <array>
#include <filesystem>
#include <string>
#include <vector>

// One mission as authored (content/missions.json) and as stored in the
// mission file; `type` is the mission kind's stored integer (0..9).
struct AuthoredMission {
    std::string icon;  // free form: a name today, anything another build wrote
    int type = 0;
    int quantity = 1;  // the target; seconds for play time
    std::string description;
    int prize = 0;
    int progress = 0;
    bool lock = true, playing = false, played = false;
};

// The starting mission list and the number of panel slots. The list holds
// exactly one mission of each of the ten kinds, none below its kind's
// starting target: a report adds progress to one mission, and the prize
// table's mission index is never negative.
class MissionCatalog {
public:
    static constexpr int kKinds = 10;
    // The first target of each kind, by kind: the mission index counts
    // completions from these.
    static constexpr std::array<int, kKinds> kStartTarget = {3, 1, 2, 2, 1, 2, 1000, 1, 10000, 300};

    const std::vector<AuthoredMission>& missions() const { return missions_; }
    int slots() const { return slots_; }

    static bool Load(const std::filesystem::path& file, MissionCatalog& out, std::string& error);
    static const MissionCatalog& Shipped();
    // Whether a list holds each kind once; `error` names the first fault.
    static bool OnePerKind(const std::vector<AuthoredMission>& list, std::string& error);

private:
    std::vector<AuthoredMission> missions_;
    int slots_ = 3;
};
