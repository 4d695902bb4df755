/*
 * Opens the closed-event notice with a countdown to the start.
 */
#include "meta/SurvivorPopUpDisabled.h"

void SurvivorPopUpDisabled::EnableCanvas() {
    Show();
    SetUpTimer("Event Starts in ", "");
}
