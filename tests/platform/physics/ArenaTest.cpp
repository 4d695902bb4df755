/*
 * Stress-tests a closed chain wall with fast discs and checks that a run can be repeated bit for
 * bit. BuildArena and BuildFighters fill an engine that already has a physics world installed, and
 * the tests then step it and look at positions or hash the final state. The random values come
 * from a seed passed in by the caller, so a failing run can be replayed.
 */
#include <algorithm>
#include <cstring>

#include "PhysicsScene.h"
#include "platform/core/Log.h"

using namespace eng;

namespace {

constexpr float kArenaRadius = 6;

void BuildArena(Engine& engine, bool clockwisePoints, bool keepInside = true) {
    engine.Instantiate("arena", [&](Object& o) {
        auto& wall = o.AddComponent<ChainCollider>();
        wall.points = ChainCollider::Circle(kArenaRadius, 48);
        // Reversing the points flips the winding without changing the shape, so keepInside alone
        // has to decide which side is solid.
        if (clockwisePoints) std::reverse(wall.points.begin(), wall.points.end());
        wall.keepInside = keepInside;
        wall.friction = 0;
        wall.restitution = 1;
    });
}

// Fast bouncing discs on a ring inside the arena, seeded.
std::vector<Rigidbody*> BuildFighters(Engine& engine, uint64_t seed, int count = 20) {
    Random rng(seed);
    std::vector<Rigidbody*> out;
    for (int i = 0; i < count; ++i) {
        const float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(count);
        // Alternating radii keep the start positions apart: with 20 discs, neighbours on the inner
        // ring are about 1.24 apart, twice the 0.6 diameter.
        const float r = i % 2 ? 2.0f : 4.0f;
        engine.Instantiate("fighter" + std::to_string(i), [&](Object& o) {
            o.transform.localPosition = {r * std::cos(a), 0, r * std::sin(a)};
            auto& rb = o.AddComponent<Rigidbody>();
            rb.linearDamping = 0;
            auto& c = o.AddComponent<CircleCollider>();
            c.radius = 0.3f;
            c.restitution = 1;
            c.friction = 0;
            out.push_back(&rb);
        });
        // At 0.02 s a step these speeds cover 0.4 to 0.8 units, more than the disc's radius of
        // 0.3, so a body could jump the thin wall if just its end position were tested. Heading is
        // drawn before speed, and swapping them would change what a seed produces.
        const float heading = rng.Range(0.0f, 2 * kPi), speed = rng.Range(20.0f, 40.0f);
        out.back()->SetVelocity({speed * std::cos(heading), 0, speed * std::sin(heading)});
    }
    return out;
}

float FarthestFromCenter(const std::vector<Rigidbody*>& bodies) {
    float farthest = 0;
    for (Rigidbody* rb : bodies) {
        const Vec3 p = rb->object().transform.position();
        farthest = std::max(farthest, std::sqrt(p.x * p.x + p.z * p.z));
    }
    return farthest;
}

class ArenaTest : public PhysicsScene, public ::testing::WithParamInterface<bool> {};

// The distance is checked after each step, so an escape is caught even if the body later comes
// back.
TEST_P(ArenaTest, WallKeepsFastBodiesInsideWhateverTheWinding) {
    BuildArena(engine, GetParam());
    const auto fighters = BuildFighters(engine, 42);
    float farthest = 0;
    for (int step = 0; step < 2000; ++step) {
        Steps(1);
        farthest = std::max(farthest, FarthestFromCenter(fighters));
        ASSERT_LT(farthest, kArenaRadius) << "escaped at step " << step;
    }
    // A 0.3 disc touching the wall has its centre near 5.7, so a limit of 5.5 proves contact and
    // keeps the test above from passing idly.
    EXPECT_GT(farthest, kArenaRadius - 0.5f);  // they did reach the wall
}

INSTANTIATE_TEST_SUITE_P(Winding, ArenaTest, ::testing::Values(false, true));

class WallSideTest : public PhysicsScene {};

TEST_F(WallSideTest, OutwardWallKeepsBodiesOut) {
    BuildArena(engine, false, /*keepInside=*/false);
    // Starts about 2.8 units clear of the wall and closes 0.6 a step, leaving most of the 100
    // steps for the way back.
    Rigidbody& rb = Ball("outsider", {9.1f, 0, 0.25f}, 0.3f);
    rb.SetVelocity({-30, 0, 0});
    Steps(100);
    EXPECT_GT(rb.object().transform.position().x, kArenaRadius);
    EXPECT_GT(rb.velocity().x, 0);  // bounced off the outer face
}

TEST_F(WallSideTest, UnusableShapesAreReportedAndIgnored) {
    Spawn("bad", {0, 0, 0}, [](Object& o) {
        // The last two points are 0.001 apart and count as one, which leaves two distinct points
        // of the three needed.
        o.AddComponent<ChainCollider>().points = {{0, 0, 0}, {1, 0, 0}, {1.001f, 0, 0}};
        o.AddComponent<CircleCollider>().radius = 0;
    });
    EXPECT_TRUE(Log::Contains("Collider on 'bad': a loop needs 3 distinct points"));
    EXPECT_TRUE(Log::Contains("Collider on 'bad': radius must be above 0"));
    Steps(2);
}

// Builds a new engine and world for each call so that no contact or body state carries over
// between runs.
uint64_t RunAndHash(uint64_t seed) {
    Engine engine;
    PhysicsWorld world;
    world.Install(engine);
    engine.RegisterScene(0, "Arena", [](Scene&) {});
    engine.LoadSceneNow(0);
    BuildArena(engine, false);
    const auto fighters = BuildFighters(engine, seed);
    for (int i = 0; i < 500; ++i) engine.Frame(Time::fixedDeltaTime);
    uint64_t hash = 1469598103934665603ull;  // FNV-1a over the raw bits
    for (Rigidbody* rb : fighters) {
        const Transform& t = rb->object().transform;
        for (float f : {t.localPosition.x, t.localPosition.z, t.localEulerAngles.y, rb->velocity().x}) {
            uint32_t bits;
            std::memcpy(&bits, &f, sizeof bits);
            // Bytes are taken from the low end by shifting, so the hash doesn't depend on the
            // machine's byte order. The unsigned multiply wraps by design.
            for (int k = 0; k < 4; ++k) hash = (hash ^ ((bits >> (8 * k)) & 0xFF)) * 1099511628211ull;
        }
    }
    return hash;
}

// Within a process this is exact; across processes and -O levels it holds
// because the build uses -ffp-contract=off and no host-specific code.
TEST(PhysicsDeterminism, SameSceneTwiceGivesBitIdenticalState) {
    const uint64_t first = RunAndHash(7);
    EXPECT_EQ(first, RunAndHash(7));
    // A different seed must change the hash, or the equality above would prove nothing.
    EXPECT_NE(first, RunAndHash(8));
}

}  // namespace
