#pragma once

#include <btBulletDynamicsCommon.h>

#include <list>

#include "engine/physics/Geometry.h"
#include "engine/physics/World.h"

namespace Physics {

/// Mirrors the bodies and the solid colliders in Bullet. The components hold the truth: it is copied in before each
/// step and back after it, so rules may change anything at any time.
class World::Dynamics : private btOverlapFilterCallback {
public:
    explicit Dynamics(const World& owner);

    void Forget(const Component& component);
    /// Moves the bodies by one step and appends the solid contacts.
    void Step(std::vector<Contact>& contacts);

private:
    struct Piece {
        Collider* collider;
        Collider::Shape shape;
        Vec3 offset;
        Quat turn;

        bool Matches(const Piece& other) const;
    };
    /// A body with its solid colliders, or one solid collider without a body.
    struct Actor {
        Component* owner;
        Rigidbody* body;
        bool dynamic = false;
        float mass = 0;
        int layer = 0;
        std::vector<Piece> pieces;
        std::vector<std::unique_ptr<btConvexShape>> shapes;
        std::unique_ptr<btCompoundShape> compound;
        std::unique_ptr<btRigidBody> simulated;
    };

    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
    void Mirror(Component& owner, Rigidbody* body, const std::vector<Collider*>& colliders);
    void Rebuild(Actor& actor);
    static void CopyIn(Actor& actor);
    void CollectContacts(std::vector<Contact>& contacts);

    const World& _owner;
    btDefaultCollisionConfiguration _configuration;
    btCollisionDispatcher _dispatcher{&_configuration};
    btDbvtBroadphase _broadphase;
    btSequentialImpulseConstraintSolver _solver;
    btDiscreteDynamicsWorld _world{&_dispatcher, &_broadphase, &_solver, &_configuration};
    std::list<Actor> _actors;
};

}  // namespace Physics
