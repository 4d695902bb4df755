#pragma once
#include "foundation/CustomSingleton.h"
#include "platform/core/Routine.h"

namespace eng {
class UiImage;
class UiText;
class Object;
}  // namespace eng

// The run's experience bar: the fill is the progress toward the next level,
// the text the level. After a won wave it fills as the experience particles
// arrive, and every time it fills up the level-up screen opens; it hands the
// wave back to the run flow when done.
class XPBar : public CustomSingleton<XPBar> {
public:
    static constexpr float kFirstPassSpeed = 1.5f;  // fill per second
    static constexpr float kNextPassSpeed = 1.0f;
    static constexpr float kNear = 0.1f;
    // The bar fills once every particle arrived, or after this long with any
    // still on the way (a lone particle must not hold the screen).
    static constexpr float kParticleTimeout = 1.5f;
    static constexpr float kLevelTextDelay = 0.25f;

    eng::UiText* levelText = nullptr;
    eng::UiImage* fillImage = nullptr;
    eng::Object* parentTransform = nullptr;
    eng::Object* glitter = nullptr;
    float targetFill = 0;
    int totalXPShardsCount = 0;
    int shownLevel = 1;
    bool animating = false;

    void EnableXPBar();
    void DisableXPBar();
    void SetGlitterEffect(bool on);
    // One experience particle reached the bar.
    void TargetFillStep();
    // Starts the fill after a won wave, `particles` on their way.
    void StartFill(int particles);
    eng::Routine UpdateTargetFill(int recursiveIndex);
    float Fill() const;

    void Start() override;
    void Update() override;
    void LateUpdate() override;

private:
    void SetFill(float f);
    void LevelTextAnimation();
    int expected_ = 0, arrived_ = 0;
};
