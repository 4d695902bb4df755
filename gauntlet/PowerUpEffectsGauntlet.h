#pragma once
#include <vector>

#include "content/PowerUpCatalog.h"
#include "foundation/CustomSingleton.h"

class CharacterBaseGauntlet;
namespace eng {
class Object;
}

// Shows every power-up that fires in the fight: a short mark of its kind
// where the fighter stands, with the power-up's glyph, and its sound.
// Always-on ones (sharp corners, strong build) fire on every hit or spinner
// and show nothing, so the fight stays readable.
class PowerUpEffectsGauntlet : public CustomSingleton<PowerUpEffectsGauntlet> {
public:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    void Show(PowerUpTypes type, const CharacterBaseGauntlet& on);
    int Shown() const { return shown_; }

private:
    struct Mark {
        eng::Object* object;
        double until;
    };
    std::vector<Mark> marks_;
    int shown_ = 0;
};
