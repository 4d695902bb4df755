/*
 * Checks the world's ray and overlap queries against one small scene: two discs stacked at the
 * origin at heights 0 and 2, a trigger box beside them and a distant disc. The fixture's
 * constructor builds the scene, and Name and Names turn results into strings that the expectations
 * compare. The ray tests depend on a collider's height, while the circle overlaps go by x and z
 * alone.
 */
#include "PhysicsScene.h"

using namespace eng;

namespace {

class QueryTest : public PhysicsScene {
protected:
    QueryTest() {
        Disc("low", {0, 0, 0}, 1);
        Disc("high", {0, 2, 0}, 2);  // a static collider standing at height 2
        Spawn("slot", {3, 0, 0}, [](Object& o) {
            o.layer = 3;
            o.AddComponent<BoxCollider>().isTrigger = true;
        });
        Disc("far", {6, 0, 0}, 1);
    }
    void Disc(const std::string& name, Vec3 at, int layer) {
        Spawn(name, at, [&](Object& o) {
            o.layer = layer;
            o.AddComponent<CircleCollider>().radius = 0.5f;
        });
    }
    // The hit is taken by reference, so it is read after the query in the first argument has
    // filled it, and on a miss its object is not touched.
    static std::string Name(bool found, const RaycastHit& hit) { return found ? hit.object->name : "-"; }
    static std::vector<std::string> Names(const std::vector<Object*>& objects) {
        std::vector<std::string> out;
        for (Object* o : objects) out.push_back(o->name);
        return out;
    }
};

TEST_F(QueryTest, RaycastTestsEachColliderAtItsHeight) {
    RaycastHit hit;
    const Vec3 camera{0, 10, -10};
    // The ray comes down from height 10 to height 2 exactly at z 0, where high stands. The
    // distance is about 12.8 world units even though the direction is not of unit length.
    EXPECT_EQ(Name(world.Raycast(camera, {0, -8, 10}, 100, kAllLayers, hit), hit), "high");
    EXPECT_NEAR(hit.distance, Vec3(0, -8, 10).Length(), 1e-4f);
    EXPECT_NEAR(hit.point.z, 0, 1e-4f);
    EXPECT_EQ(hit.point.y, 2);
    // With high masked out, the ray reaches height 0 at z 2.5, well past low's radius of 0.5.
    EXPECT_EQ(Name(world.Raycast(camera, {0, -8, 10}, 100, ~(1u << 2), hit), hit), "-");
    EXPECT_EQ(Name(world.Raycast(camera, {0, -8, 10}, 10, kAllLayers, hit), hit), "-");  // too short
    // Straight down through both: the nearer one wins unless masked out.
    EXPECT_EQ(Name(world.Raycast({0, 10, 0}, {0, -1, 0}, 100, kAllLayers, hit), hit), "high");
    EXPECT_EQ(Name(world.Raycast({0, 10, 0}, {0, -1, 0}, 100, 1u << 1, hit), hit), "low");
    EXPECT_EQ(hit.distance, 10);
}

TEST_F(QueryTest, RaycastGroundPicksUnderThePlanePointNearestTheCamera) {
    RaycastHit hit;
    const Vec3 camera{0, 10, -10};
    // This ray passes height 2 at z -2, outside high, and meets the ground at the origin. High is
    // still picked, because it stands over that ground point.
    EXPECT_EQ(Name(world.RaycastGround(camera, {0, -10, 10}, 100, kAllLayers, hit), hit), "high");
    EXPECT_NEAR(hit.point.z, 0, 1e-4f);
    EXPECT_EQ(Name(world.RaycastGround(camera, {0, -10, 10}, 100, 1u << 1, hit), hit), "low");
    EXPECT_EQ(Name(world.RaycastGround(camera, {0, 10, 10}, 100, kAllLayers, hit), hit), "-");  // looks up

    Vec3 point;
    float distance = 0;
    ASSERT_TRUE(PhysicsWorld::RayToPlane(camera, {0, -1, 1}, 0, 100, point, distance));
    EXPECT_NEAR(point.z, 0, 1e-4f);
    EXPECT_FALSE(PhysicsWorld::RayToPlane(camera, {1, 0, 0}, 0, 100, point, distance));
}

TEST_F(QueryTest, RaycastDownSeesTriggersUnlessTurnedOff) {
    RaycastHit hit;
    // The limit is inclusive: the box lies exactly 5 below the start.
    EXPECT_EQ(Name(world.RaycastDown({3.2f, 5, 0.1f}, 5, kAllLayers, hit), hit), "slot");
    EXPECT_EQ(hit.distance, 5);
    EXPECT_EQ(Name(world.RaycastDown({3.2f, 5, 0.1f}, 4, kAllLayers, hit), hit), "-");
    EXPECT_EQ(Name(world.RaycastDown({0, 5, 0}, 5, kAllLayers, hit), hit), "high");
    EXPECT_EQ(Name(world.RaycastDown({0, 1, 0}, 5, kAllLayers, hit), hit), "low");  // starts below high
    world.queriesHitTriggers = false;
    EXPECT_EQ(Name(world.RaycastDown({3.2f, 5, 0.1f}, 5, kAllLayers, hit), hit), "-");
}

TEST_F(QueryTest, OverlapCircleListsObjectsOnceInRegistrationOrder) {
    using V = std::vector<std::string>;
    EXPECT_EQ(Names(world.OverlapCircle({1, 0, 0}, 0.6f, kAllLayers)), (V{"low", "high"}));
    // The centre's height of 7 is ignored. Slot is 2 away and far is 5 away, beyond 2.5 plus its
    // radius of 0.5.
    EXPECT_EQ(Names(world.OverlapCircle({1, 7, 0}, 2.5f, kAllLayers)), (V{"low", "high", "slot"}));
    EXPECT_EQ(Names(world.OverlapCircle({1, 0, 0}, 2.5f, 1u << 3)), (V{"slot"}));
    EXPECT_EQ(Names(world.OverlapCircle({10, 0, 0}, 1, kAllLayers)), V{});
    world.queriesHitTriggers = false;
    EXPECT_EQ(Names(world.OverlapCircle({1, 0, 0}, 2.5f, kAllLayers)), (V{"low", "high"}));

    // A moved object is found where its transform now is.
    engine.Find("far")->transform.localPosition = {10, 0, 0};
    EXPECT_EQ(Names(world.OverlapCircle({10, 0, 0}, 1, kAllLayers)), V{"far"});
}

}  // namespace
