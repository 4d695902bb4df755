/*
 * Compares the screen bounds that a fixed-direction projection computes for a whole set of points
 * with those found by projecting each point through an ordinary camera. A projection is made for
 * one view direction, loaded with points once, and can then be asked for bounds at several targets
 * and distances. Both sides must work with the same default viewport.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "platform/core/Random.h"
#include "platform/render/Camera.h"
#include "platform/render/FixedViewProjection.h"

namespace {

using eng::Vec3;

// The bounds a camera at the same pose gives point by point.
eng::Rect CameraBounds(const eng::CameraPose& pose, const std::vector<Vec3>& points) {
    const eng::Camera camera(pose);
    // The limits start at opposite extremes so that the first point sets all four; the set must
    // therefore not be empty.
    float x0 = std::numeric_limits<float>::max(), y0 = x0, x1 = -x0, y1 = -x0;
    for (Vec3 p : points) {
        const eng::Vec2 s = camera.WorldToScreen(p).position;
        x0 = std::min(x0, s.x), y0 = std::min(y0, s.y), x1 = std::max(x1, s.x), y1 = std::max(y1, s.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

TEST(FixedViewProjection, BoundsAgreeWithTheCameraForEveryCountOfPointsAndEveryViewport) {
    const Vec3 back = Vec3{0, 15.5f, -10.4f}.Normalized();
    // A fixed seed makes the points and poses repeat from run to run.
    eng::Random random(7);
    // Counts that do and do not fill whole lanes; the second viewport is the
    // screen less a banner's strip.
    for (const eng::Rect viewport : {eng::Rect{0, 0, 540, 960}, eng::Rect{0, 0, 540, 900}}) {
        // This setting is shared by the whole process and is read by the camera in CameraBounds,
        // so it must be set before that camera is made.
        eng::Camera::SetDefaultViewport(viewport);
        for (int count : {1, 3, 4, 7, 133}) {
            std::vector<Vec3> points;
            for (int i = 0; i < count; ++i)
                points.push_back({random.Range(-6.0f, 6.0f), random.Range(0.0f, 2.0f), random.Range(-1.0f, 11.0f)});
            eng::FixedViewProjection projection(back);
            projection.Load(points);
            const Vec3 target{random.Range(-2.0f, 2.0f), 0, random.Range(3.0f, 7.0f)};
            const float distance = random.Range(8.0f, 30.0f);
            const eng::Rect fast = projection.Bounds(target, distance, 55);
            // The eye is placed distance units along back from the target, which makes both sides
            // use the same pose.
            const eng::Rect slow = CameraBounds({target + back * distance, target, 55}, points);
            SCOPED_TRACE(count);
            EXPECT_NEAR(fast.x, slow.x, 1e-2f);
            EXPECT_NEAR(fast.y, slow.y, 1e-2f);
            EXPECT_NEAR(fast.w, slow.w, 1e-2f);
            EXPECT_NEAR(fast.h, slow.h, 1e-2f);
        }
    }
    // Restores the setting for later tests. The checks above do not end the test when they fail,
    // so this line is still reached.
    eng::Camera::SetDefaultViewport({0, 0, 540, 960});
}

TEST(FixedViewProjection, APointAtOrBehindTheCameraGivesBoundsFarOffScreen) {
    const Vec3 back = Vec3{0, 1, -1}.Normalized();
    eng::FixedViewProjection projection(back);
    // The third point sits right at the eye of a camera 10 units back.
    projection.Load(std::vector<Vec3>{{0, 0, 0}, {1, 0, 1}, back * 10.0f});
    const eng::Rect b = projection.Bounds({0, 0, 0}, 10, 55);
    EXPECT_LT(b.x, -1e8f);
    EXPECT_GT(b.w, 1e9f);
    // From 20 units back the same loaded points are all in front, the third at depth 10, and the
    // bounds are ordinary again.
    EXPECT_LT(projection.Bounds({0, 0, 0}, 20, 55).w, 540.0f);
}

}  // namespace
