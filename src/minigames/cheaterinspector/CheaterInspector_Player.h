/*
 * Declares the two halves of the player's control, one turning the view and one aiming the phone.
 * They refer to each other: the view reports presses and releases as mode changes, and the phone's
 * side can switch the view's control off. The gameplay hands itself over in InitPlayer and is told
 * of each photo through Captured.
 */
#pragma once

#include <optional>

#include "core/input/JoystickRatio_InputManager.h"
#include "engine/motion/Tween.h"
#include "engine/physics/Physics.h"
#include "minigames/cheaterinspector/CheaterInspector_CameraBehaviour.h"

namespace MiniGames::CheaterInspector {

enum class PlayerMode { FreeLook = 0, CameraMode = 1, Disabled = 2 };

// Only declared, since the header that defines CheaterInspector_Gameplay includes this one.
class CheaterInspector_Gameplay;
class CheaterInspector_Player;

/// Aims the view camera while the finger is down, within the authored angles.
class CheaterInspector_CameraMovement : public Component {
public:
    // Share of the remaining turn per second: a frame of 0.02 s covers 0.08 of it.
    static constexpr float TurnRate = 4;

    Ref<JoystickRatio_InputManager> _input;
    /// Yaw bounds and pitch bounds, in degrees.
    float LeftBorderCamX = -30, RightBorderCamX = 30, LeftBorderCamY = -10, RightBorderCamY = 10;
    Ref<CheaterInspector_Player> _player;
    float _ratioX = 0, _ratioY = 0;
    Vec3 _targetEulerOfCam{0}, _initialEulerOfCam{0}, _finalEulerOfCam{0};
    // cameraModeOn follows the finger; controlDisabled blocks presses and turning until the next
    // InitMovement.
    bool cameraModeOn = false, controlDisabled = false;

    void InitMovement(CheaterInspector_Player& player);
    void OnSelect(Vec3 movement);
    void OnDrag(Vec3 ratio);
    void OnRelease();

protected:
    void OnUpdate() override;
    void OnDestroy() override { Unsubscribe(); }

private:
    void Unsubscribe();
};

/// The centre ray of the capture camera: resting on a suspect fills the ring and starts the phone's capture.
class CheaterInspector_Player : public Component {
public:
    static constexpr float FillSeconds = 0.75f, EmptySeconds = 0.25f, GreenFrom = 0.9f;
    static constexpr Color Green = Color::Hex(0x3fcf6f);

    Ref<Image> _filledTarget;
    Ref<CheaterInspector_CameraBehaviour> _captureCamera;
    Ref<CheaterInspector_Gameplay> _gameplay;
    Ref<CheaterInspector_CameraMovement> _cameraMovement;
    // Changes together with _itemInVision, but that flag depends on the layer alone, so Captured
    // checks both.
    Ref<CheaterInspector_Capturables> _currentCapturable;
    Tween _tween;
    // The ring's colour at InitPlayer, shown again while the fill is not above GreenFrom.
    Color _defaultTarget = Colors::White;
    bool _firstTime = true;
    std::optional<RayHit> vision;
    float _rayLength = 100;
    Vec3 _direction{0, 0, 1};
    bool _itemInVision = false;

    void InitPlayer(CheaterInspector_Gameplay& gameplay);
    PlayerMode Mode() const { return _mode; }
    void SetMode(PlayerMode mode);
    void Captured();
    void StartFillingTargetTween();
    void CancelTween(float delays);

protected:
    void OnUpdate() override;

private:
    void SetFill(float fill) const;
    PlayerMode _mode = PlayerMode::FreeLook;
};

}  // namespace MiniGames::CheaterInspector
