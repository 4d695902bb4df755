#pragma once
#include <string>

#include "meta/ChallengeInfo.h"

// The mission list as the mission file's JSON text: {"Challenges": [...]},
// one object per mission keyed by the ChallengeInfo field names (kinds as
// integers, flags as true/false).
class ChallengeFile {
public:
    static std::string ToJson(const Challenge& list);
    // Lays the file's JSON over `list` (the authored list): a missing field
    // keeps its authored value. Refused, with `error` set and `list` left as
    // it was: text that is not JSON, a field of the wrong type, a list of
    // another length, a kind out of range or appearing twice. Accepted but
    // clamped with one log line each: a target below its kind's start, a
    // negative progress or prize.
    static bool LayOver(const std::string& text, Challenge& list, std::string& error);
};
