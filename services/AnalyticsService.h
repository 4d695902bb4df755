#pragma once

namespace eng {
class AnalyticsPublisher;
}

// Where the reporters publish. The application may bind its own publisher;
// otherwise a process-wide one writes into the game's data folder (memory
// only while no folder is bound, as in unit tests).
class AnalyticsService {
public:
    static eng::AnalyticsPublisher& publisher();
    // nullptr returns to the process-wide publisher. Not owned.
    static void Bind(eng::AnalyticsPublisher* publisher);
};
