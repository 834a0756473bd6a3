/*
 * Forwards each physics callback to the event for the same kind and phase of contact, without
 * filtering or storing anything.
 */
#pragma once

#include "engine/physics/Collider.h"

namespace Utilities {

/// Turns the contacts of its object into events that other components can listen to.
class CollisionDetector : public Component, public ContactListener {
public:
    // Trigger listeners get just the other collider, while collision listeners get the whole
    // contact record. Both are passed on by reference, not copied here.
    Event<Collider&> TriggerEntered, TriggerStayed, TriggerExited;
    Event<const Collision&> CollisionEntered, CollisionStayed, CollisionExited;

    void OnTriggerEnter(Collider& other) override { TriggerEntered(other); }
    void OnTriggerStay(Collider& other) override { TriggerStayed(other); }
    void OnTriggerExit(Collider& other) override { TriggerExited(other); }
    void OnCollisionEnter(const Collision& collision) override { CollisionEntered(collision); }
    void OnCollisionStay(const Collision& collision) override { CollisionStayed(collision); }
    void OnCollisionExit(const Collision& collision) override { CollisionExited(collision); }
};

}  // namespace Utilities
