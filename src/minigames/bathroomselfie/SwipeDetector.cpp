/*
 * Turns drag events into a single verdict per touch and carries out what a right or a wrong swipe
 * causes. Both press and release clear _iterated; drags then go to Judge, which raises OnCorrect
 * or OnIncorrect, and the two handlers subscribed here set _iterated so that the rest of the touch
 * is ignored.
 */
#include "minigames/bathroomselfie/SwipeDetector.h"

#include "core/haptics/VibrationManager.h"
#include "engine/motion/Tween.h"
#include "minigames/bathroomselfie/BathroomSelfieMinigameManager.h"

namespace MiniGames::BathroomSelfie_Minigame::BathroomSelfie_Scripts {

using Managers::VibrationManager;

// The bounds are exclusive and x is tested first: {25, -40} is Right, while {20, 20} is Empty.
SwipeDirections SwipeDetector::Classify(Vec2 delta) {
    if (delta.x > Clear) return SwipeDirections::Right;
    if (delta.x < -Clear) return SwipeDirections::Left;
    if (delta.y > Clear) return SwipeDirections::Up;
    if (delta.y < -Clear) return SwipeDirections::Down;
    return SwipeDirections::Empty;
}

void SwipeDetector::OnStart() {
    _inputManager->OnSelected.Add(this, &SwipeDetector::Open);
    _inputManager->OnReleased.Add(this, &SwipeDetector::Open);
    _inputManager->OnDrag.Add(this, &SwipeDetector::Judge);
    OnCorrect.Add(this, &SwipeDetector::CorrectSwipe);
    OnIncorrect.Add(this, &SwipeDetector::IncorrectSwipe);
}

void SwipeDetector::Judge(const PointerEvent& data) {
    if (_iterated || glm::length(data.delta) <= Jitter) return;
    // Outside the zone direction does not matter: {10, 0} is longer than Jitter and already counts
    // as wrong, though inside the zone it would still be undecided.
    if (!_gameplayManager->InZone()) {
        OnIncorrect();
        _iterated = true;
        return;
    }
    // A hit arrow can still be in the zone. Another swipe at it is used up without a penalty,
    // because the expected direction has already moved on to the next arrow.
    if (_gameplayManager->CurrentArrow->IsHit()) {
        _iterated = true;
        return;
    }
    const SwipeDirections direction = Classify(data.delta);
    // _iterated stays false here, so a later drag event of the same touch can still decide.
    if (direction == SwipeDirections::Empty) return;
    if (direction == _swipeGenerationBehaviour->GetDirection()) {
        OnCorrect();
    } else {
        OnIncorrect();
    }
}

void SwipeDetector::CorrectSwipe() {
    VibrationManager::ContinuousHaptic(0.16f, 0.46f, 0.16f, this, true);
    // Must come before Iterate, which moves GetDirection on to the next arrow.
    BathroomGirl->Pose(int(_swipeGenerationBehaviour->GetDirection()));
    BathroomSelfieMinigameManager::Instance->FinishTutorial();
    auto& tutorial = _gameplayManager->Tutorial;
    // After the first tutorial stop touches are switched off; from the second on they stay on.
    _gameplayManager->ActiveGameplay(tutorial.Total > 1);
    tutorial.IsTutoring = false;
    tutorial.Passed = true;
    _swipeGenerationBehaviour->Iterate(true);
    _iterated = true;
    _gameplayManager->CurrentArrow->SetIsHit(true);
    _pointArea->SetColor(Right);
    Tween::Delay(this, GreenSeconds, [this] { _pointArea->SetColor(Rest); });
    Tween::Delay(this, PassedSeconds, [this] { _gameplayManager->Tutorial.Passed = false; });
}

void SwipeDetector::IncorrectSwipe() {
    VibrationManager::Vibrate(HapticTypes::Failure);
    _iterated = true;
    _pointArea->SetColor(Wrong);
    // A wrong swipe during a shake recolours the area but starts no second shake, which would
    // begin from a displaced position.
    if (std::exchange(_isTweeningIncorrect, true)) return;
    Tween::MoveLocal(_pointArea, Axis::X, ShakeTo, ShakeSeconds).SetEase(Ease::Shake).OnComplete([this] {
        _pointArea->SetColor(Rest);
        _isTweeningIncorrect = false;
    });
}

}  // namespace MiniGames::BathroomSelfie_Minigame::BathroomSelfie_Scripts
