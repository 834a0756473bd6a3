#pragma once

#include "engine/scene/GameObject.h"

/// Turns the look-around camera within its authored angles, following the magnifier's stick.
class SuspiciousPartner_CameraController : public Component {
public:
    static constexpr float TurnRate = 4;

    /// Yaw bounds and pitch bounds, in degrees.
    float LeftBorderCamX = -10, RightBorderCamX = 10, LeftBorderCamY = -5, RightBorderCamY = 5;

    void UpdateRatio(Vec3 ratio);
    /// Back to the middle of the bounds.
    void ZoomOut();
    void MoveCamera();

    Vec3 _targetEulerOfCam{0}, _initialEulerOfCam{0}, _finalEulerOfCam{0};
    float _ratioX = 0, _ratioY = 0;

protected:
    void OnCreate() override;
    void OnUpdate() override { MoveCamera(); }
};
