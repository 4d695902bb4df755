#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

#include "platform/core/Engine.h"

using namespace eng;

namespace {

// World poses are kept between reads; every change that moves a child must
// show at once: its own fields, a parent's (any level up), a new parent.
TEST(TransformTest, WorldPoseFollowsEveryChangeUpTheHierarchy) {
    Engine engine;
    Object& root = engine.Instantiate("root", nullptr);
    Object& mid = engine.Instantiate("mid", nullptr, &root);
    Object& leaf = engine.Instantiate("leaf", nullptr, &mid);
    leaf.transform.localPosition = {1, 0, 0};
    EXPECT_FLOAT_EQ(leaf.transform.position().x, 1);

    root.transform.localPosition = {0, 0, 5};
    EXPECT_FLOAT_EQ(leaf.transform.position().z, 5);
    mid.transform.localScale = {2, 2, 2};
    EXPECT_FLOAT_EQ(leaf.transform.position().x, 2);
    EXPECT_FLOAT_EQ(leaf.transform.lossyScale().y, 2);
    root.transform.localEulerAngles.y = 90;  // +x turns to -z
    EXPECT_NEAR(leaf.transform.position().x, 0, 1e-5);
    EXPECT_NEAR(leaf.transform.position().z, 3, 1e-5);
    EXPECT_FLOAT_EQ(leaf.transform.yaw(), 90);

    Object& other = engine.Instantiate("other", nullptr);
    other.transform.localPosition = {-4, 0, 0};
    leaf.SetParent(&other);
    EXPECT_FLOAT_EQ(leaf.transform.position().x, -3);
    EXPECT_FLOAT_EQ(leaf.transform.yaw(), 0);

    // A sign of zero is a change too: results stay those of recomputing.
    EXPECT_EQ(std::bit_cast<uint32_t>(other.transform.position().x), std::bit_cast<uint32_t>(-4.0f));
    other.transform.localPosition.x = 0.0f;
    EXPECT_EQ(std::bit_cast<uint32_t>(other.transform.position().x), 0u);
    other.transform.localPosition.x = -0.0f;
    EXPECT_EQ(std::bit_cast<uint32_t>(other.transform.position().x), std::bit_cast<uint32_t>(-0.0f));
}

}  // namespace
