#pragma once

#include <array>

#include "engine/physics/Physics.h"

namespace Physics {

/// The simulation of solid bodies, and the memory of who touched whom in the last step.
class World {
public:
    /// Never destroyed, like the scene it mirrors.
    static World& Get();

    /// Drops what it knows of a collider or body that was switched off, without reporting an exit.
    void Forget(const Component& component);
    void Step();

    bool LayersMeet(int a, int b) const { return !(_ignored[a] & Layers::Mask(b)); }
    void SetLayersMeet(int a, int b, bool meet);

private:
    struct Contact {
        Ref<Collider> a, b;
        bool isTrigger = false;
        Vec3 point, normalOnB, velocityOfA;

        bool SamePair(const Contact& other) const {
            return isTrigger == other.isTrigger && ((a == other.a && b == other.b) || (a == other.b && b == other.a));
        }
    };
    enum class Phase { Enter, Stay, Exit };
    class Dynamics;

    World();
    void FindTriggerContacts(std::vector<Contact>& contacts, const std::vector<Vec3>& flights) const;
    static void Report(const Contact& contact, Phase phase);

    std::array<uint32_t, 32> _ignored{};
    std::vector<Contact> _contacts;
    Dynamics* _dynamics;
};

}  // namespace Physics
