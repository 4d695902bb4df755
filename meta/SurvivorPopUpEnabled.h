#pragma once
#include "meta/EventPopUp.h"

// The event teaser: when the event opens, with a way to be reminded then.
class SurvivorPopUpEnabled : public EventPopUp {
public:
    void EnableCanvas();
    void OkayButtonClicked();
    // Schedules the event's fixed-date reminder for the time the event opens.
    void NotifyMeClicked();
};
