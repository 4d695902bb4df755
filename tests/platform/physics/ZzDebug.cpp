/*
 * Prints step number, x position and x velocity for a ball sent from outside towards a ring that
 * keeps it out; it asserts nothing, so read the output.
 */
#include "PhysicsScene.h"
#include <cstdio>
using namespace eng;
class Dbg : public PhysicsScene {};
TEST_F(Dbg, Trace) {
    engine.Instantiate("arena", [&](Object& o) {
        auto& wall = o.AddComponent<ChainCollider>();
        wall.points = ChainCollider::Circle(6, 48);
        wall.keepInside = false;
        wall.restitution = 1;
    });
    Rigidbody& rb = Ball("outsider", {9.1f, 0, 0.25f}, 0.3f);
    rb.SetVelocity({-30, 0, 0});
    for (int i = 0; i < 20; ++i) { Steps(1); printf("%d %f %f\n", i, rb.position().x, rb.velocity().x); }
}
