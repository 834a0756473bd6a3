#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace MiniGames::DartMyEx_Minigame::DartMyEx_Scripts {

/// One dart: it grows into the hand, flies under physics once shot, and sticks in the picture or the board, whichever
/// its trigger meets first. Anything else it meets only sparks, and it flies on.
class DartBehaviour : public Component, public ContactListener {
public:
    /// Switched on at each impact.
    Ref<GameObject> _spark;
    /// The throw, as steady forces for one physics step, along the world's forward and up.
    float _forceForward = 600, _forceUp = 90;

    /// Lifts the constraints, pushes the dart off and sets it tumbling.
    void Shoot();

    bool IsStuck() const { return _dispose; }
    bool IsShot() const { return _shot; }

protected:
    /// Takes the body on its object, frozen, and grows the dart in.
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;

private:
    void Freeze(bool frozen) const;

    Ref<Rigidbody> _rigidbody;
    bool _dispose = false, _shot = false;
};

}  // namespace MiniGames::DartMyEx_Minigame::DartMyEx_Scripts
