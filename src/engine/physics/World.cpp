/*
 * Runs a physics step and turns its contacts into enter, stay and exit calls. `Dynamics` moves the
 * bodies and supplies the solid contacts, trigger contacts are then searched here along the way
 * each collider moved, and comparing the result with the last step's contacts gives the phase of
 * each. Listeners are called only after the new contacts are stored.
 */
#include "engine/physics/World.h"

#include <BulletCollision/NarrowPhaseCollision/btContinuousConvexCollision.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>

#include "base/Log.h"
#include "engine/physics/Dynamics.h"

namespace Physics {
namespace {

/// Whether the first, sliding along `flight` (relative to the second) to where it is now, touches the second.
bool SweptInto(const Solid& first, const Solid& second, Vec3 flight) {
    const auto mine = MakeBulletShape(first.shape), theirs = MakeBulletShape(second.shape);
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver depth;
    btContinuousConvexCollision cast(mine.get(), theirs.get(), &simplex, &depth);
    btConvexCast::CastResult result;
    // Only the relative movement matters, so the second stands still and the first takes the whole
    // flight.
    const btTransform end = ToBullet(first.center, first.rotation), still = ToBullet(second.center, second.rotation);
    const btTransform start = ToBullet(first.center - flight, first.rotation);
    return cast.calcTimeOfImpact(start, end, still, still, result) && result.m_fraction <= 1;
}

/// Whether the two overlap anywhere along the way the first flew relative to the second.
bool MetOnTheWay(const Solid& first, const Solid& second, Vec3 flight) {
    constexpr float mostSamples = 64, smallestStride = 0.01f;
    const float length = glm::length(flight);
    // Even at their closest on this flight, the outer spheres could not have reached each other.
    if (glm::distance(first.center, second.center) > first.OuterRadius() + second.OuterRadius() + length) return false;
    // A stride of both inner radii keeps neighbouring samples from skipping far. A flight of 1
    // with inner radii of 0.25 each gives 1 / 0.5 = 2 samples: the present place and half way
    // back. No flight at all still gives one sample, the present place.
    const float stride = std::max(first.InnerRadius() + second.InnerRadius(), smallestStride);
    const int samples = int(std::clamp(std::ceil(length / stride), 1.f, mostSamples));
    for (int i = 0; i < samples; ++i) {
        Solid earlier = first;
        earlier.center -= flight * (float(i) / float(samples));
        if (earlier.Overlaps(second)) return true;
    }
    // Samples that far apart could step over a thin trigger: a flight that long is swept whole.
    return float(samples) * stride < length && !first.IsVoid() && !second.IsVoid() && SweptInto(first, second, flight);
}

template <class Hook>
void Tell(const Collider& collider, Hook hook) {
    // Listeners on the collider's object hear first, then those on its body's object. If both are
    // the same object the second entry is null, so no one is told twice.
    const Rigidbody* body = collider.Body();
    for (GameObject* object :
         {&collider.Object(), body && &body->Object() != &collider.Object() ? &body->Object() : nullptr}) {
        // Activity and size are read anew on each turn, because a hook may switch the object off
        // or add components.
        for (size_t i = 0; object && object->ActiveInHierarchy() && i < object->Components().size(); ++i) {
            if (auto* listener = ComponentCast<ContactListener>(object->Components()[i].get()))
                Log::Guard([&] { hook(*listener); });
        }
    }
}

}  // namespace

// `Dynamics` keeps a reference to this world; `_dynamics` is the last member, so the layer table
// and contacts exist by then.
World::World() : _dynamics(new Dynamics(*this)) {}

World& World::Get() {
    static World* world = new World;
    return *world;
}

void World::SetLayersMeet(int a, int b, bool meet) {
    // Both rows are written because `LayersMeet` reads only the first layer's. Ignoring 3 and 5
    // puts 5 into `_ignored[3]` and 3 into `_ignored[5]`. A layer outside 0 to 31 makes `at`
    // throw.
    for (const auto& [layer, other] : {std::pair(a, b), std::pair(b, a)}) {
        _ignored.at(layer) =
            meet ? _ignored.at(layer) & ~Layers::Mask(other) : _ignored.at(layer) | Layers::Mask(other);
    }
}

void World::Forget(const Component& component) {
    // A collider that comes back while still touching will thus get an enter, not a stay. Contacts
    // hold colliders, so a rigidbody matches none here and concerns `_dynamics` alone.
    std::erase_if(_contacts, [&](const Contact& c) { return c.a.Get() == &component || c.b.Get() == &component; });
    _dynamics->Forget(component);
}

void World::Step() {
    const auto& colliders = Roster<Collider>::Members;
    // Only simulated movement is swept: what code moves has jumped, and met nothing in between.
    std::vector<Vec3> flights;
    // Stores the old centre negated; adding the new one after the step leaves the movement, as -2
    // + 5 = 3. The entries go by roster index, so the roster must not change in between.
    for (const Collider* collider : colliders) flights.push_back(-collider->WorldCenter());
    std::vector<Contact> now;
    _dynamics->Step(now);
    for (size_t i = 0; i < colliders.size(); ++i) flights[i] += colliders[i]->WorldCenter();
    FindTriggerContacts(now, flights);

    // `_contacts` gets a copy, since hooks may reach `Forget`, which erases from it while the
    // loops below walk `before` and `now`.
    const std::vector<Contact> before = std::exchange(_contacts, now);
    const auto among = [](const std::vector<Contact>& contacts, const Contact& contact) {
        return std::ranges::any_of(contacts, [&](const Contact& other) { return other.SamePair(contact); });
    };
    // Exits are told before any enter or stay. A pair that changed between solid and trigger
    // counts as two different pairs: the old one exits and the new one enters.
    for (const Contact& contact : before) {
        if (!among(now, contact)) Report(contact, Phase::Exit);
    }
    for (const Contact& contact : now) Report(contact, among(before, contact) ? Phase::Stay : Phase::Enter);
}

void World::FindTriggerContacts(std::vector<Contact>& contacts, const std::vector<Vec3>& flights) const {
    const auto& colliders = Roster<Collider>::Members;
    // A trigger contact needs a live body on at least one side.
    if (Roster<Rigidbody>::Members.empty()) return;
    std::vector<Solid> solids;
    std::vector<const Rigidbody*> bodies;
    for (const Collider* collider : colliders) {
        const Rigidbody* body = collider->Body();
        solids.push_back(Solid::Of(*collider));
        bodies.push_back(body && body->IsLive() ? body : nullptr);
    }
    for (size_t i = 0; i < colliders.size(); ++i) {
        for (size_t j = 0; bodies[i] && j < colliders.size(); ++j) {
            Collider &a = *colliders[i], &b = *colliders[j];
            // With bodies on both sides the pair comes up twice, and only the turn with i < j
            // counts. With one body it comes up once, from the side that has it, whatever the
            // order.
            const bool seenFromTheOtherSide = bodies[j] && j < i;
            // Equal bodies rule out parts of one body, and also a collider paired with itself.
            if (seenFromTheOtherSide || bodies[i] == bodies[j] || !(a.IsTrigger || b.IsTrigger)) continue;
            if (LayersMeet(a.Object().Layer(), b.Object().Layer()) &&
                MetOnTheWay(solids[i], solids[j], flights[i] - flights[j])) {
                contacts.push_back({a, b, true});
            }
        }
    }
}

void World::Report(const Contact& contact, Phase phase) {
    using L = ContactListener;
    // Indexed by `Phase`, so the order must stay enter, stay, exit.
    constexpr std::array triggerHooks{&L::OnTriggerEnter, &L::OnTriggerStay, &L::OnTriggerExit};
    constexpr std::array collisionHooks{&L::OnCollisionEnter, &L::OnCollisionStay, &L::OnCollisionExit};
    // An earlier report of this step may have switched one of them off.
    if (!contact.a || !contact.b || !contact.a->IsLive() || !contact.b->IsLive()) return;
    // The sign turns the contact round for each side: `a` gets the stored normal and the negated
    // velocity, `b` the negated normal and the stored velocity.
    const auto tell = [&](Collider& self, Collider& other, float sign) {
        const Collision collision{other, contact.point, contact.normalOnB * sign, contact.velocityOfA * -sign};
        Tell(self, [&](L& listener) {
            if (contact.isTrigger) return (listener.*triggerHooks[size_t(phase)])(other);
            (listener.*collisionHooks[size_t(phase)])(collision);
        });
    };
    tell(*contact.a, *contact.b, 1);
    tell(*contact.b, *contact.a, -1);
}

}  // namespace Physics
