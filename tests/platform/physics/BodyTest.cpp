/*
 * Covers how a Rigidbody turns pushes, gravity and transform edits into motion, and how the world
 * adds and drops bodies. Most tests place bodies through the PhysicsScene helpers, change a
 * velocity, a flag or the transform, advance whole steps and compare with hand-computed results.
 * Data flows both ways: a step writes the body's pose to the transform, and a transform edited
 * between steps moves the body. The last test builds its own engine because it needs a scene
 * loaded before the world exists.
 */
#include "PhysicsScene.h"
#include "platform/core/Log.h"

using namespace eng;

namespace {

class BodyTest : public PhysicsScene {};

TEST_F(BodyTest, ForceModesChangeVelocityByTheirRules) {
    struct Case {
        ForceMode mode;
        float mass;
        float push;
        float expected;  // planar speed after one step
    };
    const float dt = Time::fixedDeltaTime;
    // With a step of 0.02 s, the four rows give 0.1, 0.2, 1.5 and 3: Force divides by mass and
    // scales by time, Acceleration skips the mass, Impulse skips the time and VelocityChange skips
    // both.
    const Case cases[] = {
        {ForceMode::Force, 2, 10, 10 / 2.0f * dt},
        {ForceMode::Acceleration, 2, 10, 10 * dt},
        {ForceMode::Impulse, 2, 3, 3 / 2.0f},
        {ForceMode::VelocityChange, 2, 3, 3},
    };
    for (const Case& c : cases) {
        // The mode's number spaces the start points, and each body is destroyed before the next is
        // made, so no pair can touch.
        Rigidbody& rb = Ball("b" + std::to_string(static_cast<int>(c.mode)), {10.0f * static_cast<float>(c.mode), 0, 0});
        rb.mass = c.mass;
        rb.useGravity = false;
        rb.AddForce({0, 0, c.push}, c.mode);
        Steps(1);
        EXPECT_NEAR(rb.velocity().z, c.expected, 1e-4f) << static_cast<int>(c.mode);
        EXPECT_EQ(rb.velocity().x, 0);
        engine.Destroy(&rb.object());
    }
}

TEST_F(BodyTest, VelocityChangeMovesBodyAndTransformFollows) {
    Rigidbody& rb = Ball("ball", {1, 0, 1});
    rb.AddForce({2, 0, -1}, ForceMode::VelocityChange);
    Steps(50);  // one second
    const Vec3 p = rb.object().transform.position();
    EXPECT_NEAR(p.x, 3, 1e-4f);
    EXPECT_NEAR(p.z, 0, 1e-4f);
    EXPECT_EQ(p.y, 0);  // on the floor
    EXPECT_EQ(rb.position().x, p.x);

    // Teleporting the transform moves the body; it keeps its velocity.
    rb.object().transform.localPosition = {-4, 0, 0};
    // One step at x velocity 2 adds 0.04 to the new place, giving -3.96. A lost velocity would
    // leave it at -4.
    Steps(1);
    EXPECT_NEAR(rb.object().transform.position().x, -4 + 2 * Time::fixedDeltaTime, 1e-4f);
}

TEST_F(BodyTest, TorqueTurnsYawUnlessRotationIsFrozen) {
    Rigidbody& free = Ball("free", {0, 0, 0});
    Rigidbody& frozen = Ball("frozen", {5, 0, 0});
    frozen.freezeRotation = true;
    // A start yaw other than zero shows that freezing keeps the angle given by the transform and
    // doesn't reset it.
    frozen.object().transform.localEulerAngles.y = 30;
    for (Rigidbody* rb : {&free, &frozen}) rb->AddTorque(kPi, ForceMode::VelocityChange);
    Steps(25);  // half a second at pi rad/s
    EXPECT_NEAR(free.object().transform.yaw(), 90, 0.01f);
    EXPECT_NEAR(free.angularVelocity(), kPi, 1e-4f);
    EXPECT_EQ(frozen.object().transform.yaw(), 30);
    EXPECT_EQ(frozen.angularVelocity(), 0);
}

TEST_F(BodyTest, HeightChannelFallsToTheFloorOrThrough) {
    Rigidbody& lands = Ball("lands", {0, 0, 0});
    Rigidbody& falls = Ball("falls", {5, 0, 0});
    falls.fallThroughFloor = true;
    for (Rigidbody* rb : {&lands, &falls}) rb->AddForce({0, 5, 0}, ForceMode::VelocityChange);
    Steps(1);
    // Semi-implicit Euler: v = 5 - 9.81 dt, h = v dt.
    const float v1 = 5 - 9.81f * Time::fixedDeltaTime;
    EXPECT_FLOAT_EQ(lands.verticalVelocity, v1);
    EXPECT_FLOAT_EQ(lands.height, v1 * Time::fixedDeltaTime);
    EXPECT_EQ(lands.object().transform.localPosition.y, lands.height);
    // Together with the step above this makes 101 steps. The upward push adds 10.1 and gravity
    // takes off about 20.2, so the falling body ends near -10.1, just past the limit checked
    // below. Fewer steps would fail that check.
    Steps(100);
    EXPECT_EQ(lands.height, 0);
    EXPECT_EQ(lands.verticalVelocity, 0);
    EXPECT_LT(falls.height, -10);
    EXPECT_EQ(falls.object().transform.localPosition.y, falls.height);

    // A raised floor holds; gravity off floats.
    lands.floorHeight = 2;
    Steps(1);
    EXPECT_EQ(lands.height, 2);
    // Starting from rest on the floor at 2, a speed of 1 for 50 steps adds one unit, and with
    // gravity off nothing pulls it back.
    lands.useGravity = false;
    lands.AddForce({0, 1, 0}, ForceMode::VelocityChange);
    Steps(50);
    EXPECT_NEAR(lands.height, 3, 1e-4f);
}

TEST_F(BodyTest, KinematicSwitchHoldsAgainstPushesAndReleases) {
    Rigidbody& pusher = Ball("pusher", {-2, 0, 0});
    Rigidbody& target = Ball("target", {0, 0, 0});
    target.SetKinematic(true);
    pusher.SetVelocity({5, 0, 0});
    // Unhindered, the pusher would reach x = 1 in these 30 steps. Two radii of 0.5 hold the
    // centres one unit apart, so it should stop near -1, and the limit of -0.9 leaves room for
    // slight overlap.
    Steps(30);
    EXPECT_EQ(target.object().transform.position(), Vec3(0, 0, 0));
    EXPECT_LT(pusher.object().transform.position().x, -0.9f);  // stopped at the kinematic body

    // The transform drives a kinematic body.
    target.object().transform.localPosition = {0, 0, 3};
    Steps(1);
    EXPECT_EQ(target.position(), Vec3(0, 0, 3));

    // Put back in the pusher's path while still kinematic, so the release starts from the same
    // layout as the first half.
    target.object().transform.localPosition = {0, 0, 0};
    target.SetKinematic(false);
    EXPECT_FALSE(target.isKinematic());
    pusher.SetVelocity({5, 0, 0});
    Steps(30);
    EXPECT_GT(target.object().transform.position().x, 0.5f);
}

TEST_F(BodyTest, KinematicMovePositionLandsOnTargetAndPushesDynamicBodies) {
    Rigidbody& paddle = Ball("paddle", {0, 0, 0});
    paddle.SetKinematic(true);
    Rigidbody& ball = Ball("ball", {1.2f, 0, 0});
    for (int i = 1; i <= 20; ++i) {
        paddle.MovePosition({0.1f * static_cast<float>(i), 0, 0});
        Steps(1);
        // Exact equality is meant: the body must land on the requested value, without rounding
        // left over from a velocity times the step.
        EXPECT_EQ(paddle.object().transform.position().x, 0.1f * static_cast<float>(i));
    }
    // The speed implied by the move must not outlast the step, or the paddle would drift on
    // without a new target.
    EXPECT_EQ(paddle.velocity(), Vec3());
    // The paddle ends at x = 2, so a ball beyond that was pushed ahead and not passed through.
    EXPECT_GT(ball.object().transform.position().x, 2.0f);
}

TEST_F(BodyTest, DisablingRemovesTheBodyAndEnablingRebuildsIt) {
    Rigidbody& rb = Ball("ball", {0, 0, 0});
    Wall("wall", {3, 0, 0}, {1, 1, 1});
    // The wall has a collider but no Rigidbody, and still counts as a body.
    EXPECT_EQ(world.BodyCount(), 2);
    rb.object().SetActive(false);
    EXPECT_EQ(world.BodyCount(), 1);
    EXPECT_FALSE(rb.registered());
    // Moved while it has no body, so enabling must read the pose from the transform and not
    // restore the old one.
    rb.object().transform.localPosition = {0, 0, 2};
    rb.object().SetActive(true);
    EXPECT_EQ(world.BodyCount(), 2);
    EXPECT_EQ(rb.position(), Vec3(0, 0, 2));
    engine.Destroy(&rb.object());
    EXPECT_EQ(world.BodyCount(), 1);
}

}  // namespace

namespace {

TEST(PhysicsInstall, WorldInstalledLateTakesInEnabledComponents) {
    Engine engine;
    // The components are enabled during the load below, before any world exists. Install must then
    // find them and build their body, otherwise the velocity set later would move nothing.
    engine.RegisterScene(0, "Late", [](Scene& s) {
        Object& o = s.CreateObject("ball");
        o.AddComponent<Rigidbody>().useGravity = false;
        o.AddComponent<CircleCollider>();
    });
    engine.LoadSceneNow(0);
    EXPECT_TRUE(Log::Contains("enabled with no physics world"));
    PhysicsWorld world;
    world.Install(engine);
    EXPECT_EQ(world.BodyCount(), 1);
    auto* rb = engine.Find("ball")->GetComponent<Rigidbody>();
    rb->SetVelocity({1, 0, 0});
    for (int i = 0; i < 50; ++i) engine.Frame(Time::fixedDeltaTime);
    EXPECT_NEAR(rb->object().transform.position().x, 1, 1e-4f);
}

}  // namespace
