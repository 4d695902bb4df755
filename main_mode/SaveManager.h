#pragma once
#include "foundation/CustomSingleton.h"

// Writes the board save (the "<category>_Spinner" counts and "<category>_<n>"
// entries of the stored settings). Survives scene loads.
class SaveManager : public CustomSingleton<SaveManager> {
public:
    void SavePlayerSpinners();
};
