/*
 * Simulates colliders and rigidbodies on the ground plane with Box2D, whose x and y stand for
 * world x and z. A registering component creates or joins its object's BodyEntry, and the last one
 * to leave destroys it. Step copies game-side changes into the bodies, runs Box2D, writes the
 * results back to the transforms and then delivers the recorded contacts, so game callbacks run
 * outside the simulation. Box2D user data holds raw pointers to colliders and entries, which must
 * therefore keep their addresses while their body or fixture exists.
 */
#include "platform/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Contact.h"
#include "platform/physics/ContactTracker.h"
#include "platform/physics/Rigidbody.h"

namespace eng {

// One simulated body: an object's Rigidbody (if any) and its colliders.
struct BodyEntry {
    struct Part {
        Collider* collider;
        b2Fixture* fixture;  // null when the collider's shape is unusable
    };
    Object* object = nullptr;
    b2Body* body = nullptr;
    // Null while the object has colliders alone; its body is static then.
    Rigidbody* rigidbody = nullptr;
    std::vector<Part> parts;
    // The transform as last seen or written: a difference means game code
    // moved the object and the body must follow.
    Vec3 lastPosition;
    float lastYaw = 0;
    int seenLayer = 0;  // Object::layer as last read
    int layer = 0;      // the same, made valid
    // Rigidbody settings as last applied.
    BodyType appliedType = BodyType::Dynamic;
    // Starting at -1 makes ordinary settings count as changed on the first ApplySettings. Other
    // code puts appliedMass back to -1 to ask for a new mass distribution.
    float appliedMass = -1, appliedLinearDamping = -1, appliedAngularDamping = -1;
    bool appliedFreeze = false;
    // Kinematic MovePosition in progress during a step.
    bool moving = false;
    Vec3 moveTarget;
    b2Vec2 velocityBeforeMove{0, 0};
    // The pose just before the simulation, by which PostStep tells whether a kinematic body moved.
    b2Vec2 preStepPosition{0, 0};
    float preStepAngle = 0;
};

namespace {

// The world constructed or installed last; its destructor clears this again.
PhysicsWorld* gCurrentWorld = nullptr;

b2Vec2 ToB2(Vec3 v) { return {v.x, v.z}; }
b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }
// Box2D knows no height, so the caller supplies y; for directions and velocities it stays 0.
Vec3 FromB2(b2Vec2 v, float y = 0) { return {v.x, y, v.y}; }
Collider* ColliderOf(b2Fixture* f) { return reinterpret_cast<Collider*>(f->GetUserData().pointer); }
BodyEntry* EntryOf(b2Body* b) { return reinterpret_cast<BodyEntry*>(b->GetUserData().pointer); }

b2Fixture* ShapeError(const Collider& c, const char* what) {
    Log::Error("Collider on '" + c.object().name + "': " + what + "; it will not collide");
    return nullptr;
}

// Drops points that Box2D would reject as too close to their neighbour.
std::vector<b2Vec2> CleanLoop(const std::vector<Vec2>& loop) {
    // The smallest gap is twice b2_linearSlop, compared as a square. The loop closes from the last
    // point to the first, so that gap is checked too.
    const float minGap2 = 4 * b2_linearSlop * b2_linearSlop;
    std::vector<b2Vec2> out;
    for (Vec2 p : loop)
        if (out.empty() || b2DistanceSquared(out.back(), ToB2(p)) > minGap2) out.push_back(ToB2(p));
    while (out.size() > 1 && b2DistanceSquared(out.back(), out.front()) <= minGap2) out.pop_back();
    return out;
}

b2Fixture* CreateFixture(b2Body* body, Collider& c, const ColliderShape& s) {
    b2FixtureDef def;
    def.friction = c.friction;
    def.restitution = c.restitution;
    def.isSensor = c.isTrigger;
    // The mass is shared among all parts of a body, so UpdateMass sets the densities once the
    // fixtures exist.
    def.density = 0;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
    // The shapes are declared outside the switch because def.shape points at one of them until
    // CreateFixture has cloned it.
    b2CircleShape circle;
    b2PolygonShape box;
    b2ChainShape chain;
    switch (s.kind) {
        case ColliderShape::Kind::Circle:
            // Written as a negation so that NaN is refused along with zero and negative values.
            if (!(s.radius > 0)) return ShapeError(c, "radius must be above 0");
            circle.m_radius = s.radius;
            circle.m_p = ToB2(s.center);
            def.shape = &circle;
            break;
        case ColliderShape::Kind::Box:
            if (!(s.halfExtents.x > 0 && s.halfExtents.y > 0)) return ShapeError(c, "size must be above 0");
            box.SetAsBox(s.halfExtents.x, s.halfExtents.y, ToB2(s.center), 0);
            def.shape = &box;
            break;
        case ColliderShape::Kind::Chain: {
            const std::vector<b2Vec2> points = CleanLoop(s.loop);
            if (points.size() < 3) return ShapeError(c, "a loop needs 3 distinct points");
            chain.CreateLoop(points.data(), static_cast<int32>(points.size()));
            def.shape = &chain;
            break;
        }
    }
    return body->CreateFixture(&def);
}

// Calls each enabled component of the receiver. The checks are repeated before every call, because
// the previous callback may have ended the pair or destroyed or deactivated the receiver.
template <class Alive, class Call>
void NotifyAll(Object& receiver, const Alive& alive, const Call& call) {
    // Index loop: a callback may add components or end the pair.
    for (size_t k = 0; k < receiver.components().size(); ++k) {
        if (!alive() || receiver.destroyed() || !receiver.activeInHierarchy()) return;
        Component& c = *receiver.components()[k];
        if (c.isActiveAndEnabled()) call(c);
    }
}

}  // namespace

struct PhysicsWorld::Impl : b2ContactListener, b2ContactFilter {
    // Gravity is zero in the plane; height is handled apart, by Rigidbody::IntegrateHeight in
    // PostStep.
    explicit Impl(PhysicsWorld& o) : owner(o), world(b2Vec2(0, 0)) {
        world.SetContactListener(this);
        world.SetContactFilter(this);
    }

    // Called by Box2D inside its step: record only, never act.
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        // This reads the validated layer of the entry, not Object::layer, so a layer change takes
        // effect once SyncLayer has seen it.
        return owner.layers_.Collides(EntryOf(a->GetBody())->layer, EntryOf(b->GetBody())->layer);
    }
    void BeginContact(b2Contact* c) override {
        const bool trigger = c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor();
        // The contact's address serves as its handle. Box2D calls EndContact before it frees a
        // touching contact, so the tracker holds no handle to a freed one.
        tracker.Begin(ColliderOf(c->GetFixtureA())->id(), ColliderOf(c->GetFixtureB())->id(), trigger, c, Sample(c));
    }
    void EndContact(b2Contact* c) override {
        tracker.End(ColliderOf(c->GetFixtureA())->id(), ColliderOf(c->GetFixtureB())->id(), c);
    }
    static ContactSample Sample(b2Contact* c);

    BodyEntry& EntryFor(Object& object);
    void DestroyEntry(BodyEntry* e);
    void RebuildPart(BodyEntry& e, BodyEntry::Part& part);
    void UpdateMass(BodyEntry& e);
    void ApplySettings(BodyEntry& e);
    void SyncLayer(BodyEntry& e);
    void PreStep(BodyEntry& e, float dt);
    void PostStep(BodyEntry& e, float dt);
    void Deliver(const ContactTracker::Event& ev);

    PhysicsWorld& owner;
    b2World world;
    std::vector<std::unique_ptr<BodyEntry>> entries;  // creation order
    // The keys are addresses, whose order can differ between runs; loops that affect the
    // simulation go over entries instead.
    std::map<const Object*, BodyEntry*> byObject;     // lookup only
    std::map<uint64_t, Collider*> live;               // registered colliders by id
    // Deliver compares this count to learn whether its cached collider pointers may be stale.
    uint64_t removals = 0;                            // colliders that left `live` so far
    ContactTracker tracker;
    std::vector<ContactTracker::Event> events;  // this step's, reused from step to step
    // Starts at 1, since 0 is the id of a collider that has not been registered.
    uint64_t nextId = 1;
};

ContactSample PhysicsWorld::Impl::Sample(b2Contact* c) {
    b2Body* a = c->GetFixtureA()->GetBody();
    b2Body* b = c->GetFixtureB()->GetBody();
    // Sensor contacts carry no manifold points, so the midpoint between the bodies and the
    // direction from A to B stand in for them.
    b2Vec2 point = 0.5f * (a->GetPosition() + b->GetPosition());
    b2Vec2 normal = b->GetPosition() - a->GetPosition();
    normal.Normalize();
    const int count = c->GetManifold()->pointCount;
    if (count > 0) {
        b2WorldManifold wm;
        c->GetWorldManifold(&wm);
        // Two points mean an edge lies against an edge; their middle represents the touch.
        point = count == 1 ? wm.points[0] : 0.5f * (wm.points[0] + wm.points[1]);
        // Box2D's world normal also points from fixture A to fixture B, the same sense as the
        // fallback above.
        normal = wm.normal;
    }
    // The plane has no height, so y is the mean of the two objects' last known heights.
    const float y = 0.5f * (EntryOf(a)->lastPosition.y + EntryOf(b)->lastPosition.y);
    return {FromB2(point, y), FromB2(normal), FromB2(a->GetLinearVelocity()), FromB2(b->GetLinearVelocity())};
}

// --- lifetime ---

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>(*this)) { gCurrentWorld = this; }

PhysicsWorld::~PhysicsWorld() {
    // The engine may be gone or replaced by now, so its address is compared with the current one
    // before it is used.
    if (engine_ && Engine::HasCurrent() && &Engine::Current() == engine_) engine_->SetPhysicsStep(nullptr);
    // Components outlive us: cut them loose so their OnDisable does nothing.
    for (const auto& e : impl_->entries) {
        if (e->rigidbody) e->rigidbody->world_ = nullptr, e->rigidbody->entry_ = nullptr;
        for (auto& part : e->parts) part.collider->world_ = nullptr, part.collider->entry_ = nullptr;
    }
    if (gCurrentWorld == this) gCurrentWorld = nullptr;
}

PhysicsWorld* PhysicsWorld::Current() { return gCurrentWorld; }

void PhysicsWorld::Install(Engine& engine) {
    engine_ = &engine;
    gCurrentWorld = this;
    engine.SetPhysicsStep([this](float dt) { Step(dt); });
    // Colliders enabled while there was no world got only a warning from OnEnable, so they are
    // picked up here. Register returns at once for components this world already holds.
    for (Scene* scene : {&engine.persistentScene(), engine.activeScene()}) {
        if (!scene) continue;
        for (const auto& o : scene->objects()) {
            if (o->destroyed() || !o->activeInHierarchy()) continue;
            for (const auto& c : o->components())
                if (auto* rb = dynamic_cast<Rigidbody*>(c.get()); rb && rb->enabled()) Register(*rb);
            for (const auto& c : o->components())
                if (auto* col = dynamic_cast<Collider*>(c.get()); col && col->enabled()) Register(*col);
        }
    }
}

void PhysicsWorld::WarnMissing(const Component& component) {
    Log::Warning("Physics component on '" + component.object().name + "' enabled with no physics world; it will not move");
}

int PhysicsWorld::BodyCount() const { return static_cast<int>(impl_->entries.size()); }

void PhysicsWorld::SetLayerCollision(int layerA, int layerB, bool collide) {
    if (!layers_.Set(layerA, layerB, collide)) {
        Log::Warning("SetLayerCollision: layers must be 0.." + std::to_string(kLayerCount - 1) + ", got " +
                     std::to_string(layerA) + " and " + std::to_string(layerB));
        return;
    }
    // Box2D keeps its earlier decision for existing contacts until Refilter marks them for another
    // ShouldCollide.
    for (const auto& e : impl_->entries)
        for (auto& part : e->parts)
            if (part.fixture) part.fixture->Refilter();
}

// --- bodies ---

BodyEntry& PhysicsWorld::Impl::EntryFor(Object& object) {
    if (auto it = byObject.find(&object); it != byObject.end()) return *it->second;
    auto owned = std::make_unique<BodyEntry>();
    BodyEntry& e = *owned;
    e.object = &object;
    e.lastPosition = object.transform.position();
    e.lastYaw = object.transform.yaw();
    e.seenLayer = object.layer - 1;  // forces SyncLayer to read it
    SyncLayer(e);
    b2BodyDef def;
    // Static until a Rigidbody registers; ApplySettings takes this type as the sign that the
    // Rigidbody's type has yet to be applied.
    def.type = b2_staticBody;
    def.position = ToB2(e.lastPosition);
    def.angle = PlanarPose::AngleFromYaw(e.lastYaw);
    // The entry is owned through a unique_ptr, so this address stays good when entries grows or
    // shifts.
    def.userData.pointer = reinterpret_cast<uintptr_t>(&e);
    e.body = world.CreateBody(&def);
    byObject[&object] = &e;
    entries.push_back(std::move(owned));
    return e;
}

void PhysicsWorld::Impl::DestroyEntry(BodyEntry* e) {
    world.DestroyBody(e->body);  // ends its contacts through EndContact
    byObject.erase(e->object);
    // This frees the entry and comes last, as the two steps above still read it.
    std::erase_if(entries, [e](const auto& owned) { return owned.get() == e; });
}

void PhysicsWorld::Impl::SyncLayer(BodyEntry& e) {
    if (e.object->layer == e.seenLayer) return;
    e.seenLayer = e.object->layer;
    // An out-of-range layer falls back to 0, so the matrix lookup in ShouldCollide gets a valid
    // index.
    e.layer = LayerMatrix::Valid(e.seenLayer) ? e.seenLayer : 0;
    if (e.layer != e.seenLayer)
        Log::Warning("Object '" + e.object->name + "' has layer " + std::to_string(e.seenLayer) +
                     " outside 0..31; physics treats it as layer 0");
    for (auto& part : e.parts)
        if (part.fixture) part.fixture->Refilter();
}

void PhysicsWorld::Impl::RebuildPart(BodyEntry& e, BodyEntry::Part& part) {
    if (part.fixture) e.body->DestroyFixture(part.fixture);
    Collider& c = *part.collider;
    // Stored as the reference PreStep compares with, even if CreateFixture then refuses the shape.
    // An unusable shape is thus not retried, or reported again, while it compares equal.
    c.built_ = c.Describe();
    c.builtTrigger_ = c.isTrigger;
    part.fixture = CreateFixture(e.body, c, c.built_);
}

// Spreads the Rigidbody's mass over the solid area of its colliders.
void PhysicsWorld::Impl::UpdateMass(BodyEntry& e) {
    Rigidbody* rb = e.rigidbody;
    if (!rb || rb->bodyType != BodyType::Dynamic) return;
    // A mass of zero or less, or NaN, counts as 1.
    const float mass = rb->mass > 0 ? rb->mass : 1.0f;
    // One density for all solid parts: a mass of 6 over boxes covering 1 and 2 square units gives
    // density 2, so they weigh 2 and 4. Triggers weigh nothing and take no share.
    float area = 0;
    for (const auto& part : e.parts)
        if (part.fixture && !part.collider->builtTrigger_) area += part.collider->built_.Area();
    for (auto& part : e.parts)
        if (part.fixture) part.fixture->SetDensity(area > 0 && !part.collider->builtTrigger_ ? mass / area : 0.0f);
    // Box2D does not apply new densities to the body until this call.
    e.body->ResetMassData();
    if (area > 0) return;
    // With only triggers, chains or no fixtures there is no area to carry the mass, so it is set
    // on the body directly.
    b2MassData md;
    md.mass = mass;
    md.center.SetZero();
    md.I = 0.5f * mass * 0.25f;  // a disc of radius 0.5 stands in for a body without solid shapes
    e.body->SetMassData(&md);
}

// Needs an entry with a Rigidbody. Settings are compared with those last applied and only
// differences reach Box2D, so this can run before every step and every force.
void PhysicsWorld::Impl::ApplySettings(BodyEntry& e) {
    Rigidbody& rb = *e.rigidbody;
    // The static test catches a new body and one whose previous Rigidbody left; in both cases
    // appliedType may already equal the wanted type.
    if (rb.bodyType != e.appliedType || e.body->GetType() == b2_staticBody) {
        e.appliedType = rb.bodyType;
        e.body->SetType(rb.isKinematic() ? b2_kinematicBody : b2_dynamicBody);
        e.body->SetLinearVelocity({0, 0});
        e.body->SetAngularVelocity(0);
        // SetType makes Box2D recompute the mass from the densities, so the mass must be applied
        // again below.
        e.appliedMass = -1;
    }
    if (rb.linearDamping != e.appliedLinearDamping) e.body->SetLinearDamping(e.appliedLinearDamping = rb.linearDamping);
    if (rb.angularDamping != e.appliedAngularDamping)
        e.body->SetAngularDamping(e.appliedAngularDamping = rb.angularDamping);
    if (rb.freezeRotation != e.appliedFreeze || e.body->IsFixedRotation() != rb.freezeRotation) {
        e.appliedFreeze = rb.freezeRotation;
        e.body->SetFixedRotation(rb.freezeRotation);
        // SetFixedRotation recomputes the mass data as well.
        e.appliedMass = -1;
    }
    // Last, because both blocks above may have asked for it by resetting appliedMass.
    if (rb.mass != e.appliedMass) {
        e.appliedMass = rb.mass;
        UpdateMass(e);
    }
}

void PhysicsWorld::Register(Rigidbody& body) {
    if (body.world_ == this) return;
    // A component belongs to one world at a time, so it leaves the old one first.
    if (body.world_) body.world_->Unregister(body);
    BodyEntry& e = impl_->EntryFor(body.object());
    if (e.rigidbody) {
        Log::Warning("Object '" + body.object().name + "' has a second Rigidbody; it is ignored");
        // Its world_ stays null, so a later Unregister of this component does nothing and leaves
        // the first one in place.
        return;
    }
    e.rigidbody = &body;
    body.world_ = this;
    body.entry_ = &e;
    body.height = body.object().transform.position().y;
    impl_->ApplySettings(e);
    // Must follow ApplySettings, which zeroes the velocity when it sets the body type.
    e.body->SetLinearVelocity(ToB2(body.pendingVelocity_));
    body.pendingVelocity_ = {};
}

void PhysicsWorld::Unregister(Rigidbody& body) {
    if (body.world_ != this) return;
    BodyEntry* e = body.entry_;
    body.world_ = nullptr;
    body.entry_ = nullptr;
    e->rigidbody = nullptr;
    if (e->parts.empty()) return impl_->DestroyEntry(e);
    // The remaining colliders stay in the world as a static body. A Rigidbody that registers later
    // finds the static type and gets its own type applied.
    e->body->SetType(b2_staticBody);
}

void PhysicsWorld::Register(Collider& collider) {
    if (collider.world_ == this) return;
    if (collider.world_) collider.world_->Unregister(collider);
    BodyEntry& e = impl_->EntryFor(collider.object());
    collider.world_ = this;
    collider.entry_ = &e;
    // Each registration gets a new id. A collider that leaves and returns during delivery is
    // therefore not mistaken for the one named in an older event.
    collider.id_ = impl_->nextId++;
    impl_->live[collider.id_] = &collider;
    colliders_.push_back(&collider);
    // The part goes in without a fixture, and RebuildPart fills it in as it does for a changed
    // shape.
    e.parts.push_back({&collider, nullptr});
    impl_->RebuildPart(e, e.parts.back());
    impl_->UpdateMass(e);
}

void PhysicsWorld::Unregister(Collider& collider) {
    if (collider.world_ != this) return;
    BodyEntry* e = collider.entry_;
    auto part = std::find_if(e->parts.begin(), e->parts.end(), [&](const auto& p) { return p.collider == &collider; });
    // Runs while the collider still exists: ending its contacts calls EndContact, which reads the
    // collider's id through the fixture to clear the tracker.
    if (part->fixture) e->body->DestroyFixture(part->fixture);
    e->parts.erase(part);
    impl_->live.erase(collider.id_);
    ++impl_->removals;
    std::erase(colliders_, &collider);
    collider.world_ = nullptr;
    collider.entry_ = nullptr;
    if (e->parts.empty() && !e->rigidbody) return impl_->DestroyEntry(e);
    // The parts that remain take over the share of the mass this one carried.
    impl_->UpdateMass(*e);
}

// --- rigidbody access ---

void PhysicsWorld::ApplyBodyType(Rigidbody& body) { impl_->ApplySettings(*body.entry_); }

// Like the other accessors here, this uses entry_ unchecked, so the Rigidbody must be registered
// with this world.
Vec3 PhysicsWorld::BodyVelocity(const Rigidbody& body) const { return FromB2(body.entry_->body->GetLinearVelocity()); }

// The plane has no vertical axis, so v.y is dropped.
void PhysicsWorld::SetBodyVelocity(Rigidbody& body, Vec3 v) { body.entry_->body->SetLinearVelocity(ToB2(v)); }

float PhysicsWorld::BodyAngularVelocity(const Rigidbody& body) const {
    // Box2D angles grow the opposite way to yaw, so the sign turns on reading and on writing.
    return -body.entry_->body->GetAngularVelocity();
}

void PhysicsWorld::SetBodyAngularVelocity(Rigidbody& body, float radiansPerSecond) {
    // Box2D would still turn a fixed-rotation body set spinning by hand.
    if (body.freezeRotation) return;
    body.entry_->body->SetAngularVelocity(-radiansPerSecond);
}

Vec3 PhysicsWorld::BodyPosition(const Rigidbody& body) const {
    return FromB2(body.entry_->body->GetPosition(), body.height);
}

void PhysicsWorld::ApplyPlanarForce(Rigidbody& body, Vec3 force, ForceMode mode) {
    impl_->ApplySettings(*body.entry_);  // the mass must be current
    b2Body* b = body.entry_->body;
    const b2Vec2 f = ToB2(force);
    switch (mode) {
        case ForceMode::Force: b->ApplyForceToCenter(f, true); break;
        // Multiplying by the mass cancels Box2D's division: an acceleration of 3 on a mass of 2
        // needs a force of 6.
        case ForceMode::Acceleration: b->ApplyForceToCenter(b->GetMass() * f, true); break;
        case ForceMode::Impulse: b->ApplyLinearImpulseToCenter(f, true); break;
        // Set directly, so it also reaches a kinematic body, which Box2D's force and impulse calls
        // ignore.
        case ForceMode::VelocityChange: b->SetLinearVelocity(b->GetLinearVelocity() + f); break;
    }
}

void PhysicsWorld::ApplyTorque(Rigidbody& body, float torque, ForceMode mode) {
    if (body.freezeRotation) return;
    impl_->ApplySettings(*body.entry_);
    b2Body* b = body.entry_->body;
    const float t = -torque;  // Box2D turns the other way round
    switch (mode) {
        case ForceMode::Force: b->ApplyTorque(t, true); break;
        case ForceMode::Acceleration: b->ApplyTorque(b->GetInertia() * t, true); break;
        case ForceMode::Impulse: b->ApplyAngularImpulse(t, true); break;
        case ForceMode::VelocityChange: b->SetAngularVelocity(b->GetAngularVelocity() + t); break;
    }
}

// --- stepping ---

void PhysicsWorld::Impl::PreStep(BodyEntry& e, float dt) {
    // Comes before the simulation, so ShouldCollide decides on the current layer.
    SyncLayer(e);
    bool shapesChanged = false;
    for (auto& part : e.parts) {
        Collider& c = *part.collider;
        if (c.isTrigger != c.builtTrigger_ || !c.DescribesAs(c.built_)) {
            RebuildPart(e, part);
            shapesChanged = true;
        } else if (part.fixture) {
            // Friction and restitution can be set on the existing fixture, so changing them does
            // not end its contacts.
            part.fixture->SetFriction(c.friction);
            part.fixture->SetRestitution(c.restitution);
        }
    }
    // New fixtures start with density 0; this makes ApplySettings below spread the mass again.
    if (shapesChanged) e.appliedMass = -1;
    Rigidbody* rb = e.rigidbody;
    if (rb) ApplySettings(e);
    Vec3 p;
    float yaw = 0;
    e.object->transform.WorldPose(p, yaw);
    // Only a pose that differs from the last one seen is pushed into the body, so untouched
    // objects keep the simulated position. Height is left out, as Box2D has none, and is handled
    // below.
    if (p.x != e.lastPosition.x || p.z != e.lastPosition.z || yaw != e.lastYaw) {
        e.body->SetTransform(ToB2(p), PlanarPose::AngleFromYaw(yaw));
        e.body->SetAwake(true);
    }
    // A dynamic body keeps its integrated height unless game code changed y; a kinematic one takes
    // the transform's height each step.
    if (rb && (p.y != e.lastPosition.y || rb->isKinematic())) rb->height = p.y;
    e.lastPosition = p;
    e.lastYaw = yaw;
    if (rb && rb->hasMoveTarget_) {
        // A move request holds for one step.
        rb->hasMoveTarget_ = false;
        if (rb->isKinematic()) {
            e.moving = true;
            e.moveTarget = rb->moveTarget_;
            e.velocityBeforeMove = e.body->GetLinearVelocity();
            // The speed that covers the gap in exactly this step: 0.1 units with dt 0.02 gives 5
            // units per second. Moving by velocity lets the body push others on its way, which a
            // plain SetTransform would not.
            e.body->SetLinearVelocity((1.0f / dt) * (ToB2(e.moveTarget) - e.body->GetPosition()));
        } else {
            // A dynamic body jumps to the target at once and keeps its velocity and angle.
            e.body->SetTransform(ToB2(rb->moveTarget_), e.body->GetAngle());
            e.body->SetAwake(true);
            rb->height = rb->moveTarget_.y;
        }
    }
    e.preStepPosition = e.body->GetPosition();
    e.preStepAngle = e.body->GetAngle();
}

void PhysicsWorld::Impl::PostStep(BodyEntry& e, float dt) {
    Rigidbody* rb = e.rigidbody;
    // Without a Rigidbody the body is static, so the simulation has nothing to write back.
    if (!rb) return;
    if (e.moving) {
        // Land exactly on the target rather than where integration put it.
        e.moving = false;
        e.body->SetTransform(ToB2(e.moveTarget), e.body->GetAngle());
        // The velocity used for the move was borrowed; without this the body would coast on past
        // its target.
        e.body->SetLinearVelocity(e.velocityBeforeMove);
        rb->height = e.moveTarget.y;
    } else if (rb->isKinematic()) {
        // An unmoved kinematic body leaves its transform (and yaw) untouched.
        if (e.body->GetPosition() == e.preStepPosition && e.body->GetAngle() == e.preStepAngle) return;
    } else {
        rb->IntegrateHeight(dt, owner.gravity);
    }
    Transform& t = e.object->transform;
    const float yaw = PlanarPose::YawFromAngle(e.body->GetAngle());
    t.SetWorldPose(FromB2(e.body->GetPosition(), rb->height), rb->freezeRotation ? nullptr : &yaw);
    // Read back instead of reusing the written values: if the transform returns them slightly
    // altered, the exact comparison in PreStep would take that for a move by game code.
    t.WorldPose(e.lastPosition, e.lastYaw);
}

void PhysicsWorld::Impl::Deliver(const ContactTracker::Event& ev) {
    // Re-checked before every call: a callback may remove either collider,
    // and an object marked destroyed takes no further part.
    // The lookups are repeated only once a collider has left meanwhile.
    Collider* ca = nullptr;
    Collider* cb = nullptr;
    // Differs from removals even at 0, where it wraps round, so the first alive() does the lookup.
    uint64_t seen = removals - 1;
    const auto alive = [&] {
        if (seen != removals) {
            seen = removals;
            auto ia = live.find(ev.a), ib = live.find(ev.b);
            ca = ia != live.end() ? ia->second : nullptr;
            cb = ib != live.end() ? ib->second : nullptr;
        }
        return ca && cb && !ca->object().destroyed() && !cb->object().destroyed();
    };
    // A callback of an earlier event in this step may already have removed one of the two.
    if (!alive()) return;
    Object& a = ca->object();
    Object& b = cb->object();
    const ContactSample& s = ev.sample;
    if (ev.trigger) {
        NotifyAll(a, alive, [&](Component& c) { c.OnTriggerEnter(b); });
        NotifyAll(b, alive, [&](Component& c) { c.OnTriggerEnter(a); });
        return;
    }
    // The sample's normal points from a to b, and each side is told the direction away from the
    // other. With b to the right, the normal is (1, 0, 0) and a receives (-1, 0, 0).
    const Contact forA{&b, s.point, -s.normal, s.velocityB - s.velocityA};
    const Contact forB{&a, s.point, s.normal, s.velocityA - s.velocityB};
    if (ev.begin) {
        NotifyAll(a, alive, [&](Component& c) { c.OnContactBegin(forA); });
        NotifyAll(b, alive, [&](Component& c) { c.OnContactBegin(forB); });
    } else {
        NotifyAll(a, alive, [&](Component& c) { c.OnContactStay(forA); });
        NotifyAll(b, alive, [&](Component& c) { c.OnContactStay(forB); });
    }
}

void PhysicsWorld::Step(float dt) {
    // The negated test refuses NaN as well as zero and negative times; PreStep divides by dt. A
    // locked world is in the middle of its own step and must not be changed.
    if (!(dt > 0) || impl_->world.IsLocked()) return;
    ++stepCount_;
    for (const auto& e : impl_->entries) impl_->PreStep(*e, dt);
    impl_->world.Step(dt, kVelocityIterations, kPositionIterations);
    // All transforms are written before any event goes out, so callbacks see the finished step for
    // every object.
    for (const auto& e : impl_->entries) impl_->PostStep(*e, dt);
    // Samples are taken before the first callback runs, because a callback may remove a collider
    // and with it the contact behind a handle.
    impl_->tracker.TakeEvents(
        [](const void* handle) { return Impl::Sample(const_cast<b2Contact*>(static_cast<const b2Contact*>(handle))); },
        impl_->events);
    for (const auto& ev : impl_->events) impl_->Deliver(ev);
}

}  // namespace eng
