#pragma once

#include "engine/effects/ParticleSystem.h"
#include "minigames/common/DragFollower.h"
#include "minigames/common/LateCameraFollower.h"

namespace MiniGames::SugarDaddyExperience_Minigame::SugarDaddyExperience_Scripts {

/// The money gun's touch relay: press, drag and release over its object.
class MoneyGunInputManager : public ShirtCleaning_Minigame::ShirtCleaning_Scripts::ShirtCleaningInputManager {};

/// The camera that rides behind the gun: by position alone, after every frame's updates.
using MoneyGunCameraFollow = Common::LateCameraFollower;

/// The money gun: drags move its aim within a box and the gun springs after it, tilting towards where it points; while
/// the finger is down it sprays notes and buzzes. Nothing aims before `Initialize`, and nothing sprays before the
/// first drag.
class MoneyGunController : public Common::DragFollower {
public:
    /// Seconds between two buzzes while spraying.
    static constexpr float BuzzSeconds = 0.125f;
    /// Degrees of tilt per unit of aim: up and down, and sideways.
    static constexpr float PitchPerUnit = -10, YawPerUnit = 7;

    /// When the finger lifts.
    Event<> OnCancel;
    /// The note spray.
    Ref<::ParticleSystem> ParticleSystem;
    Ref<MoneyGunCameraFollow> _cameraFollow;
    /// The gun model, which follows the aim target.
    Ref<GameObject>& CharacterModel = _movingObject;

    MoneyGunController() {
        ControlLerpSensitivity = 15;
        _stepSize = 0.01f;
    }

    /// Lets drags aim: puts the aim target on the gun and wakes the camera.
    void Initialize();
    void Dispose() override;
    void Move(const PointerEvent& eventData) override;
    void OnObjectSelected() override;
    void OnObjectRelease() override;
    void EmitParticle(bool emit) const;
    void DiscontinuousVibration() const;

    bool IsSpraying() const { return _particleEmitOnce; }
    bool HasAimed() const { return !_firstTouch; }
    bool IsInitialized() const { return _initialized; }

protected:
    /// Hears the finger going down and up; the drags only once initialised.
    void OnStart() override;
    void OnUpdate() override;

private:
    Vec3 _currentEulerAngles{0};
    bool _initialized = false, _firstTouch = true, _particleEmit = false, _particleEmitOnce = false,
         _discontinuousPlaying = false;
    float _elapsed = 0;
};

}  // namespace MiniGames::SugarDaddyExperience_Minigame::SugarDaddyExperience_Scripts
