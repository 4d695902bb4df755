#pragma once
#include <string>

#include "foundation/CustomSingleton.h"
#include "main_mode/ChallengeType.h"

namespace eng {
class Object;
class UiImage;
class UiText;
}  // namespace eng

// One mission slot of the missions panel: a copy of the mission it shows and
// its view parts.
class ChallengeItem : public eng::Component {
public:
    ChallengeType Type = ChallengeType::Merge;
    int Quantity = 0, Prize = 0, ProgressQuantity = 0;
    std::string MissionDescription;  // upper case; empty while the slot shows nothing
    bool Lock = true;
    bool CanClaim = false;

    eng::UiText* descriptionText = nullptr;
    eng::UiText* prizeText = nullptr;
    eng::UiText* progressText = nullptr;
    eng::UiImage* fillBar = nullptr;
    eng::Object* claimButton = nullptr;
    eng::Object* skipButton = nullptr;
    eng::UiImage* background = nullptr;

    bool HasMission() const { return !MissionDescription.empty(); }
    // The fill: progress over target, at most 1; 0 for a target of 0.
    static float Fill(int progress, int target);
    // Shows the copy; returns whether a play-time slot still counts.
    void UpdateChallengeInfo();
    void Update() override;  // the claim button's pulse

private:
    float pulse_ = 0;
};
