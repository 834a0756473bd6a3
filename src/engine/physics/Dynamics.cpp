/*
 * Simulates the scene's bodies with Bullet, keeping one `Actor` per body or bare solid collider.
 * `Step` mirrors the scene into the actors, advances the world, gathers contacts and writes poses
 * and velocities back to the dynamic bodies. Scene values are copied in before each simulation
 * step, so changes made in between count, while a Bullet object is rebuilt when its pieces, mass
 * or layer change. Bullet holds plain pointers to bodies, shapes and actors, so an actor must
 * leave the world before it is destroyed and keep its address while it is there.
 */
#include "engine/physics/Dynamics.h"

#include <map>

#include "engine/Time.h"

namespace Physics {
namespace {

constexpr float Tolerance = 1e-3f, TouchingDistance = 0.01f;

Vec3 FreeAxes(glm::bvec3 frozen) {
    return Vec3(1) - Vec3(frozen);
}

}  // namespace

// The comparison is with the pieces of the last rebuild, so slow changes add up until they pass
// the tolerance, while mere rounding causes no rebuild. The absolute value is needed because q and
// -q are the same rotation; 0.99999 allows about half a degree.
bool World::Dynamics::Piece::Matches(const Piece& other) const {
    return collider == other.collider && glm::distance(shape.halfSize, other.shape.halfSize) < Tolerance &&
           glm::distance(offset, other.offset) < Tolerance && std::abs(glm::dot(turn, other.turn)) > 0.99999f;
}

World::Dynamics::Dynamics(const World& owner) : _owner(owner) {
    _world.getPairCache()->setOverlapFilterCallback(this);
}

bool World::Dynamics::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    const auto actorOf = [](btBroadphaseProxy* proxy) {
        return static_cast<const Actor*>(static_cast<btCollisionObject*>(proxy->m_clientObject)->getUserPointer());
    };
    const Actor &first = *actorOf(a), &second = *actorOf(b);
    return (first.dynamic || second.dynamic) && _owner.LayersMeet(first.layer, second.layer);
}

void World::Dynamics::Forget(const Component& component) {
    _actors.remove_if([&](const Actor& actor) {
        const auto isIt = [&](const Piece& piece) { return piece.collider == &component; };
        // Losing one collider drops the whole body's actor; the next `Step` that mirrors the body
        // builds it again from what is left.
        if (actor.owner != &component && std::ranges::none_of(actor.pieces, isIt)) return false;
        _world.removeRigidBody(actor.simulated.get());
        return true;
    });
}

void World::Dynamics::Mirror(Component& owner, Rigidbody* body, const std::vector<Collider*>& colliders) {
    const GameObject& object = owner.Object();
    // Pieces are kept relative to the object, so moving or turning it leaves them equal and costs
    // no rebuild.
    const Quat toLocal = Math::Inverse(object.Rotation());
    std::vector<Piece> pieces;
    for (Collider* collider : colliders) {
        const Solid solid = Solid::Of(*collider);
        if (solid.IsVoid()) continue;
        pieces.push_back(
            {collider, solid.shape, toLocal * (solid.center - object.Position()), toLocal * solid.rotation});
    }
    const auto known = std::ranges::find(_actors, &owner, &Actor::owner);
    Actor& actor = known != _actors.end() ? *known : _actors.emplace_back(&owner, body);
    const bool dynamic = body && !body->IsKinematic;
    const float mass = dynamic ? body->Mass : 0;
    if (!actor.simulated || actor.mass != mass || actor.layer != object.Layer() ||
        !std::ranges::equal(actor.pieces, pieces, &Piece::Matches)) {
        actor.dynamic = dynamic;
        actor.mass = mass;
        actor.layer = object.Layer();
        actor.pieces = std::move(pieces);
        Rebuild(actor);
    }
    CopyIn(actor);
}

void World::Dynamics::Rebuild(Actor& actor) {
    if (actor.simulated) _world.removeRigidBody(actor.simulated.get());
    actor.compound = std::make_unique<btCompoundShape>(false);
    actor.shapes.clear();
    if (actor.pieces.empty()) {
        // A body with nothing solid still flies; Bullet wants a shape for it all the same.
        actor.compound->addChildShape(btTransform::getIdentity(),
                                      actor.shapes.emplace_back(new btSphereShape(0.5f)).get());
    }
    for (const Piece& piece : actor.pieces) {
        // Children are added in the order of `pieces`, because `CollectContacts` uses the child
        // index of a contact to find the collider.
        actor.compound->addChildShape(ToBullet(piece.offset, piece.turn),
                                      actor.shapes.emplace_back(MakeBulletShape(piece.shape)).get());
    }
    btVector3 inertia(0, 0, 0);
    if (actor.dynamic) actor.compound->calculateLocalInertia(actor.mass, inertia);
    btRigidBody& simulated =
        *(actor.simulated = std::make_unique<btRigidBody>(actor.mass, nullptr, actor.compound.get(), inertia));
    int flags = simulated.getCollisionFlags();
    // Mass 0 made the object static; a kinematic one needs its own flag instead.
    if (actor.body && !actor.dynamic) flags = btCollisionObject::CF_KINEMATIC_OBJECT;
    if (actor.pieces.empty()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    simulated.setCollisionFlags(flags);
    simulated.setCenterOfMassTransform(ToBullet(actor.owner->Object().Position(), actor.owner->Object().Rotation()));
    // Must come before `addRigidBody`, which can call the overlap filter, and that reads the actor
    // from this pointer.
    simulated.setUserPointer(&actor);
    _world.addRigidBody(&simulated);
    if (actor.body) simulated.forceActivationState(DISABLE_DEACTIVATION);
}

void World::Dynamics::CopyIn(Actor& actor) {
    btRigidBody& simulated = *actor.simulated;
    const btTransform pose = ToBullet(actor.owner->Object().Position(), actor.owner->Object().Rotation());
    // Bullet multiplies the two sides' figures: a bare collider leaves both to the body that hits it.
    simulated.setFriction(actor.body ? actor.body->Friction : 1);
    simulated.setRestitution(actor.dynamic ? actor.body->Bounciness : 1);
    if (!actor.dynamic) return simulated.setWorldTransform(pose);

    const Rigidbody& body = *actor.body;
    const Vec3 moves = FreeAxes(body.FreezePosition), turns = FreeAxes(body.FreezeRotation);
    // Drag takes a share of the speed at each step: drag 2 with a step of 0.02 s would keep 0.96.
    // The clamp lets heavy drag stop a body but not reverse it.
    const auto kept = [](float drag) { return Math::Clamp01(1 - drag * Time::PhysicsStep); };
    simulated.setLinearFactor(ToBullet(moves));
    simulated.setAngularFactor(ToBullet(turns));
    // Bullet gives a body the world's gravity when it is added, so this has to follow `Rebuild`.
    simulated.setGravity(ToBullet(body.UseGravity ? Gravity : Vec3(0)));
    simulated.setLinearVelocity(ToBullet(body.Velocity * moves * kept(body.Drag)));
    simulated.setAngularVelocity(ToBullet(body.AngularVelocity * turns * kept(body.AngularDrag)));
    simulated.setCenterOfMassTransform(pose);
    if (actor.pieces.empty()) return;
    // With a thickness of 0.5, a body that moves more than 0.5 in one step is swept with a sphere
    // of radius 0.4, so that it does not jump through thin walls.
    const float thickness = Solid{actor.pieces[0].shape}.InnerRadius();
    simulated.setCcdMotionThreshold(thickness);
    simulated.setCcdSweptSphereRadius(thickness * 0.8f);
}

void World::Dynamics::Step(std::vector<Contact>& contacts) {
    const auto& bodies = Roster<Rigidbody>::Members;
    if (std::ranges::all_of(bodies, &Rigidbody::IsKinematic)) return;

    std::map<Rigidbody*, std::vector<Collider*>> owned;
    for (Collider* collider : Roster<Collider>::Members) {
        Rigidbody* body = collider->Body();
        const bool standsAlone = !body || !body->IsLive();
        if (standsAlone && !collider->IsTrigger) {
            Mirror(*collider, nullptr, {collider});
            continue;
        }
        // A collider that has come under a live body or turned into a trigger gives up the actor
        // it had as a bare one.
        if (std::ranges::find(_actors, collider, &Actor::owner) != _actors.end()) Forget(*collider);
        if (!collider->IsTrigger) owned[body].push_back(collider);
    }
    // Indexing adds an empty list for a body without solid colliders, so that it is mirrored too.
    for (Rigidbody* body : bodies) Mirror(*body, body, owned[body]);

    // Zero substeps make Bullet take a single step of exactly the given length, with no time saved
    // up for later.
    _world.stepSimulation(Time::PhysicsStep, 0);
    CollectContacts(contacts);
    for (const Actor& actor : _actors) {
        if (!actor.dynamic) continue;
        const btTransform& pose = actor.simulated->getWorldTransform();
        actor.body->Object().SetPosition(FromBullet(pose.getOrigin()));
        // Skipped for a body that is not spinning, so that the trip through Bullet's matrix does
        // not slowly alter its rotation.
        if (!actor.simulated->getAngularVelocity().fuzzyZero())
            actor.body->Object().SetRotation(FromBullet(pose.getRotation()));
        actor.body->Velocity = FromBullet(actor.simulated->getLinearVelocity());
        actor.body->AngularVelocity = FromBullet(actor.simulated->getAngularVelocity());
    }
}

/// Runs before the velocities are copied back, so that a contact tells how fast the two met.
void World::Dynamics::CollectContacts(std::vector<Contact>& contacts) {
    const auto velocity = [](const Actor& actor) { return actor.dynamic ? actor.body->Velocity : Vec3(0); };
    const auto collider = [](const Actor& actor, int piece) {
        return actor.pieces[size_t(std::clamp(piece, 0, int(actor.pieces.size()) - 1))].collider;
    };
    for (int i = 0; i < _dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *_dispatcher.getManifoldByIndexInternal(i);
        const auto& a = *static_cast<const Actor*>(manifold.getBody0()->getUserPointer());
        const auto& b = *static_cast<const Actor*>(manifold.getBody1()->getUserPointer());
        if (a.pieces.empty() || b.pieces.empty()) continue;
        for (int j = 0; j < manifold.getNumContacts(); ++j) {
            const btManifoldPoint& point = manifold.getContactPoint(j);
            // Bullet also keeps points for shapes that are near but apart: a gap of 0.03 without
            // an impulse is no touch.
            if (point.getDistance() > TouchingDistance && point.getAppliedImpulse() == 0) continue;
            const Contact contact{collider(a, point.m_index0),
                                  collider(b, point.m_index1),
                                  false,
                                  FromBullet(point.getPositionWorldOnB()),
                                  FromBullet(point.m_normalWorldOnB),
                                  velocity(a) - velocity(b)};
            // The first point found stands for the pair, so further points and manifolds add no
            // second contact.
            if (std::ranges::none_of(contacts, [&](const Contact& c) { return c.SamePair(contact); }))
                contacts.push_back(contact);
        }
    }
}

}  // namespace Physics
