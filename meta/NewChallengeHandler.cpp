#include "meta/NewChallengeHandler.h"

void NewChallengeHandler::CheckLevelProgression(ChallengeType, int) {}
