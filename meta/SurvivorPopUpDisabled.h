#pragma once
#include "meta/EventPopUp.h"

// The event is not open (locked or between occurrences): when it opens.
class SurvivorPopUpDisabled : public EventPopUp {
public:
    void EnableCanvas();
    void OkayButtonClicked() { DisableCanvas(); }
};
