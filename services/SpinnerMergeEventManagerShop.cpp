// The main reporter's gem shop event.
#include "foundation/settings/GameSettings.h"
#include "services/AnalyticsReporter.h"
#include "services/AnalyticsTexts.h"
#include "services/SpinnerMergeEventManager.h"

void SpinnerMergeEventManager::SpinnerShopBuySpinner(int cost) {
    // The spinner is whatever GameSettings::Spinner holds at the moment of the call, so changing
    // that setting before the report changes what is reported. Only the price is passed in.
    AnalyticsReporter::Report(AnalyticsEvent::Make("diamond_outflow", "spawn_spinner",
                                                   AnalyticsTexts::Spinner(GameSettings::Spinner.Get()),
                                                   AnalyticsTexts::MainLevel())
                                  .Value(cost));
}
