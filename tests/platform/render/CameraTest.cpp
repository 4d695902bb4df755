/*
 * Checks the camera's projection to the screen and back, its orientation, the meeting of rays with
 * level planes, and the blending of poses. Most camera tests share one steep arena view, whose
 * direction works out to (0, -0.8, 0.6). The last two tests cover the easing between two poses and
 * the rig that plays such a blend over time.
 */
#include <gtest/gtest.h>

#include "platform/render/Camera.h"
#include "platform/render/CameraRig.h"

namespace eng {
namespace {

// The game's kind of view: above and in front of the arena, looking down steeply.
CameraPose ArenaPose() { return {{0.0f, 14.0f, -9.0f}, {0.0f, 0.0f, 1.5f}, 50.0f}; }

void ExpectNear(Vec3 a, Vec3 b, float tolerance) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST(CameraTest, GroundPointSurvivesWorldToScreenToRay) {
    Camera camera(ArenaPose());
    const Vec3 points[] = {{0, 0, 0}, {2.5f, 0, 3}, {-3, 0, -1}, {1, 0, 6}, {-4, 0, 7}};
    for (Vec3 p : points) {
        ScreenPoint s = camera.WorldToScreen(p);
        ASSERT_FALSE(s.behind);
        // A pixel gives back just a ray, so the depth is recovered by meeting the plane at height
        // 0, on which all the test points lie.
        std::optional<Vec3> hit = RayPlaneY(camera.ScreenPointToRay(s.position), 0.0f);
        ASSERT_TRUE(hit.has_value());
        ExpectNear(*hit, p, 1e-3f);
    }
}

TEST(CameraTest, ScreenOrientationFollowsTheWorldConvention) {
    Camera camera(ArenaPose());
    const Vec2 origin = camera.WorldToScreen({0, 0, 0}).position;
    EXPECT_GT(camera.WorldToScreen({1, 0, 0}).position.x, origin.x);  // +x is screen-right
    EXPECT_LT(camera.WorldToScreen({0, 0, 2}).position.y, origin.y);  // farther into the arena is higher up
    EXPECT_LT(camera.WorldToScreen({0, 1, 0}).position.y, origin.y);  // up is up
    // A far object looks smaller than a near one.
    float nearDepth = camera.WorldToScreen({0, 0, -3}).depth, farDepth = camera.WorldToScreen({0, 0, 6}).depth;
    // Along the view direction the two points are 14.8 and 20.2 units from the eye.
    EXPECT_GT(camera.PixelsPerUnitAt(nearDepth), camera.PixelsPerUnitAt(farDepth));
    // Seen from the eye this point is at (0, 6, -11), which is 11.4 units against the view
    // direction.
    EXPECT_TRUE(camera.WorldToScreen({0, 20, -20}).behind);
}

TEST(CameraTest, CentreRayLooksAlongTheViewDirection) {
    Camera camera(ArenaPose());
    // The viewport is set explicitly so that its centre is known to be (270, 480).
    camera.SetViewport({0, 0, 540, 960});
    Ray ray = camera.ScreenPointToRay({270, 480});
    ExpectNear(ray.origin, ArenaPose().position, 1e-6f);
    ExpectNear(ray.direction, (ArenaPose().target - ArenaPose().position).Normalized(), 1e-5f);
    // The target itself projects to the centre.
    Vec2 centre = camera.WorldToScreen(ArenaPose().target).position;
    EXPECT_NEAR(centre.x, 270.0f, 1e-3f);
    EXPECT_NEAR(centre.y, 480.0f, 1e-3f);
}

TEST(CameraTest, YawPitchPointsTheCamera) {
    Camera camera;
    camera.SetPosition({0, 10, 0});
    // Positive pitch turns the view downwards, so 90 degrees looks straight down; below, a yaw of
    // 90 turns it to +x.
    camera.SetYawPitch(0.0f, 90.0f);
    EXPECT_NEAR(camera.Forward().y, -1.0f, 1e-4f);
    camera.SetYawPitch(90.0f, 0.0f);
    ExpectNear(camera.Forward(), {1, 0, 0}, 1e-5f);
}

TEST(CameraTest, RayPlaneMissesParallelAndReceding) {
    EXPECT_FALSE(RayPlaneY({{0, 5, 0}, {1, 0, 0}}, 0.0f).has_value());
    // The ray points away from the plane, which would be met only at a negative distance.
    EXPECT_FALSE(RayPlaneY({{0, 5, 0}, {0, 1, 0}}, 0.0f).has_value());
    // The direction need not be of unit length: four steps of (0, -1, 1) go from height 5 to
    // height 1 and reach z 4.
    ExpectNear(*RayPlaneY({{0, 5, 0}, {0, -1, 1}}, 1.0f), {0, 1, 4}, 1e-6f);
}

TEST(CameraPoseTest, BlendEasesBetweenEndpoints) {
    const CameraPose a{{0, 10, -10}, {0, 0, 0}, 40.0f};
    const CameraPose b{{4, 20, -6}, {2, 0, 4}, 60.0f};
    EXPECT_EQ(CameraPose::Blend(a, b, 0.0f), a);
    EXPECT_EQ(CameraPose::Blend(a, b, 1.0f), b);
    // Times outside 0 to 1 are clamped, so the blend never overshoots either pose.
    EXPECT_EQ(CameraPose::Blend(a, b, -2.0f), a);
    EXPECT_EQ(CameraPose::Blend(a, b, 3.0f), b);
    EXPECT_NEAR(CameraPose::Blend(a, b, 0.5f).fovDegrees, 50.0f, 1e-4f);
    // Smoothstep: slow out of the start, so a quarter of the time covers less than a quarter.
    EXPECT_LT(CameraPose::Blend(a, b, 0.25f).fovDegrees, 45.0f);
    // Smoothstep at 0.25 is 0.15625, which gives 43.125 degrees where a straight blend would give
    // 45.
    EXPECT_GT(CameraPose::Blend(a, b, 0.25f).fovDegrees, 40.0f);
}

TEST(CameraRigTest, SwitchBlendsOverTimeAndCutsAtZero) {
    const CameraPose a{{0, 10, -10}, {0, 0, 0}, 40.0f};
    const CameraPose b{{4, 20, -6}, {2, 0, 4}, 60.0f};
    CameraRig rig(a);
    rig.SwitchTo(b, 1.0f);
    rig.Update(0.5f);
    EXPECT_TRUE(rig.IsBlending());
    EXPECT_EQ(rig.Current(), CameraPose::Blend(a, b, 0.5f));
    // The updates add up to 1.1 seconds, past the blend's length, and the rig must rest exactly on
    // b.
    rig.Update(0.6f);
    EXPECT_FALSE(rig.IsBlending());
    EXPECT_EQ(rig.Current(), b);
    rig.SwitchTo(a, 0.0f);
    // A switch of zero length takes effect at once, without an Update.
    EXPECT_EQ(rig.Current(), a);
}

}  // namespace
}  // namespace eng
