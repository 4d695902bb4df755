#pragma once
#include <string>

#include "meta/EventPopUp.h"

namespace eng {
class UiText;
}

// Offers to resume the gauntlet run under way (or to discard it) when the
// player comes back to the main mode during an open occurrence.
class EventResumePopUpGauntlet : public EventPopUp {
public:
    static constexpr int kWaveCountShown = 20;
    eng::UiText* infoText = nullptr;

    // Whether a run is under way that may be resumed: past wave 1, not
    // discarded, and not ended (a run whose end was reached but whose scene
    // was left before the next load carries a pending reset in the run file).
    static bool RunToResume();
    static std::string InfoText(int runIndex, int wave);

    void EnableCanvas();
    void SetText();
    void ResumeButtonClicked();
    void DiscardButtonCLicked();
};
