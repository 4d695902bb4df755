/*
 * Works out from the stored times and the device clock whether the gauntlet event is open and how
 * long until that changes. Lengths come from the store per test group, are range-checked and fall
 * back to defaults. GetRemainingTime and Peek share one calculation, Compute: the first stores
 * what it finds and may begin a new occurrence, while the second leaves the store untouched. A
 * caller that only wants to look must therefore use Peek.
 */
#include "services/OfflineEventManager.h"

#include <cmath>
#include <sstream>

#include "content/GauntletCatalog.h"
#include "foundation/GameServices.h"
#include "foundation/SettingsStore.h"
#include "foundation/settings/GameSettingsGauntlet.h"
#include "foundation/settings/StoreKeys.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "services/VandrelSDK.h"

using GS = GameSettingsGauntlet;
using namespace std::chrono;

namespace {

eng::KeyValueStore& Store() { return SettingsStore::Get(); }
double Seconds(OfflineEventManager::TimeSpan s) { return duration<double>(s).count(); }
OfflineEventManager::TimeSpan Span(double seconds) {
    return duration_cast<OfflineEventManager::TimeSpan>(duration<double>(seconds));
}
std::string Iso(double epoch) { return eng::DateTime::FromEpochSeconds(epoch).ToIso(); }

// The stored time under `key` in epoch seconds; false when it does not parse.
bool ReadTime(const std::string& key, double& out) {
    eng::DateTime t;
    if (!eng::DateTime::ParseIso(Store().GetString(key), t)) return false;
    out = t.ToEpochSeconds();
    return true;
}

// The device clock in whole seconds, as the stored form keeps it.
double Now() { return std::floor(GameServices::device().NowUtc().ToEpochSeconds()); }

}  // namespace

int OfflineEventManager::TestGroupKeyIndex() {
    // Groups 1 and 2 have keys of their own; any other index, such as 0 or 7, shares key 3.
    const int group = VandrelSDK::ActiveTestGroupIndex();
    return group == 1 || group == 2 ? group : 3;
}

std::string OfflineEventManager::FourPartText(TimeSpan span) {
    // The sign is taken off first so that the remainders stay positive. 93784 seconds gives 1 day,
    // 2 hours, 3 minutes and 4 seconds: "1:02:03:04".
    const long long total = duration_cast<seconds>(span).count();
    const long long magnitude = total < 0 ? -total : total;
    auto two = [](long long n) { return (n < 10 ? "0" : "") + std::to_string(n); };
    return std::string(total < 0 ? "-" : "") + std::to_string(magnitude / 86400) + ":" + two(magnitude / 3600 % 24) +
           ":" + two(magnitude / 60 % 60) + ":" + two(magnitude % 60);
}

OfflineEventManager::TimeSpan OfflineEventManager::CheckedSpan(const std::string& key, const std::string& text,
                                                               TimeSpan fallback) {
    // The smallest possible span serves as the marker for text that does not parse; the range
    // check below would refuse it anyway, but with a different warning.
    const TimeSpan span = Extension::ConvertStringToTimeSpan(text, TimeSpan::min());
    if (span == TimeSpan::min()) {
        eng::Log::Warning("Schedule value " + key + " = '" + text + "' is not dd:hh:mm:ss; using " + FourPartText(fallback));
        return fallback;
    }
    // Zero is refused and the maximum itself accepted. With a cooldown and a duration of zero, a
    // cycle would end the moment it began.
    if (span <= TimeSpan::zero() || span > kMaxSpan) {
        eng::Log::Warning("Schedule value " + key + " = '" + text + "' out of range (0:00:00:01 to " +
                          FourPartText(kMaxSpan) + "); using " + FourPartText(fallback));
        return fallback;
    }
    return span;
}

bool OfflineEventManager::ModifierInRange(float value) {
    // Both bounds are inclusive; NaN and infinities are refused.
    return std::isfinite(value) && value >= kModifierMin && value <= kModifierMax;
}

OfflineEventManager::TimeSpan OfflineEventManager::StoredSpan(const std::string& key, TimeSpan fallback, bool write) {
    // A missing key is filled with the default, and from then on the stored text wins even if the
    // default changes. Text that fails the check is not overwritten, so its warning returns on
    // each read.
    if (!Store().HasKey(key)) {
        if (write) Store().SetString(key, FourPartText(fallback));
        return fallback;
    }
    return CheckedSpan(key, Store().GetString(key), fallback);
}

OfflineEventManager::TimeSpan OfflineEventManager::Lead(bool write) {
    // Test mode returns before the store is touched, so its short lengths never replace the stored
    // ones.
    if (testMode) return minutes(1);
    return StoredSpan(StoreKeys::RemoteLeadTime(TestGroupKeyIndex()), eventFirstTimeDelayDefault, write);
}

OfflineEventManager::TimeSpan OfflineEventManager::Cooldown(bool write) {
    if (testMode) return minutes(1);
    return StoredSpan(StoreKeys::RemoteCoolDown(TestGroupKeyIndex()), eventIntervalTimeDefault, write);
}

OfflineEventManager::TimeSpan OfflineEventManager::Open(bool write) {
    if (testMode) return minutes(5);
    return StoredSpan(StoreKeys::RemoteDuration(TestGroupKeyIndex()), eventDurationDefault, write);
}

OfflineEventManager::TimeSpan OfflineEventManager::GetFirstTimeDelay() { return Lead(true); }
OfflineEventManager::TimeSpan OfflineEventManager::GetIntervalTime() { return Cooldown(true); }
OfflineEventManager::TimeSpan OfflineEventManager::GetDuration() { return Open(true); }

OfflineEventManager::TimeSpan OfflineEventManager::GetDelay() {
    // Compute does not go through this choice: it also counts an iteration of 1 or more as past
    // the lead time.
    return GS::GauntletFeatureUnlocked.Get() == 1 ? GetIntervalTime() : GetFirstTimeDelay();
}

float OfflineEventManager::GetEnemySpawnLogicModifier() {
    // The authored default: the team tunes the gauntlet's difficulty there.
    const float fallback = GauntletCatalog::Shipped().enemySpawnLogicModifier;
    if (testMode) return fallback;
    const std::string key = StoreKeys::RemoteEnemyModifier(TestGroupKeyIndex());
    if (!Store().HasKey(key)) {
        Store().SetFloat(key, fallback);
        return fallback;
    }
    const float value = Store().GetFloat(key, fallback);
    // As with the spans, a value out of range stays in the store and is only replaced in the
    // answer.
    if (ModifierInRange(value)) return value;
    std::ostringstream line;
    line << "Stored value out of range: " << key << " = " << value << " (valid " << kModifierMin << " to "
         << kModifierMax << "); using " << fallback;
    eng::Log::Warning(line.str());
    return fallback;
}

OfflineEventManager::EventRemaningTime OfflineEventManager::GetRemainingTime() { return Compute(true); }

OfflineEventManager::EventRemaningTime OfflineEventManager::Peek(bool* begins) { return Compute(false, begins); }

// The anchor is the start of the current cycle. A clock set back puts it in
// the future: the cycle is re-anchored at now, and its original start is
// kept as a guard, so that when the clock comes back the same occurrence
// goes on instead of a second one beginning (which would wipe a live run).
OfflineEventManager::EventRemaningTime OfflineEventManager::Compute(bool write, bool* begins) {
    const std::string anchorKey = installDateTimeKey;
    const double now = Now();
    // With no stored anchor the cycle starts now; Peek then leaves the key missing, so the
    // countdown starts for good only with the first writing call.
    double anchor = now;
    if (!Store().HasKey(anchorKey)) {
        if (write) Store().SetString(anchorKey, Iso(now));
    } else if (!ReadTime(anchorKey, anchor)) {
        if (write) eng::Log::Warning("Stored " + anchorKey + " '" + Store().GetString(anchorKey) + "' does not parse; a new occurrence begins");
        anchor = -1e18;  // the earliest date: the cycle has run out
    }
    double guard = 0;
    const bool hasGuard = ReadTime(anchorGuardKey, guard);
    if (anchor > now) {
        if (write) {
            eng::Log::Warning("Event anchor " + Iso(anchor) + " lies ahead of the clock " + Iso(now) + "; re-anchored");
            // Only the first set-back writes the guard. If the clock goes from 10 to 7 and then to
            // 5, the guard stays at 10, the real start, and is not replaced by the 7.
            if (!hasGuard) Store().SetString(anchorGuardKey, Iso(anchor));
            Store().SetString(anchorKey, Iso(now));
        }
        anchor = now;
    } else if (hasGuard && guard <= now) {
        // The clock has passed the original start again, so the anchor returns to it: with anchor
        // 7 and guard 10, the cycle counts from 10 once the clock reads 10.
        if (guard > anchor) {
            anchor = guard;
            if (write) Store().SetString(anchorKey, Iso(anchor));
        }
        if (write) Store().DeleteKey(anchorGuardKey);
    }
    // The lead time comes once, before the first occurrence; from then on
    // the cycle is open-then-closed whether or not the player has unlocked
    // the entry yet (else a player below the unlock level would see a new
    // occurrence begin every lead time, reported closed).
    const bool cycling = GS::GauntletFeatureUnlocked.Get() == 1 || GS::GauntletIteration.Get() >= 1;
    const double cooldown = Seconds(Cooldown(write));
    const double duration = Seconds(Open(write));
    // A cycle runs open first, then closed, so its end lies a full duration plus cooldown after
    // the anchor.
    double end = anchor + (cycling ? cooldown + duration : Seconds(Lead(write)));
    // Must be read before `end` is moved below, after which it would always be false.
    if (begins) *begins = end <= now;
    if (end <= now) {
        if (write) {
            // However long the game was away, the iteration rises by one only: the new cycle
            // starts at now, not at the end of the old one, so missed occurrences are not counted.
            GS::GauntletIteration.Set(GS::GauntletIteration.Get() + 1);
            GS::GauntletForcedEnter.Set(0);
            Store().SetString(anchorKey, Iso(now));
            Store().DeleteKey(anchorGuardKey);
        }
        // Done for Peek too, so it gives the same answer as the writing call without storing
        // anything.
        end = now + cooldown + duration;
    }
    const double remaining = end - now;
    // The cooldown is the tail of the cycle. With 3 days open and 2 closed, day 1 leaves 4 days,
    // so the event is open for 2 more; day 4 leaves 1, so it is closed for that day. Exactly 2
    // days left already counts as closed.
    const EventRemaningTime answer = remaining <= cooldown ? EventRemaningTime{Span(remaining), false}
                                                           : EventRemaningTime{Span(remaining - cooldown), true};
    if (write)
        eng::Log::Debug("Next Event Time is: iterationNumber " + std::to_string(GS::GauntletIteration.Get()) +
                        ", Install Time " + Iso(anchor) + ", Next Event Time " + Iso(end) + ", Remaining Time " +
                        FourPartText(Span(remaining)) + ", IntervalTime " + FourPartText(Span(cooldown)));
    return answer;
}

nlohmann::json OfflineEventManager::StateJson() {
    // Peek does not store the new iteration, so one is added here when an occurrence is due: a
    // stored 3 is shown as 4, matching the open state next to it.
    bool begins = false;
    const EventRemaningTime t = Peek(&begins);
    return nlohmann::json{{"open", t.duringEvent},
                          {"iteration", GS::GauntletIteration.Get() + (begins ? 1 : 0)},
                          {"secondsToChange", duration_cast<seconds>(t.remainingTime).count()}};
}
