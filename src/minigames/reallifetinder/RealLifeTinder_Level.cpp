/*
 * Runs one queue: swipes set three strengths, and those drive both the indicators and the camera's
 * turn. A drag shows its strength at once; a release with a choice sets that side to full, sends
 * the front person off and locks the input. After a pause the queue either steps up and the input
 * returns, or the game finishes. The camera eases towards the strengths in every frame, so nothing
 * else needs to move it.
 */
#include "minigames/reallifetinder/RealLifeTinder_Level.h"

#include "core/haptics/VibrationManager.h"
#include "engine/Time.h"
#include "engine/motion/Tween.h"
#include "minigames/reallifetinder/RealLifeTinder_Gameplay.h"

namespace MiniGames::RealLifeTinder {
namespace {

constexpr float StepUpDelay = 0.75f, InputBackDelay = 0.5f, CameraSpeed = 4;

/// The normalised linear blend of two rotations, the shorter way round. A long frame gives a factor above 1, which
/// would swing the view past its target.
Quat Nlerp(Quat from, Quat to, float t) {
    t = Math::Clamp01(t);
    if (glm::dot(from, to) < 0) to = -to;
    return glm::normalize(from * (1 - t) + to * t);
}

}  // namespace

void RealLifeTinder_Level::InitLevel(RealLifeTinder_Gameplay& gameplay) {
    _gameplay = &gameplay;
    _input->inputDisabled = false;
    for (const Ref<RealLifeTinder_Char>& person : _chars) person->InitChar();
    // A release with a choice uses this person unchecked, so a playable level needs at least one.
    _currentChar = _chars.empty() ? nullptr : _chars.front();
    _targetVector = {};
    _positions.clear();
    // The places are copied once, so moving a slot object later does not change where the queue
    // stands.
    for (const Ref<GameObject>& slot : _charTransforms) _positions.push_back(slot->Position());
    _input->OnDrag.Add(this, &RealLifeTinder_Level::Drag);
    _input->OnRelease.Add(this, &RealLifeTinder_Level::Release);
    // Until this is set the update leaves the camera alone.
    _initialised = true;
}

void RealLifeTinder_Level::Drag(Vec2 inputVector) {
    // Clears the side that an earlier drag leaned to; otherwise a swipe from left to right would
    // leave both icons lit.
    ResetValues();
    if (inputVector.y < std::abs(inputVector.x)) {
        if (inputVector.x > 0) {
            SetRightValue(inputVector.x);
        } else {
            SetLeftValue(std::abs(inputVector.x));
        }
    } else {
        SetUpValue(inputVector.y);
    }
}

void RealLifeTinder_Level::Release(TinderChoices choice) {
    ResetValues();
    if (choice == TinderChoices::None) return;
    _gameplay->TutorialHandStatus(false);
    Managers::VibrationManager::Vibrate(HapticTypes::Success);
    switch (choice) {
        case TinderChoices::Up:
            // The full strength stays until the delayed step resets it, which holds the icon and
            // the camera's turn while the person leaves.
            SetUpValue(1);
            _currentChar->GoUp();
            break;
        case TinderChoices::Left:
            SetLeftValue(1);
            _currentChar->GoLeft();
            break;
        case TinderChoices::Right:
            SetRightValue(1);
            _currentChar->GoRight();
            break;
        case TinderChoices::None:
            break;
    }
    OnAfterCurrentCharLeftScene();
}

void RealLifeTinder_Level::ResetValues() {
    SetLeftValue(0);
    SetRightValue(0);
    SetUpValue(0);
}

void RealLifeTinder_Level::OnAfterCurrentCharLeftScene() {
    // Locked at once, so that a second swipe cannot send off the same person during the pause.
    Set_inputDisabled(true);
    Tween::Delay(this, StepUpDelay, [this] {
        ResetValues();
        // The person leaving is still in the list, so a size of 1 means that nobody is waiting.
        // The input then stays locked.
        if (_chars.size() == 1) {
            _gameplay->FinishGame();
            return;
        }
        // The half second matches the walk's length, so touches return about as the queue comes to
        // rest, 1.25 seconds after the swipe.
        EnableInput(InputBackDelay);
        _chars.erase(_chars.begin());
        _currentChar = _chars.front();
        // Indices have shifted by the erase: whoever was second is now at 0 and walks to the first
        // place. There must be a place for each index, or `at` throws.
        for (size_t i = 0; i < _chars.size(); ++i) _chars[i]->OneStepForward(_positions.at(i));
    });
}

void RealLifeTinder_Level::EnableInput(float delay) {
    Tween::Delay(this, delay, [this] { Set_inputDisabled(false); });
}

void RealLifeTinder_Level::SetLeftValue(float value) {
    _leftValue = value;
    if (_gameplay && _gameplay->leftObject) _gameplay->leftObject->UpdateObject(value);
}

void RealLifeTinder_Level::SetRightValue(float value) {
    _rightValue = value;
    if (_gameplay && _gameplay->rightObject) _gameplay->rightObject->UpdateObject(value);
}

void RealLifeTinder_Level::SetUpValue(float value) {
    _upValue = value;
    if (_gameplay && _gameplay->upObject) _gameplay->upObject->UpdateObject(value);
}

void RealLifeTinder_Level::OnUpdate() {
    if (!_initialised) return;
    const float midX = (LeftBorderCamX + RightBorderCamX) / 2, halfX = std::abs(LeftBorderCamX - midX);
    const float midY = (LeftBorderCamY + RightBorderCamY) / 2, halfY = std::abs(LeftBorderCamY - midY);
    // With X borders 10 and 30, rest is 20 and a full up gives 10. With Y borders -30 and 30, a
    // right swipe of 0.5 gives 0 + 0.5 * 30 = 15.
    _targetVector = {midX - _upValue * halfX, midY + (_rightValue - _leftValue) * halfY, _targetVector.z};
    const Quat current = Math::Euler(_camera->LocalEuler());
    // Each frame covers a share of what is left, so the turn slows as it nears its target: a frame
    // of 0.05 seconds covers a fifth.
    _camera->SetLocalRotation(Nlerp(current, Math::Euler(_targetVector), Time::Delta() * CameraSpeed));
    _finalVector = _camera->LocalEuler();
}

}  // namespace MiniGames::RealLifeTinder
