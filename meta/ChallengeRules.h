#pragma once
#include <string>

#include "meta/ChallengeInfo.h"

// The arithmetic of missions: the prize a slot pays, raising a completed
// mission, and the texts.
class ChallengeRules {
public:
    static constexpr const char* kFirstMission = "Merge Spinners Once";
    // The first target of a kind: the mission index counts from it.
    static int StartTarget(ChallengeType type);
    // How often a mission of this target has been completed; never negative.
    static int MissionIndex(ChallengeType type, int quantity);
    // The prize of a mission at list position `position` for the level
    // index, where `indexQuantity` is the target of the list's first
    // mission of the same kind.
    static int SlotPrize(const std::string& description, ChallengeType type, int levelIndex, int position,
                         int indexQuantity);
    // A completed mission's next turn: target and prize grow, progress 0.
    static void Raise(ChallengeInfo& mission);
    static std::string Describe(ChallengeType type, int quantity);
    // Earn and Spend count coins and show in the coin scale.
    static bool CountsCoins(ChallengeType type);
    // Adds without leaving the int range.
    static int SaturatingAdd(int a, int b);
    static bool SameDescription(const std::string& a, const std::string& b);
    static std::string Upper(std::string text);
};
