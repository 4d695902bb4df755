#pragma once
#include "main_mode/SpinnerBase.h"

// A spinner of the level's enemy side.
class EnemySpinner : public SpinnerBase {};
