/*
 * Turns a press, its drags and its release into a stream of vectors and one final choice. The
 * press sets the origin, each drag recomputes the vector from there, and the release judges the
 * last vector computed. One flag silences all three steps.
 */
#include "minigames/reallifetinder/RealLifeTinder_InputManager.h"

#include "engine/Application.h"

namespace MiniGames::RealLifeTinder {
namespace {

constexpr float ChoiceThreshold = 0.5f;

}  // namespace

float RealLifeTinder_InputManager::maxDistanceToComplete() {
    // On a screen 1080 pixels wide a unit is 180 pixels, so a choice takes a swipe of at least 90.
    return float(Screen::Width()) / 6;
}

Vec2 RealLifeTinder_InputManager::CalculateVector() const {
    const float unit = maxDistanceToComplete();
    // A tie goes sideways. A downward drag has a negative y and so lands here too, where only its
    // x counts: (20, -90) with a unit of 180 gives about (0.11, 0).
    if (std::abs(_tempVector.x) >= _tempVector.y) return {std::clamp(_tempVector.x / unit, -1.f, 1.f), 0};
    return {0, std::clamp(_tempVector.y / unit, 0.f, 1.f)};
}

void RealLifeTinder_InputManager::OnObjectSelected(const PointerEvent& data) {
    if (inputDisabled) return;
    _origin = data.position;
    // A press that is let go without moving is no choice, rather than the last swipe over again.
    _tempVector = _currentVector = {};
}

void RealLifeTinder_InputManager::OnObjectDragged(const PointerEvent& data) {
    if (inputDisabled) return;
    _tempVector = data.position - _origin;
    _currentVector = CalculateVector();
    OnDrag(_currentVector);
}

void RealLifeTinder_InputManager::OnObjectReleased(const PointerEvent&) {
    if (inputDisabled) return;
    TinderChoices choice = TinderChoices::None;
    if (glm::length(_currentVector) >= ChoiceThreshold) {
        if (std::abs(_currentVector.x) > std::abs(_currentVector.y)) {
            choice = _currentVector.x > 0 ? TinderChoices::Right : TinderChoices::Left;
        } else {
            choice = TinderChoices::Up;
        }
    }
    OnRelease(choice);
}

}  // namespace MiniGames::RealLifeTinder
