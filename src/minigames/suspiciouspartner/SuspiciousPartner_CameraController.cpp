/*
 * Remembers the stick's ratio and turns the camera part of the way towards the matching angles
 * every frame, keeping the roll it was created with.
 */
#include "minigames/suspiciouspartner/SuspiciousPartner_CameraController.h"

#include "engine/Time.h"
#include "minigames/suspiciouspartner/Smoothing.h"

void SuspiciousPartner_CameraController::OnCreate() {
    _initialEulerOfCam = _targetEulerOfCam = _finalEulerOfCam = Object().LocalEuler();
}

void SuspiciousPartner_CameraController::UpdateRatio(Vec3 ratio) {
    _ratioX = ratio.x;
    _ratioY = ratio.y;
}

void SuspiciousPartner_CameraController::ZoomOut() {
    _ratioX = _ratioY = 0;
}

void SuspiciousPartner_CameraController::MoveCamera() {
    const float midX = (LeftBorderCamX + RightBorderCamX) / 2, halfX = std::abs(LeftBorderCamX - midX);
    const float midY = (LeftBorderCamY + RightBorderCamY) / 2, halfY = std::abs(LeftBorderCamY - midY);
    // Sideways is subtracted and vertical added: with the default bounds, a ratio of 0.5 on both
    // axes asks for yaw -5 and pitch 2.5.
    _targetEulerOfCam = {midY + _ratioY * halfY, midX - _ratioX * halfX, _initialEulerOfCam.z};
    const Quat current = Object().LocalRotation();
    // A 0.02 s frame covers 8% of the blend; `Nlerp` caps the share at 1 for long frames.
    Object().SetLocalRotation(suspicious::Nlerp(current, Math::Euler(_targetEulerOfCam), Time::Delta() * TurnRate));
    _finalEulerOfCam = Object().LocalEuler();
}
