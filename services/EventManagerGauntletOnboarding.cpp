// The gauntlet reporter's onboarding steps: once an install ("GauntletFTUE"
// + n) or once an event iteration ("GauntletUE" + n).
#include "foundation/SettingsStore.h"
#include "foundation/settings/StoreKeys.h"
#include "services/AnalyticsReporter.h"
#include "services/AnalyticsTexts.h"
#include "services/EventManagerGauntlet.h"

namespace {

// Steps 1 to 4 name the main level the player left for the gauntlet.
void ReportStep(int n, const std::string& element) {
    AnalyticsEvent event = AnalyticsEvent::Make("game_action", "ftue", element, std::to_string(n));
    if (n <= 4) event.Dimension(1, AnalyticsTexts::MainLevel());
    AnalyticsReporter::ReportOnce(StoreKeys::GauntletFTUEStep(n), event);
}

constexpr int kLastUEStep = 12;

}  // namespace

void EventManagerGauntlet::GauntletFTUESecondWaveLoad() { ReportStep(13, "gauntlet_second_wave_load"); }

void EventManagerGauntlet::RemoveAllUEFlags() {
    eng::KeyValueStore& store = SettingsStore::Get();
    for (int n = 0; n <= kLastUEStep; ++n) store.DeleteKey(StoreKeys::GauntletUEStep(n));
}
