#pragma once
// Real rigid-body physics under the engine's colliders and bodies. Installed as the engine's
// physics backend, it mirrors every non-trigger box or mesh collider without a body as a
// static collider, and every enabled MovingBody with box colliders as a Bullet body: dynamic bodies
// are simulated and written back to their transforms and velocities; kinematic ones follow their
// transforms. A transform or velocity the game sets between steps wins over the simulation.
#include <memory>
#include <vector>

#include "platform/engine/Physics.h"
#include "platform/engine/Ref.h"

class btBroadphaseInterface;
class btCollisionConfiguration;
class btCollisionDispatcher;
class btSequentialImpulseConstraintSolver;
class btDiscreteDynamicsWorld;
class btRigidBody;

namespace physics {

class BulletVehicle;
struct VehicleSetup;

struct RayHit {
    engine::Vector3 point;
    engine::Vector3 normal;
    float distance = 0;
};

class BulletWorld : public engine::PhysicsBackend {
  public:
    BulletWorld();
    ~BulletWorld() override;
    BulletWorld(const BulletWorld&) = delete;
    BulletWorld& operator=(const BulletWorld&) = delete;

    // Makes a world the engine's backend for as long as it lives.
    static std::unique_ptr<BulletWorld> Install();
    // The engine's backend when it is a BulletWorld, else nullptr.
    static BulletWorld* Installed();

    void Step(float dt) override;
    bool Owns(const engine::MovingBody& body) const override;

    // A raycast vehicle on the chassis body (which needs at least one box collider).
    BulletVehicle* AddVehicle(engine::MovingBody* chassis, const VehicleSetup& setup);
    void RemoveVehicle(BulletVehicle* vehicle);
    // The vehicle riding on `chassis`, if any. A chassis that leaves the world (hidden or
    // destroyed) takes its vehicle with it, so holders look it up rather than keep it.
    BulletVehicle* VehicleFor(const engine::MovingBody* chassis);
    // Simulates `body` as an upright capsule fitted in its box: it turns about the vertical
    // only and slides along walls, as a character does. Lasts while `body` exists.
    void StandUpright(engine::MovingBody* body);
    bool Raycast(engine::Vector3 from, engine::Vector3 to, RayHit* hit = nullptr);

    std::size_t staticCount() const;
    std::size_t bodyCount() const;
    btDiscreteDynamicsWorld* dynamicsWorld() { return world_.get(); }
    // The Bullet body mirroring `body`, made now if needed; nullptr when it has no box collider.
    btRigidBody* BodyFor(engine::MovingBody* body);

  private:
    struct StaticEntry;
    struct BodyEntry;
    void SyncStatics();
    void SyncBodies();
    void WriteBack();
    BodyEntry* Ensure(engine::MovingBody* body);

    std::unique_ptr<btCollisionConfiguration> config_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    std::vector<std::unique_ptr<StaticEntry>> statics_;
    std::vector<std::unique_ptr<BodyEntry>> bodies_;
    std::vector<std::unique_ptr<BulletVehicle>> vehicles_;
    std::vector<engine::Ref<engine::MovingBody>> upright_;
};

}  // namespace physics
