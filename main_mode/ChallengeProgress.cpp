/*
 * Keeps the one shared signal, created on first use.
 */
#include "main_mode/ChallengeProgress.h"

eng::Signal<ChallengeType, int>& ChallengeProgress::OnReported() {
    static eng::Signal<ChallengeType, int> signal;
    return signal;
}
