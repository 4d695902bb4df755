#pragma once

// What a save of the run status records.
enum class RunSaveStates { waveEnd = 0, runEndSuccess = 1, runEndFail = 2 };
