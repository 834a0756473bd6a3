/*
 * Turns trigger contacts on a laser course into calls on the thief. Lasers catch him, obstacles
 * make him jump, contact checkers mark the body parts that are in danger, and land triggers report
 * a passed obstacle. The camera behaviour hands the thief to its obstacles, which pass him on to
 * their lasers, and counts the obstacles passed.
 */
#include "minigames/fitinthecloset/DodgeThiefLasers.h"

#include "engine/motion/Tween.h"

namespace MiniGames::FitInTheCloset_Minigame::FitInTheCloset_Scripts {

void DodgeThiefLaserBehaviour::OnTriggerEnter(Collider& other) {
    if (!other.Object().Get<DodgeThiefBodyLaserChecker>() || !ThiefBodyController) return;
    if (ThiefBodyController->IsCaught) return;
    // Set before the call, so a second body part or laser touching in the meantime cannot report
    // him caught again.
    ThiefBodyController->IsCaught = true;
    ThiefBodyController->ThiefCaught();
}

void LaserObstacleBehaviour::Initialize(FitInTheCloset_Scripts::ThiefBodyController& thief) {
    _thief = thief;
    // A laser without a thief ignores contacts, so this has to run before the lasers can catch
    // anyone.
    for (const auto& laser : _lasers) laser->ThiefBodyController = thief;
}

void LaserObstacleBehaviour::OnTriggerEnter(Collider& other) {
    auto* thief = other.Object().Get<ThiefBodyController>();
    if (!thief || thief->IsJumped) return;
    thief->JumpAndActivateInput();
}

void DodgeThiefLaserContactChecker::OnTriggerStay(Collider& other) {
    auto* checker = other.Object().Get<DodgeThiefBodyLaserChecker>();
    if (!checker || !checker->BodyPartBehaviour || !checker->BodyPartBehaviour->Enabled) return;
    checker->IsSafeArea = false;
    checker->IsOnDeathZone = true;
    checker->BodyPartBehaviour->ChangeMaterial(false);
}

void DodgeThiefLaserContactChecker::OnTriggerExit(Collider& other) {
    if (auto* checker = other.Object().Get<DodgeThiefBodyLaserChecker>()) checker->IsOnDeathZone = false;
}

void DodgeThiefLandTrigger::OnTriggerEnter(Collider& other) {
    auto* thief = other.Object().Get<ThiefBodyController>();
    if (!thief || thief->IsCaught) return;
    thief->LaserObstaclePassed();
}

void DodgeThiefLandTrigger::OnTriggerExit(Collider& other) {
    auto* thief = other.Object().Get<ThiefBodyController>();
    // Only vertical levels switch the grid off here; horizontal ones do it in `ObstaclePassed`.
    if (!thief || thief->IsCaught || thief->LevelType != LevelType::Vertical || !_laserObstacleParent) return;
    Tween::Delay(this, SwitchOffDelay, [grid = _laserObstacleParent] {
        if (grid) grid->SetActive(false);
    });
}

void DodgeThiefCameraBehaviour::Initialize(ThiefBodyController& thief) {
    _thiefBodyController = thief;
    Animator = Object().Get<::Animator>();
    for (const auto& obstacle : _laserObstacleBehaviours) obstacle->Initialize(thief);
}

void DodgeThiefCameraBehaviour::ObstaclePassed() {
    const int count = int(_laserObstacleBehaviours.size());
    // With two obstacles, the first two calls move the index from 0 to 2 and the third goes on to
    // `OnFinish`.
    if (_currentPassedLaserObstacleIndex < count) {
        if (_thiefBodyController && _thiefBodyController->LevelType == LevelType::Horizontal) {
            _laserObstacleBehaviours[size_t(_currentPassedLaserObstacleIndex)]->Object().SetActive(false);
        }
        ++_currentPassedLaserObstacleIndex;
        return;
    }
    OnFinish();
}

}  // namespace MiniGames::FitInTheCloset_Minigame::FitInTheCloset_Scripts
