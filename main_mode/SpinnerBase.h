#pragma once
#include "main_mode/CharacterBase.h"

// A spinning top fighter (player or enemy), as opposed to a boss.
class SpinnerBase : public CharacterBase {};
