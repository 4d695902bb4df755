#include "meta/NewChallengeHandler.h"

#include "main_mode/ChallengeProgress.h"

void NewChallengeHandler::CheckLevelProgression(ChallengeType, int) {}

void NewChallengeHandler::Awake() {
    reportHandle_ = ChallengeProgress::OnReported().Add([this](ChallengeType type, int progress) {
        CheckLevelProgression(type, progress);
    });
}

void NewChallengeHandler::OnDestroy() { ChallengeProgress::OnReported().Remove(reportHandle_); }
