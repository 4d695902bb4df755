#pragma once
#include <string>
#include <vector>

#include "foundation/CustomSingleton.h"
#include "main_mode/ChallengeType.h"
#include "meta/ChallengeInfo.h"

class ChallengeItem;
class ChallengePanel;
namespace eng {
class Object;
}

// The main scene's missions: progress reports from the mode, filling the
// panel's slots, claiming, skipping for a rewarded video, the play-time
// count and the marker on the missions button. The list is PersistableSO's.
class NewChallengeHandler : public CustomSingleton<NewChallengeHandler> {
public:
    std::vector<ChallengeItem*> Items;  // the slots, in panel order
    ChallengePanel* challengePanel = nullptr;
    eng::Object* NotificationImg = nullptr;
    bool TimeMission = false;
    float time = 0;  // play seconds not yet reported
    std::string currentMissionDescription;

    // Adds progress once per report to the list's mission of that kind, when a
    // slot shows it; a Streak report below 1 resets the streak.
    void CheckLevelProgression(ChallengeType type, int progress);
    void LoadChallenges();
    void CompleteLevel(ChallengeItem& slot);
    void SkipCompleteLevel(ChallengeItem& slot);
    void AddMoney(int prize);
    void NotificationImageCheck();
    // The list position of the first mission described as the slot is; -1.
    static int FindMission(const Challenge& list, const std::string& description);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // Pays the slot's prize and makes its mission done; false when none matches.
    bool PayAndRaise(ChallengeItem& slot, const char* claimType);
    void RefreshSlotProgress();
    void Commit();
    int reportHandle_ = 0;
    std::vector<size_t> isPlaying, CanPlay, Played_CanPlay;
};
