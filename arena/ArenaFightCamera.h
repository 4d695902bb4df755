#pragma once
#include <vector>

#include "content/BoardLayout.h"
#include "platform/core/Component.h"
#include "platform/render/CameraFraming.h"

// The fight's camera of both modes: it frames the whole arena, rim
// included, in the portrait view below the fight bar, then follows the
// living fighters, closing in while they bunch up (at most `maxZoom`) so
// every fighter stays on screen and its number reads. The last knock-out
// gets a short slow motion and a shake. A mode says where its fighters are
// and whether its fight runs.
class ArenaFightCamera : public eng::Component {
public:
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

    // The whole-arena pose (the widest the fight camera goes).
    const eng::CameraPose& ArenaPose() const { return arenaPose_; }
    // Points the follow keeps in view: round every living fighter.
    std::vector<eng::Vec3> ActionPoints() const;
    bool InSlowMotion() const { return slowMotionLeft_ > 0; }

protected:
    // A living fighter: where it stands and how far beyond a plain fighter's
    // margin it reaches (a boss's size or arms), world units.
    struct Subject {
        eng::Vec3 at;
        float reach = 0;
    };
    virtual void Subjects(std::vector<Subject>& out) const = 0;
    // The fight has started and not ended.
    virtual bool FightRunning() const = 0;
    virtual bool FightEnded() const = 0;

private:
    void Follow(float dt);
    void ActionPoints(std::vector<eng::Vec3>& points, std::vector<Subject>& subjects) const;
    eng::CameraPose WithinTheArenaView(eng::CameraPose aim, const eng::FixedViewProjection& points) const;
    void OnLastKnockOut();
    void EndSlowMotion();

    FightCameraFeel feel_;
    eng::CameraFraming framing_;
    eng::CameraPose arenaPose_;
    eng::CameraPose aim_;
    std::vector<eng::Vec3> rim_;  // round the rim's outer glow, on the floor
    // Both made along the fight view's direction in Start; the points' one
    // is refilled every frame of the follow, with the buffers below.
    eng::FixedViewProjection rimProjection_{{0, 1, 0}};
    eng::FixedViewProjection pointsProjection_{{0, 1, 0}};
    std::vector<eng::Vec3> points_;
    std::vector<Subject> subjects_;
    bool following_ = false;
    bool knockOutSeen_ = false;
    float slowMotionLeft_ = 0;
};
