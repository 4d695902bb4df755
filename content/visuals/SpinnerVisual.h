#pragma once
#include "platform/core/Math.h"
#include "platform/render/Visual.h"

struct SpinnerTemplate;
namespace eng {
class Object;
}

// A battle top seen from above: drop shadow, blades, ring, hub and the level
// number. The blade count, palette and size come from the template; the top
// spins continuously and squashes briefly when picked up.
class SpinnerVisual : public eng::Visual {
public:
    float radius = 0.45f;  // world units at scale 1
    int blades = 3;
    int levelNumber = 1;
    eng::Color primary = eng::Color::Rgb(0x3fa9f5);
    eng::Color secondary = eng::Color::Rgb(0xffffff);
    bool hostile = false;       // enemies: spikes on the ring and a red number badge
    float spinDegreesPerSecond = 540;
    bool showLevel = true;
    // While the flag it points at is set (a frozen fighter) the top stands still.
    const bool* paused = nullptr;
    // The model node: its local height lifts the top (celebration bounces).
    const eng::Object* model = nullptr;

    void ApplyTemplate(const SpinnerTemplate& t, bool enemy);
    // A short squash-and-stretch pulse (pick-up).
    void Squash() { squashTime_ = kSquashSeconds; }
    // While dragged the top draws above the board with a wider shadow.
    void SetLifted(bool lifted) {
        lifted_ = lifted;
        order = lifted ? Effect : Body;
    }
    bool lifted() const { return lifted_; }
    float angle() const { return angle_; }

    void Update() override;
    void Draw(const eng::WorldPainter& wp) override;

private:
    static constexpr float kSquashSeconds = 0.22f;
    void DrawBlades(const eng::WorldPainter& wp, eng::Vec3 c, float r) const;
    void DrawBody(const eng::WorldPainter& wp, eng::Vec3 c, float r) const;
    void DrawLevel(const eng::WorldPainter& wp, eng::Vec3 c, float r) const;
    float angle_ = 0;
    float squashTime_ = 0;
    bool lifted_ = false;
};
