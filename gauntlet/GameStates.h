/*
 * Names the phases a wave passes through and gives each as text, with beforeMerge for a value
 * outside the enum.
 */
#pragma once

// The state of the current wave.
enum class GameStates { beforeMerge = 0, merge = 1, fight = 2, afterFight = 3 };

inline const char* GameStateName(GameStates s) {
    switch (s) {
    case GameStates::beforeMerge: return "beforeMerge";
    case GameStates::merge: return "merge";
    case GameStates::fight: return "fight";
    case GameStates::afterFight: return "afterFight";
    }
    return "beforeMerge";
}
