/*
 * Mirrors the engine's colliders and moving bodies into a Bullet world, steps it and copies the
 * results back. Each step syncs the fixed colliders, then the bodies, simulates, and writes poses
 * and velocities to the engine. Entries remember the values last exchanged, which is how a change
 * made by the game is told from a result of the simulation. Bullet holds plain pointers to the
 * bodies and shapes owned here, so a body must leave the world before its entry is destroyed, and
 * a vehicle must go before its chassis.
 */
#include "platform/physics/BulletWorld.h"

#include <algorithm>
#include <unordered_map>

#include "platform/engine/Log.h"
#include "platform/engine/MeshCollider.h"
#include "platform/engine/Node.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/BulletVehicle.h"

namespace physics {

using engine::BoxCollider;
using engine::Collider;
using engine::MovingBody;
using engine::Quaternion;
using engine::Vector3;

namespace {

// Index in the high half, generation in the low: index 3 with generation 2 gives 0x300000002.
// Objects that share an index but not a generation get different keys.
uint64_t Key(const engine::EngineObject* o) {
    engine::ObjectId id = o->objectId();
    return (static_cast<uint64_t>(id.index) << 32) | id.generation;
}

Vector3 Abs(Vector3 v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}

bool Usable(const engine::Component* c) {
    return c && c->isLive() && !c->destroyRequested();
}

}  // namespace

// One fixed collider's copy in Bullet. The order of the members matters: they are destroyed from
// last to first, so the body goes before its shape, and the shape before the triangles it reads.
struct BulletWorld::StaticEntry {
    engine::Ref<Collider> collider;
    std::unique_ptr<btTriangleMesh> triangles;  // a mesh collider's, baked at its scale
    std::shared_ptr<const engine::MeshData> mesh;
    std::unique_ptr<btCollisionShape> shape;
    // A body of mass 0 rather than a bare collision object: vehicle rays only stand on bodies.
    std::unique_ptr<btRigidBody> object;
    // What the shape and pose were last built from, in the engine's terms; SyncStatics compares
    // against these.
    Vector3 position, scale, size, center;
    Quaternion rotation;
    bool seen = false;
};

// One moving body's copy in Bullet. `rigid` points at the motion state and the shape, and is
// declared after them so that it is destroyed first.
struct BulletWorld::BodyEntry {
    engine::Ref<MovingBody> body;
    std::unique_ptr<btCompoundShape> shape;
    // The compound shape only points at its children, so they are owned here.
    std::vector<std::unique_ptr<btConvexInternalShape>> parts;
    std::unique_ptr<btDefaultMotionState> motion;
    std::unique_ptr<btRigidBody> rigid;
    // Kept with the mass so that a body turned kinematic, which sets both to zero, can get them
    // back.
    btVector3 inertia{0, 0, 0};
    float mass = 1;
    bool kinematic = false;
    // The pose and velocities last exchanged with the engine, the angular one in degrees per
    // second as the engine keeps it.
    Vector3 lastPosition, lastVelocity, lastAngular;
    Quaternion lastRotation;
    bool seen = false;
};

BulletWorld::BulletWorld()
    : config_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(config_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(),
                                                       solver_.get(), config_.get())) {
    world_->setGravity(ToBt(engine::Physics::gravity()));
}

BulletWorld::~BulletWorld() {
    // Another backend may have been set since; that one is left in place.
    if (engine::Physics::backend() == this) engine::Physics::SetBackend(nullptr);
    // Each vehicle's destructor may call the world and so must run while the world and the chassis
    // bodies still exist.
    vehicles_.clear();
    for (auto& b : bodies_) world_->removeRigidBody(b->rigid.get());
    for (auto& s : statics_)
        if (s->object) world_->removeRigidBody(s->object.get());
}

// The caller owns the world; the engine gets only a plain pointer, which the destructor clears.
std::unique_ptr<BulletWorld> BulletWorld::Install() {
    auto world = std::make_unique<BulletWorld>();
    engine::Physics::SetBackend(world.get());
    return world;
}

BulletWorld* BulletWorld::Installed() {
    // Null when no backend is set or when it is of another type.
    return dynamic_cast<BulletWorld*>(engine::Physics::backend());
}

std::size_t BulletWorld::staticCount() const {
    return statics_.size();
}
std::size_t BulletWorld::bodyCount() const {
    return bodies_.size();
}

bool BulletWorld::Owns(const MovingBody& body) const {
    return std::any_of(bodies_.begin(), bodies_.end(),
                       [&](auto& e) { return e->body.get() == &body; });
}

namespace {

// Bullet's triangle shape for a mesh, its corners scaled as the node is.
std::unique_ptr<btTriangleMesh> Triangles(const engine::MeshData& mesh, Vector3 scale) {
    auto triangles = std::make_unique<btTriangleMesh>();
    // Indices left over at the end that make no whole triangle are skipped: 7 indices give 2
    // triangles.
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        btVector3 corner[3];
        for (int k = 0; k < 3; ++k) {
            uint32_t index = mesh.indices[i + static_cast<std::size_t>(k)];
            if (index >= mesh.positions.size()) return triangles;  // a damaged mesh ends here
            corner[k] = ToBt(Vector3::Scale(mesh.positions[index], scale));
        }
        triangles->addTriangle(corner[0], corner[1], corner[2]);
    }
    return triangles;
}

}  // namespace

// Matches the fixed bodies to the engine's colliders: finds or makes an entry for each solid
// collider, rebuilds its shape when its measurements changed, moves it when its pose changed, and
// drops the entries no collider claimed.
void BulletWorld::SyncStatics() {
    std::unordered_map<uint64_t, StaticEntry*> byKey;
    for (auto& s : statics_) {
        s->seen = false;
        // An entry whose collider is gone gets no key, stays unseen and is dropped at the end.
        if (Collider* c = s->collider.get()) byKey[Key(c)] = s.get();
    }
    for (Collider* c : engine::Physics::colliders()) {
        auto* box = dynamic_cast<BoxCollider*>(c);
        auto* meshCollider = dynamic_cast<engine::MeshCollider*>(c);
        if (!box && !(meshCollider && meshCollider->mesh)) continue;
        // A collider on a moving body is left to that body's compound shape. One that becomes a
        // trigger or is disabled is skipped here, so its entry is dropped below.
        if (!Usable(c) || c->isTrigger || !c->stopsBodies || c->attachedMovingBody()) continue;
        const engine::Transform& t = c->node()->transform();
        Vector3 pos = t.position(), scale = Abs(t.worldScale());
        Quaternion rot = t.rotation();
        // A mesh has no size of its own; the constant keeps the comparison below from asking for a
        // rebuild.
        Vector3 size = box ? box->size : Vector3::One();
        StaticEntry* e = byKey.count(Key(c)) ? byKey[Key(c)] : nullptr;
        bool reshape = !e || !Near(e->scale, scale) || !Near(e->size, size) ||
                       !Near(e->center, c->center) ||
                       (meshCollider && e->mesh != meshCollider->mesh);
        if (!e) {
            statics_.push_back(std::make_unique<StaticEntry>());
            e = statics_.back().get();
            e->collider = c;
        }
        e->seen = true;
        if (reshape) {
            // Taken apart from the outside in: out of the world, then the body, then the shape.
            // Only after that may the triangles be replaced, since the old shape reads them.
            if (e->object) world_->removeRigidBody(e->object.get());
            e->object.reset();
            e->shape.reset();
            if (box) {
                // Bullet takes half extents: size (2, 1, 4) at scale (1, 2, 1) gives (1, 1, 2).
                e->shape = std::make_unique<btBoxShape>(ToBt(Vector3::Scale(size, scale) * 0.5f));
            } else {
                e->mesh = meshCollider->mesh;
                e->triangles = Triangles(*e->mesh, scale);
                if (e->triangles->getNumTriangles() > 0)
                    e->shape = std::make_unique<btBvhTriangleMeshShape>(e->triangles.get(), true);
            }
            e->position = Vector3{1e9f, 0, 0};  // forces the pose below
            e->size = size;
            e->scale = scale;
            e->center = c->center;
            if (!e->shape) continue;  // a mesh without triangles stands nowhere
            // Mass 0 makes the body static in Bullet.
            btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, e->shape.get());
            // Bullet multiplies the frictions of two touching bodies, so 1 leaves the moving
            // body's own value to decide.
            info.m_friction = 1.0f;
            e->object = std::make_unique<btRigidBody>(info);
            world_->addRigidBody(e->object.get());
        }
        if (!e->object) continue;
        if (!Near(e->position, pos) || !Near(e->rotation, rot)) {
            // A box stands about its centre; a mesh's corners are already in the node's frame.
            Vector3 origin =
                box ? t.LocalToWorld(c->center) : pos + rot * Vector3::Scale(c->center, scale);
            e->object->setWorldTransform(btTransform(ToBt(rot), ToBt(origin)));
            e->position = pos;
            e->rotation = rot;
        }
    }
    std::erase_if(statics_, [&](auto& s) {
        if (s->seen) return false;
        // The predicate also takes the body out of the world, since the entry is destroyed right
        // after.
        if (s->object) world_->removeRigidBody(s->object.get());
        return true;
    });
}

// Returns the entry for a body, building it on first use. The boxes are read only at that time and
// merged into one compound shape. Without a usable box nothing is stored and the result is null,
// so SyncBodies tries again on the next step.
BulletWorld::BodyEntry* BulletWorld::Ensure(MovingBody* rb) {
    for (auto& e : bodies_)
        if (e->body.get() == rb) return e.get();
    // The body's shape: every non-trigger box collider on its object and on children that
    // don't have a body of their own.
    const engine::Transform& bt = rb->node()->transform();
    Quaternion invRot = bt.rotation().Inverse();
    auto entry = std::make_unique<BodyEntry>();
    entry->shape = std::make_unique<btCompoundShape>();
    for (BoxCollider* box : rb->node()->FindAllInChildren<BoxCollider>(true)) {
        if (box->isTrigger || box->attachedMovingBody() != rb) continue;
        const engine::Transform& ct = box->node()->transform();
        Vector3 half = Vector3::Scale(box->size, Abs(ct.worldScale())) * 0.5f;
        entry->parts.push_back(std::make_unique<btBoxShape>(ToBt(half)));
        // Bullet places child shapes in the body's own frame, so the world pose is taken back
        // through the body's. With an unturned body at (10, 0, 0), a box centred at (10, 1, 0)
        // lands at (0, 1, 0).
        Vector3 localCentre = invRot * (ct.LocalToWorld(box->center) - bt.position());
        Quaternion localRot = invRot * ct.rotation();
        entry->shape->addChildShape(btTransform(ToBt(localRot), ToBt(localCentre)),
                                    entry->parts.back().get());
    }
    if (entry->parts.empty()) return nullptr;
    bool upright =
        std::any_of(upright_.begin(), upright_.end(), [&](auto& u) { return u.get() == rb; });
    if (upright) {
        // One capsule in the first box: its rounded foot rides over kerbs a box would catch on.
        btTransform place = entry->shape->getChildTransform(0);
        btVector3 half =
            static_cast<btBoxShape*>(entry->parts[0].get())->getHalfExtentsWithMargin();
        btScalar radius = std::min(half.x(), half.z());
        // The length between the centres of the two round ends. Half extents (0.3, 0.9, 0.3) give
        // radius 0.3 and 1.2 between, 1.8 tall like the box. A box lower than it is wide gives 0,
        // a sphere.
        btScalar straight = std::max(btScalar(0), 2 * half.y() - 2 * radius);
        // The old compound goes before the boxes it points at; the box's placement and extents
        // were copied out above.
        entry->shape = std::make_unique<btCompoundShape>();
        entry->parts.clear();
        entry->parts.push_back(std::make_unique<btCapsuleShape>(radius, straight));
        entry->shape->addChildShape(place, entry->parts.back().get());
    }
    entry->body = rb;
    // A mass of 0 would make the body static in Bullet.
    entry->mass = rb->mass > 0 ? rb->mass : 1.0f;
    entry->shape->calculateLocalInertia(entry->mass, entry->inertia);
    entry->motion = std::make_unique<btDefaultMotionState>(
        btTransform(ToBt(bt.rotation()), ToBt(bt.position())));
    btRigidBody::btRigidBodyConstructionInfo info(entry->mass, entry->motion.get(),
                                                  entry->shape.get(), entry->inertia);
    // As frictions multiply, 0 lets an upright body slide along whatever it touches, while 0.8
    // against a fixed collider's 1 stays 0.8.
    info.m_friction = upright ? 0.0f : 0.8f;
    entry->rigid = std::make_unique<btRigidBody>(info);
    // Turns about the vertical axis only, so a knock cannot tip it over.
    if (upright) entry->rigid->setAngularFactor(btVector3(0, 1, 0));
    // Every body starts dynamic; SyncBodies turns it kinematic when it does not follow physics.
    entry->kinematic = false;
    world_->addRigidBody(entry->rigid.get());
    entry->lastPosition = bt.position();
    entry->lastRotation = bt.rotation();
    entry->rigid->setLinearVelocity(ToBt(rb->velocity));
    // The engine keeps degrees per second, Bullet radians: 180 becomes about 3.14.
    entry->rigid->setAngularVelocity(ToBt(rb->angularVelocity * engine::math::kRadiansPerDegree));
    entry->lastVelocity = rb->velocity;
    entry->lastAngular = rb->angularVelocity;
    bodies_.push_back(std::move(entry));
    return bodies_.back().get();
}

// Builds the body if need be, so it can be had before the first step. Null for a null body or one
// without a usable box.
btRigidBody* BulletWorld::BodyFor(MovingBody* body) {
    BodyEntry* e = body ? Ensure(body) : nullptr;
    return e ? e->rigid.get() : nullptr;
}

// Carries the game's changes into Bullet before the step: switches bodies between dynamic and
// kinematic, pushes poses and velocities that differ from those last exchanged, and drops bodies
// that are gone or no longer live.
void BulletWorld::SyncBodies() {
    for (auto& e : bodies_) e->seen = false;
    for (MovingBody* rb : engine::Physics::bodies()) {
        if (!Usable(rb)) continue;
        BodyEntry* e = Ensure(rb);
        if (!e) continue;
        e->seen = true;
        btRigidBody* r = e->rigid.get();
        const engine::Transform& t = rb->node()->transform();

        // `kinematic` should be the opposite of `followsPhysics`, so equal values mean the game
        // has switched it.
        if (rb->followsPhysics == e->kinematic) {
            // Bullet picks a body's collision group from its flags when it is added, so the flags
            // change while it is out of the world.
            world_->removeRigidBody(r);
            if (!rb->followsPhysics) {
                r->setMassProps(0, btVector3(0, 0, 0));
                r->setCollisionFlags(r->getCollisionFlags() |
                                     btCollisionObject::CF_KINEMATIC_OBJECT);
                r->setActivationState(DISABLE_DEACTIVATION);
                r->setLinearVelocity(btVector3(0, 0, 0));
                r->setAngularVelocity(btVector3(0, 0, 0));
            } else {
                r->setMassProps(e->mass, e->inertia);
                r->setCollisionFlags(r->getCollisionFlags() &
                                     ~btCollisionObject::CF_KINEMATIC_OBJECT);
                // A plain setActivationState does not leave DISABLE_DEACTIVATION, which the
                // kinematic branch has set.
                r->forceActivationState(ACTIVE_TAG);
                r->setLinearVelocity(ToBt(rb->velocity));
            }
            r->updateInertiaTensor();
            world_->addRigidBody(r);
            e->kinematic = !rb->followsPhysics;
            // Follows the wake-up above, because SetActing(true) replaces that state with one in
            // which the chassis never falls asleep.
            for (auto& v : vehicles_)
                if (v->chassis() == r) v->SetActing(!e->kinematic);
        }
        // Must come after the mass is restored and the body added again: addRigidBody gives a
        // dynamic body the world's gravity, which would override a body that does not fall.
        r->setGravity(rb->falls && rb->followsPhysics ? world_->getGravity() : btVector3(0, 0, 0));

        Vector3 pos = t.position();
        Quaternion rot = t.rotation();
        // A kinematic body follows its node on each step. A dynamic one is placed only when the
        // game moved it since the last exchange; otherwise Bullet's own pose stands.
        if (e->kinematic || !Near(pos, e->lastPosition) || !Near(rot, e->lastRotation)) {
            btTransform tr(ToBt(rot), ToBt(pos));
            r->setWorldTransform(tr);
            r->setInterpolationWorldTransform(tr);
            e->motion->setWorldTransform(tr);
            // A sleeping body would not react to its new place.
            r->activate(true);
            e->lastPosition = pos;
            e->lastRotation = rot;
        }
        if (!e->kinematic) {
            // If WriteBack stored (0, 0, 5) and the game has since set (0, 0, 8), the new velocity
            // is pushed; left alone, Bullet keeps its own.
            if (!Near(rb->velocity, e->lastVelocity)) {
                r->setLinearVelocity(ToBt(rb->velocity));
                r->activate(true);
            }
            if (!Near(rb->angularVelocity, e->lastAngular)) {
                r->setAngularVelocity(ToBt(rb->angularVelocity * engine::math::kRadiansPerDegree));
                r->activate(true);
            }
        }
    }
    std::erase_if(bodies_, [&](auto& e) {
        if (e->seen) return false;
        // Vehicles on this chassis go first, as they point at its body. Pointers to either that
        // were handed out end here.
        std::erase_if(vehicles_, [&](auto& v) { return v->chassis() == e->rigid.get(); });
        world_->removeRigidBody(e->rigid.get());
        return true;
    });
}

void BulletWorld::WriteBack() {
    for (auto& e : bodies_) {
        MovingBody* rb = e->body.get();
        // A kinematic body is driven by its node, so there is nothing to copy back.
        if (!rb || e->kinematic) continue;
        btTransform tr = e->rigid->getWorldTransform();
        engine::Transform& t = rb->node()->transform();
        t.SetPosition(FromBt(tr.getOrigin()));
        t.SetRotation(FromBt(tr.getRotation()));
        rb->velocity = FromBt(e->rigid->getLinearVelocity());
        rb->angularVelocity =
            FromBt(e->rigid->getAngularVelocity()) * engine::math::kDegreesPerRadian;
        // Read back from the node rather than from `tr`, so any rounding on the way through the
        // transform is not taken for a move by the game on the next step.
        e->lastPosition = t.position();
        e->lastRotation = t.rotation();
        e->lastVelocity = rb->velocity;
        e->lastAngular = rb->angularVelocity;
    }
}

void BulletWorld::Step(float dt) {
    SyncStatics();
    SyncBodies();
    // With 0 substeps Bullet advances once by exactly `dt`, with no fixed inner step, so the
    // caller decides how fine the simulation is.
    world_->stepSimulation(dt, 0);
    WriteBack();
}

// The world owns the vehicle; the pointer holds until RemoveVehicle, or until the chassis is
// dropped or rebuilt.
BulletVehicle* BulletWorld::AddVehicle(MovingBody* chassis, const VehicleSetup& setup) {
    btRigidBody* body = BodyFor(chassis);
    if (!body) {
        engine::Log::Error("A vehicle needs a chassis body with a box collider");
        return nullptr;
    }
    vehicles_.push_back(std::make_unique<BulletVehicle>(world_.get(), body, setup));
    // The chassis is being held, so the vehicle waits outside the world until SyncBodies turns the
    // body dynamic.
    if (body->isStaticOrKinematicObject()) vehicles_.back()->SetActing(false);
    return vehicles_.back().get();
}

// Finds the vehicle by way of the chassis' entry, so a body not yet built here gives null.
BulletVehicle* BulletWorld::VehicleFor(const MovingBody* chassis) {
    for (auto& e : bodies_) {
        if (e->body.get() != chassis) continue;
        for (auto& v : vehicles_)
            if (v->chassis() == e->rigid.get()) return v.get();
    }
    return nullptr;
}

void BulletWorld::StandUpright(MovingBody* body) {
    if (!body) return;
    // References to bodies that no longer exist are cleared out so the list does not grow.
    std::erase_if(upright_, [](auto& u) { return !u.get(); });
    for (auto& u : upright_)
        if (u.get() == body) return;
    upright_.emplace_back(body);
    // A body already simulated is rebuilt with the capsule on the next step.
    std::erase_if(bodies_, [&](auto& e) {
        if (e->body.get() != body) return false;
        // The rebuilt body is a new object, so vehicles on the old one end here and have to be
        // added again.
        std::erase_if(vehicles_, [&](auto& v) { return v->chassis() == e->rigid.get(); });
        world_->removeRigidBody(e->rigid.get());
        return true;
    });
}

void BulletWorld::RemoveVehicle(BulletVehicle* vehicle) {
    // Destroying the vehicle takes it out of the world; a pointer not in the list changes nothing.
    std::erase_if(vehicles_, [&](auto& v) { return v.get() == vehicle; });
}

// Finds the nearest hit on the segment between the points, among bodies as they stood when last
// synced or stepped. `hit` may be null when only the answer matters, and is left untouched on a
// miss.
bool BulletWorld::Raycast(Vector3 from, Vector3 to, RayHit* hit) {
    btCollisionWorld::ClosestRayResultCallback result(ToBt(from), ToBt(to));
    world_->rayTest(ToBt(from), ToBt(to), result);
    if (!result.hasHit()) return false;
    if (hit) {
        hit->point = FromBt(result.m_hitPointWorld);
        hit->normal = FromBt(result.m_hitNormalWorld);
        hit->distance = (hit->point - from).Magnitude();
    }
    return true;
}

}  // namespace physics
