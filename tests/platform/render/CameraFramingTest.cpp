/*
 * Checks that framing a set of points gives a camera pose that shows them all inside a chosen part
 * of the screen, as close as possible but within the distance limits. The tests build rings of
 * ground points, call Frame, and judge the pose with Shows or by projecting points through a real
 * camera.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/render/Camera.h"
#include "platform/render/CameraFraming.h"

namespace {

using eng::CameraFraming;
using eng::Vec3;

std::vector<Vec3> Circle(Vec3 centre, float radius, int n) {
    std::vector<Vec3> points;
    for (int i = 0; i < n; ++i) {
        const float a = 2 * eng::kPi * static_cast<float>(i) / static_cast<float>(n);
        // The first point lies at +x and, for an even n, the one halfway round at -x, so the ends
        // projected below are true rim points.
        points.push_back(centre + Vec3{radius * std::cos(a), 0, radius * std::sin(a)});
    }
    return points;
}

CameraFraming PortraitBelowABar() {
    CameraFraming f;
    f.back = Vec3{0, 15.5f, -10.4f}.Normalized();
    f.area = {10, 175, 520, 770};
    f.minDistance = 4;
    f.maxDistance = 60;
    return f;
}

TEST(CameraFraming, AWideCircleFillsTheAreaAndStaysInsideIt) {
    const CameraFraming f = PortraitBelowABar();
    const std::vector<Vec3> rim = Circle({0, 0, 5.2f}, 6.9f, 48);
    const eng::CameraPose pose = f.Frame(rim);
    ASSERT_TRUE(f.Shows(pose, rim));
    // Tight: a little closer no longer shows it all.
    eng::CameraPose closer = pose;
    // Moves the eye 5 percent nearer along the same line of sight, so the view direction stays
    // unchanged.
    closer.position = pose.target + (pose.position - pose.target) * 0.95f;
    EXPECT_FALSE(f.Shows(closer, rim));
    // Centred on the area: the circle's left and right ends are equally far from its sides.
    const eng::Camera camera(pose);
    const float left = camera.WorldToScreen({-6.9f, 0, 5.2f}).position.x - f.area.x;
    const float right = f.area.x + f.area.w - camera.WorldToScreen({6.9f, 0, 5.2f}).position.x;
    EXPECT_NEAR(left, right, 4.0f);
}

TEST(CameraFraming, ACloseClusterIsFramedNoNearerThanTheMinimumAndAFarOneNoFartherThanTheMaximum) {
    CameraFraming f = PortraitBelowABar();
    const std::vector<Vec3> cluster = Circle({2, 0, 6}, 0.3f, 8);
    const eng::CameraPose near = f.Frame(cluster);
    EXPECT_NEAR((near.position - near.target).Length(), f.minDistance, 1e-3f);
    EXPECT_TRUE(f.Shows(near, cluster));
    // A ring of radius 40 cannot fit from 8 units away, so the limit wins and the pose does not
    // show it all.
    f.maxDistance = 8;
    const std::vector<Vec3> huge = Circle({0, 0, 0}, 40, 16);
    const eng::CameraPose far = f.Frame(huge);
    EXPECT_LE((far.position - far.target).Length(), 8.0f + 1e-3f);
    EXPECT_FALSE(f.Shows(far, huge));
    EXPECT_FLOAT_EQ(far.target.y, 0.0f);
}

}  // namespace
