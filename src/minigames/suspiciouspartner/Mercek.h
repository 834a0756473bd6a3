#pragma once

#include <optional>

#include "core/input/JoystickRatio_InputManager.h"
#include "engine/motion/Tween.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Image.h"
#include "minigames/suspiciouspartner/SuspiciousPartner_CameraController.h"

namespace MiniGames::Suspicious_Partner_Minigame {

class SuspiciousPartner_Object;
class Mercek_Detector;

/// Moves the magnifier within its bounds while a finger steers the floating stick, and tilts it while held.
class Mercek_Movement : public Component {
public:
    static constexpr float HeldTilt = 45;

    Ref<JoystickRatio_InputManager> _input;
    Ref<SuspiciousPartner_CameraController> _camController;
    /// The local bounds of its travel.
    float _upClamp = 1, _downClamp = -1, _leftClamp = -1, _rightClamp = 1;
    Ref<Mercek_Detector> _detector;
    bool isRunning = false;
    Vec3 _targetMovementPosition{0};
    /// Degrees about the view axis.
    float _targetMovementRotation = 0;
    Vec3 _finalPosition{0};
    float _finalRotation = 0;
    Vec3 _velocity{0};
    float _velocityfloat = 0;
    float _smoothTime = 0.1f;

    void InitMovement(Mercek_Detector& detector);
    void Selected(Vec3 movement);
    void Dragged(Vec3 ratio);
    void Released();

protected:
    void OnUpdate() override;
    void OnDestroy() override { Unsubscribe(); }

private:
    void Unsubscribe();
};

/// The magnifier's ray: resting on a piece of evidence fills the ring, which finds it.
class Mercek_Detector : public Component {
public:
    static constexpr int EvidenceLayer = 8;
    static constexpr float DeadSeconds = 2, FillSeconds = 1.1f, EmptySeconds = 0.25f, GreenFrom = 0.9f;
    static constexpr Color Green = Color::Hex(0x3fcf6f);

    Ref<Mercek_Movement> _movement;
    Ref<Image> _filledTarget;
    std::optional<RayHit> vision;
    float _rayLength = 100;
    Vec3 _direction{0, 0, 1};
    bool _itemInVision = false, isReleased = true, _enableDevice = false, _rayEnabled = false;
    Ref<SuspiciousPartner_Object> _currentObject;
    Tween _tween;
    Color _orangeTarget = Colors::White;

    void Init();
    bool EnableDevice() const { return _enableDevice; }
    /// Off also stops the movement.
    void SetEnableDevice(bool enabled);
    void Release(bool value) { isReleased = value; }
    void StartFillingTargetTween();
    void CancelTween(float delays);

protected:
    void OnUpdate() override;

private:
    void DropItem();
    void SetFill(float fill) const;
    Tween _enabling;
};

}  // namespace MiniGames::Suspicious_Partner_Minigame
