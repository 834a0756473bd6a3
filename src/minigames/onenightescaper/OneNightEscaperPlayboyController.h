#pragma once

#include "engine/motion/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "minigames/onenightescaper/OneNightEscaperCameraFollower.h"
#include "minigames/onenightescaper/OneNightEscaperInputManager.h"

namespace MiniGames::OneNightEscaper_Minigame::OneNightEscaper_Scripts {

/// A trigger at a point of the man's path. Reaching it sends him on towards the next point, or out.
class OneNightEscaperPathCheckpoint : public Component {
public:
    Ref<Collider> _collider;

    void DeactivateTheCheckpoint() {
        if (_collider) _collider->SetEnabled(false);
    }
};

/// The man sneaking out. Each tap starts one step towards the next point of his path: his body is given a velocity
/// of `_speed` times what is left to that point, and keeps it until his step animation calls `ReadyToTakeStep`, so
/// that every step covers the same share of what remains. He takes no step before the first `ReadyToTakeStep`, nor
/// while he steps or turns.
class OneNightEscaperPlayboyController : public Component, public ContactListener {
public:
    static constexpr const char* FirstStepTrigger = "Step1";
    static constexpr const char* SecondStepTrigger = "Step2";
    static constexpr float TurnSeconds = 0.3f;

    /// Every step taken, and every finger lifted.
    Event<> OnEscaped, OnStepTaken, OnCooldownStart;

    Ref<OneNightEscaperCameraFollower> CameraFollower;
    std::vector<Ref<GameObject>> _path;
    /// Per second: a step moves at this many times the distance that is left.
    float _speed = 1;
    /// The point on him that the camera looks at.
    Ref<GameObject> BackFollowerOffset;
    /// Takes "Step1" and "Step2" in turn, and "End".
    Ref<::Animator> Animator;
    Ref<::Rigidbody> Rigidbody;
    /// Which foot goes first: "Step1" is taken while this is set.
    bool _firstStep = false;

    void Initialize(OneNightEscaperInputManager& inputManager);
    /// Called by his animations when he stands steady again.
    void ReadyToTakeStep();
    void OnSelect(const PointerEvent& data);
    void Release();
    /// Stops him for good and stops listening to the finger.
    void Dispose();

    bool IsReadyToTakeStep() const { return _readyTakeStep; }
    bool IsEnabled() const { return _enabled; }
    int CurrentIndex() const { return _currentIndex; }
    Ref<GameObject> CurrentTarget() const { return _currentTargetPath; }

protected:
    void OnTriggerEnter(Collider& other) override;

private:
    void TurnTowards(const GameObject& point);

    Ref<OneNightEscaperInputManager> _inputManager;
    bool _readyTakeStep = false;
    bool _enabled = false;
    Ref<GameObject> _currentTargetPath;
    int _currentIndex = -1;
};

}  // namespace MiniGames::OneNightEscaper_Minigame::OneNightEscaper_Scripts
