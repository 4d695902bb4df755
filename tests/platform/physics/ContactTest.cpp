/*
 * Checks which contact and trigger callbacks objects receive, in which step and with what data. A
 * Recorder on an object turns each callback into an entry, and the tests step the world and then
 * read the counts, order and step numbers. Callbacks may also change the scene, and layers decide
 * which pairs meet at all.
 */
#include <vector>

#include "PhysicsScene.h"

using namespace eng;

namespace {

// Records what the physics world tells one object, with the step it came in.
class Recorder : public Component {
public:
    struct Entry {
        // Holds "begin", "stay" or "trigger"; Count compares it exactly.
        std::string kind;
        std::string other;
        int64_t step;
        Contact contact;
        Vec3 selfPosition;  // the transform at delivery
        Vec3 bodyPosition;  // the body at delivery, when there is one
    };
    std::vector<Entry> entries;
    // Runs after the entry is stored, so the begin is on record even if the hook switches an
    // object off.
    std::function<void(const Contact&)> onBegin;

    int Count(const std::string& kind) const {
        int n = 0;
        for (const auto& e : entries) n += e.kind == kind;
        return n;
    }
    void OnContactBegin(const Contact& c) override {
        Add("begin", c);
        if (onBegin) onBegin(c);
    }
    void OnContactStay(const Contact& c) override { Add("stay", c); }
    void OnTriggerEnter(Object& other) override {
        // A trigger brings no Contact, so the contact and both positions stay at their defaults.
        entries.push_back({"trigger", other.name, PhysicsWorld::Current()->StepCount(), {}, {}, {}});
    }

private:
    void Add(const std::string& kind, const Contact& c) {
        // Walls have no Rigidbody, so the body position is optional here.
        auto* rb = object().GetComponent<Rigidbody>();
        entries.push_back({kind, c.other->name, PhysicsWorld::Current()->StepCount(), c, object().transform.position(),
                           rb ? rb->position() : Vec3{}});
    }
};

// Pushes its body along +x every step.
class Thruster : public Component {
public:
    // Relies on a Rigidbody on the same object. Acceleration mode makes the push independent of
    // mass.
    void FixedUpdate() override { object().GetComponent<Rigidbody>()->AddForce({20, 0, 0}, ForceMode::Acceleration); }
};

class ContactTest : public PhysicsScene {};

TEST_F(ContactTest, BeginsOnceThenStaysEveryStepAfterTheStep) {
    Rigidbody& ball = Ball("ball", {0, 0, 0});
    auto& ballLog = ball.object().AddComponent<Recorder>();
    ball.object().AddComponent<Thruster>();
    // The near face is at x = 1.5, so the ball of radius 0.5 touches it with its centre near 1.
    // The steady thrust then keeps the two pressed together for the stays.
    auto& wallLog = Wall("wall", {2, 0, 0}, {1, 1, 4}).AddComponent<Recorder>();
    Steps(60);

    ASSERT_EQ(ballLog.Count("begin"), 1);
    const auto& begin = ballLog.entries.front();
    EXPECT_EQ(begin.kind, "begin");
    EXPECT_EQ(begin.other, "wall");
    // Delivered after the step: the transform already shows the new pose.
    EXPECT_EQ(begin.selfPosition, begin.bodyPosition);
    EXPECT_GT(begin.selfPosition.x, 0.9f);
    EXPECT_NEAR(begin.contact.normal.x, -1, 1e-4f);  // from the wall towards the ball
    EXPECT_LT(begin.contact.relativeVelocity.x, 0);   // the wall comes at the ball
    EXPECT_NEAR(begin.contact.point.x, 1.5f, 0.02f);
    // One stay per later step, for both sides.
    const int64_t stepsAfter = world.StepCount() - begin.step;
    EXPECT_EQ(ballLog.Count("stay"), stepsAfter);
    EXPECT_EQ(wallLog.Count("begin"), 1);
    EXPECT_EQ(wallLog.Count("stay"), stepsAfter);
    EXPECT_NEAR(wallLog.entries.front().contact.normal.x, 1, 1e-4f);
    // The begin is entry 0, so entry i must come i steps later; a skipped or doubled stay would
    // shift the rest.
    for (size_t i = 1; i < ballLog.entries.size(); ++i) EXPECT_EQ(ballLog.entries[i].step, begin.step + int64_t(i));

    // Leaving ends the stays; coming back begins again.
    ball.object().GetComponent<Thruster>()->SetEnabled(false);
    // The thruster goes off first, or it would drive the ball back to the wall and restart the
    // stays.
    ball.SetVelocity({-5, 0, 0});
    Steps(10);
    const int stays = ballLog.Count("stay");
    Steps(5);
    EXPECT_EQ(ballLog.Count("stay"), stays);
    ball.SetVelocity({5, 0, 0});
    // The ball has moved 15 * 0.1 = 1.5 units away, and 20 steps back cover up to 2, enough to
    // touch again.
    Steps(20);
    EXPECT_EQ(ballLog.Count("begin"), 2);
}

TEST_F(ContactTest, CallbackMayRemoveTheOtherBodyAndItHearsNothingMore) {
    Rigidbody& a = Ball("a", {0, 0, 0});
    Rigidbody& b = Ball("b", {1.5f, 0, 0});
    auto& aLog = a.object().AddComponent<Recorder>();
    auto& bLog = b.object().AddComponent<Recorder>();
    // Switches the other object off while this contact is still being delivered, so the world must
    // recheck the second side before calling it.
    aLog.onBegin = [&](const Contact& c) { c.other->SetActive(false); };
    a.SetVelocity({5, 0, 0});
    Steps(20);
    EXPECT_EQ(aLog.Count("begin"), 1);
    EXPECT_TRUE(bLog.entries.empty());  // its body went before its turn
    EXPECT_EQ(world.BodyCount(), 1);
    EXPECT_EQ(aLog.Count("stay"), 0);
}

TEST_F(ContactTest, TriggerReportsEnterToBothAndDoesNotPush) {
    Rigidbody& ball = Ball("ball", {0, 0, 0});
    auto& ballLog = ball.object().AddComponent<Recorder>();
    Object& zone = Spawn("zone", {2, 0, 0}, [](Object& o) {
        auto& c = o.AddComponent<CircleCollider>();
        c.radius = 0.5f;
        c.isTrigger = true;
    });
    auto& zoneLog = zone.AddComponent<Recorder>();
    ball.SetVelocity({5, 0, 0});
    // The ball travels 4 units, entering the zone at about x = 1 and leaving at about 3. A single
    // entry therefore also shows that the overlap isn't reported again in later steps.
    Steps(40);
    ASSERT_EQ(ballLog.entries.size(), 1u);
    EXPECT_EQ(ballLog.entries[0].kind, "trigger");
    EXPECT_EQ(ballLog.entries[0].other, "zone");
    ASSERT_EQ(zoneLog.entries.size(), 1u);
    EXPECT_EQ(zoneLog.entries[0].other, "ball");
    EXPECT_EQ(ball.velocity(), Vec3(5, 0, 0));
}

TEST_F(ContactTest, LayerMatrixDecidesWhichPairsCollide) {
    // One call covers both orders of the pair, which the 3-4 and 4-3 rows check. Layer 31 is tried
    // against itself as the top end of the range.
    world.SetLayerCollision(3, 4, false);
    world.SetLayerCollision(31, 31, false);
    struct Case {
        int ballLayer, wallLayer;
        bool collides;
    };
    const Case cases[] = {{3, 4, false}, {4, 3, false}, {3, 5, true}, {31, 31, false}, {0, 31, true}};
    float z = 0;
    std::vector<std::pair<Rigidbody*, bool>> balls;
    for (const Case& c : cases) {
        Wall("wall", {2, 0, z}, {1, 1, 1}, c.wallLayer);
        Rigidbody& rb = Ball("ball", {0, 0, z}, 0.5f, c.ballLayer);
        rb.SetVelocity({5, 0, 0});
        balls.push_back({&rb, c.collides});
        // Lanes 5 units apart keep a ball from meeting another row's wall.
        z += 5;
    }
    // A free ball reaches x = 5 and a blocked one stops near 1, so the 1.6 limit below tells them
    // apart.
    Steps(50);
    for (auto [rb, collides] : balls)
        EXPECT_EQ(rb->object().transform.position().x < 1.6f, collides) << rb->object().layer;

    // Turning a pair off at run time lets a resting contact go.
    world.SetLayerCollision(3, 5, false);
    // Index 2 is the 3-5 row, whose ball rests at the wall. Twenty steps at 0.1 take it from about
    // 1 to 3, through the wall.
    balls[2].first->SetVelocity({5, 0, 0});
    Steps(20);
    EXPECT_GT(balls[2].first->object().transform.position().x, 2.5f);
    EXPECT_FALSE(world.GetLayerCollision(5, 3));
}

}  // namespace
