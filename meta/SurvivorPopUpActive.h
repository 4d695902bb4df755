#pragma once
#include "meta/EventPopUp.h"

class SurvivorPopUpEnabled;

// The event intro, shown once an occurrence is open: go in now, or later.
class SurvivorPopUpActive : public EventPopUp {
public:
    SurvivorPopUpEnabled* teaser = nullptr;

    void EnableCanvas();
    void LetsGoButtonClicked();
    void LaterButtonClikced();
};
