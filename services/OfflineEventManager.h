#pragma once
#include <chrono>
#include <string>

#include <nlohmann/json.hpp>

#include "foundation/Extension.h"

// The gauntlet's recurring event, computed on the device from stored times:
// a lead time before the first occurrence (counted from the first time the
// schedule is consulted), then occurrences that are open for `duration` and
// closed for `cooldown`. The three spans and the enemy modifier are stored
// per test group under the remote-configuration keys, checked where they are
// read; anything unusable gives the default with one log line.
class OfflineEventManager {
public:
    using TimeSpan = Extension::TimeSpan;
    struct EventRemaningTime {
        TimeSpan remainingTime{0};
        bool duringEvent = false;
    };

    static constexpr TimeSpan eventDurationDefault = std::chrono::hours(24);
    static constexpr TimeSpan eventFirstTimeDelayDefault = std::chrono::hours(6);
    static constexpr TimeSpan eventIntervalTimeDefault = std::chrono::hours(14);
    static constexpr float enemySpawnLogicModifierDefault = 2.25f;
    // Longest span accepted from the store or the remote service.
    static constexpr TimeSpan kMaxSpan = std::chrono::hours(24 * 365);
    static constexpr float kModifierMin = 0.1f, kModifierMax = 10.0f;
    static constexpr const char* installDateTimeKey = "InstallDateTime";
    // Device time at which the current occurrence began, kept while a clock
    // set back has moved the anchor; see GetRemainingTime.
    static constexpr const char* anchorGuardKey = "InstallDateTimeGuard";

    // Short spans for trying the event by hand: 1 min lead, 1 min closed, 5 min open.
    static inline bool testMode = false;

    // Consults the schedule: stores the anchor on first use, begins a new
    // occurrence when the cycle has run out.
    static EventRemaningTime GetRemainingTime();
    // The same answer without writing anything (for reports).
    // `begins` tells whether a consult now would begin a new occurrence.
    static EventRemaningTime Peek(bool* begins = nullptr);

    static TimeSpan GetFirstTimeDelay();
    static TimeSpan GetIntervalTime();
    static TimeSpan GetDuration();
    // The cooldown once the feature was unlocked, else the first delay.
    static TimeSpan GetDelay();
    static float GetEnemySpawnLogicModifier();

    // 1, 2 or 3: the key suffix of the player's test group (3 for any group
    // other than 1 and 2).
    static int TestGroupKeyIndex();
    // "d:hh:mm:ss", the form the stored and remote spans use.
    static std::string FourPartText(TimeSpan span);
    // A span given as text: the four-part form within (0, kMaxSpan], or the
    // fallback with a log line naming `key`.
    static TimeSpan CheckedSpan(const std::string& key, const std::string& text, TimeSpan fallback);
    static bool ModifierInRange(float value);

    // The driver state's `event`: open, iteration, secondsToChange, as a
    // consult now would answer (nothing is written).
    static nlohmann::json StateJson();

private:
    static EventRemaningTime Compute(bool write, bool* begins = nullptr);
    static TimeSpan StoredSpan(const std::string& key, TimeSpan fallback, bool write);
    static TimeSpan Lead(bool write);
    static TimeSpan Cooldown(bool write);
    static TimeSpan Open(bool write);
};
