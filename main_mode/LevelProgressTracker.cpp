/*
 * Keeps the results of the last ten fights in a ring and turns them into a weighted win rate.
 * AttemptMade moves the stored position on and opens that slot, and CompleteLevel marks a win in
 * the slot the position still names, so it belongs between one attempt and the next. AttemptMade
 * changes only the position setting and the arrays in memory; the arrays reach the store through
 * SaveProgress.
 */
#include "main_mode/LevelProgressTracker.h"

#include "foundation/SettingsStore.h"
#include "foundation/settings/CheckedSettings.h"
#include "foundation/settings/GameSettings.h"
#include "foundation/settings/StoreKeys.h"

namespace {
// Slot index of a ring position (1..10); -1 before the first fight or for a
// stored position outside the ring.
int SlotOf(int position) {
    return position >= 1 && position <= LevelProgressTracker::numLevelsToTrack ? position - 1 : -1;
}
}  // namespace

void LevelProgressTracker::AttemptMade() {
    // The second modulo brings a negative stored position back into 0..9. So 0 gives 1, 3 gives 4,
    // 10 wraps to 1 and -1 gives 10.
    const int position = (CheckedSettings::ProgressPosition() % numLevelsToTrack + numLevelsToTrack) %
                             numLevelsToTrack + 1;
    GameSettings::CurrentProgressLevel.Set(position);
    attempts[position - 1] = 1;
    // The slot may still hold the win of ten fights ago, which would otherwise count for this
    // fight.
    wins[position - 1] = 0;
}

void LevelProgressTracker::CompleteLevel() {
    const int slot = SlotOf(CheckedSettings::ProgressPosition());
    if (slot >= 0) wins[slot] = 1;
    SaveProgress();
}

float LevelProgressTracker::GetWinRate() const {
    return WinRate(attempts, wins, CheckedSettings::ProgressPosition());
}

float LevelProgressTracker::WinRate(const Ring& attempts, const Ring& wins, int position) {
    int filled = 0;
    for (int a : attempts) filled += a != 0 ? 1 : 0;
    if (filled == 0) return 1.0f;
    // With a full ring at position 4 the current slot is 3, so reading starts at slot 4 with
    // weight 1 and ends at slot 3 with weight 100.
    const int current = SlotOf(position);
    // A full ring is read oldest first, from the slot after the current one.
    const int start = filled == numLevelsToTrack && current >= 0 ? (current + 1) % numLevelsToTrack : 0;
    double won = 0, tried = 0;
    for (int k = 1; k <= numLevelsToTrack; ++k) {
        const int slot = (start + k - 1) % numLevelsToTrack;
        const double weight = static_cast<double>(k) * k;
        // A win counts only where an attempt stands, so the rate never exceeds 1.
        won += weight * (wins[slot] != 0 && attempts[slot] != 0 ? 1 : 0);
        tried += weight * (attempts[slot] != 0 ? 1 : 0);
    }
    // At least one slot is filled here, so the divisor is 1 or more. Three attempts with wins in
    // slots 0 and 2 give (1 + 9) / (1 + 4 + 9), about 0.71.
    return static_cast<float>(won / tried);
}

void LevelProgressTracker::SaveProgress() const {
    eng::KeyValueStore& store = SettingsStore::Get();
    for (int i = 0; i < numLevelsToTrack; ++i) {
        store.SetInt(StoreKeys::LevelAttempts(i), attempts[i]);
        store.SetInt(StoreKeys::LevelWins(i), wins[i]);
    }
    store.Save();
}

void LevelProgressTracker::LoadProgress() {
    const eng::KeyValueStore& store = SettingsStore::Get();
    for (int i = 0; i < numLevelsToTrack; ++i) {
        attempts[i] = store.GetInt(StoreKeys::LevelAttempts(i), 0) != 0 ? 1 : 0;
        wins[i] = store.GetInt(StoreKeys::LevelWins(i), 0) != 0 ? 1 : 0;
    }
}

void LevelProgressTracker::ResetProgress() {
    attempts.fill(0);
    wins.fill(0);
    eng::KeyValueStore& store = SettingsStore::Get();
    for (int i = 0; i < numLevelsToTrack; ++i) {
        store.DeleteKey(StoreKeys::LevelAttempts(i));
        store.DeleteKey(StoreKeys::LevelWins(i));
    }
    store.Save();
}
