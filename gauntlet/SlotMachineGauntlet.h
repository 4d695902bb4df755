#pragma once
#include <string>
#include <vector>

#include "foundation/CustomSingleton.h"
#include "platform/core/Routine.h"

namespace eng {
class UiButton;
}
class SlotPartGauntlet;
class LevelUpScreen;

// The level-up screen's reveal: three reels spin and land one after another
// on the three choosable cards; then the cards (and, after an earlier
// attempt, the re-roll button) come alive.
class SlotMachineGauntlet : public CustomSingleton<SlotMachineGauntlet> {
public:
    // option1: the next choice is followed by the free offer; option0: the
    // next choice closes the screen.
    enum class SlotMachineTypes { option0 = 0, option1 = 1, option2 = 2 };
    static constexpr float kSpinSecondsMin = 2, kSpinSecondsMax = 3, kStartDelayMax = 0.4f;
    static constexpr float kRevealSeconds = 3.4f;  // from the spin's start to live cards
    static constexpr float kReelSteps = 9;

    // The value at scene load: the run-start choice closes the screen.
    SlotMachineTypes slotMachineType = SlotMachineTypes::option0;
    eng::UiButton* reRollButton = nullptr;
    std::vector<SlotPartGauntlet*> parts;
    LevelUpScreen* canvas = nullptr;
    float length = 267.77777f;
    bool shuffleFinished = false;
    bool reRolled = false;  // one successful re-roll per visit to the scene

    void StartTheSuffle(float waitTime);
    eng::Routine ShuffleRoutine(float waitTime);
    void ResetSlotMachine();
    void ReRoll();
    // The choosable cards' displayed names, in card order.
    std::vector<std::string> GetPowerUpNames() const;
    bool Spinning() const;

private:
    void FinishShuffle();
    uint64_t shuffles_ = 0;  // a reset or a new shuffle ends the one before
};
