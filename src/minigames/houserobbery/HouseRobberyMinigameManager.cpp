/*
 * Runs a two-room item hunt from setting up the level to the win. Activation creates the level and
 * subscribes to the camera, the room colliders, the decoys and the listed items; those items are
 * presented only when a camera event opens their room. An item then reports twice, on being taken
 * and at the end of its steal animation, and only the second report advances the count that moves
 * the camera on and finally wins. One delayed call serves first the list's entrance and later the
 * picture swap.
 */
#include "minigames/houserobbery/HouseRobberyMinigameManager.h"

#include "core/haptics/VibrationManager.h"

namespace HouseRobbery {

using Managers::VibrationManager;

void HouseRobberyMinigameManager::OnJustBeforeMiniGameActivated(int minigameLevelIndex) {
    HouseRobberyLevelData& level = LevelAt(_levels, minigameLevelIndex).Instantiate(Object());
    level.Object().SetParent(&Object(), true);
    _currentLevel = level;

    _houseRobberyCamera = _camera->Object().Get<HouseRobberyCamera>();
    _houseRobberyCamera->CameraSet.Add(this, &HouseRobberyMinigameManager::OnCameraSet);
    _cameraAnimEventTriggerDetector->AnimEventOccured.Add(this, &HouseRobberyMinigameManager::OnCameraAnimEventOccured);

    for (auto* room : Object().GetAllInChildren<HouserRobberyEnvironmentCollider>()) {
        room->OnEnvironmentClick.Add(this, &HouseRobberyMinigameManager::ShakeCollectibles);
    }

    _otherCollectibles.clear();
    if (_otherCollectiblesParent) {
        for (auto* decoy : _otherCollectiblesParent->GetAllInChildren<HouseRobberyCollectible>(true)) {
            _otherCollectibles.emplace_back(decoy);
            decoy->Initialize(_camera->Object(), *this, nullptr);
            // Decoys are started during set-up, while listed items wait for `PresentRoom`.
            decoy->GameStarted();
            decoy->FalseCollected.Add(this, &HouseRobberyMinigameManager::OnFalseCollected);
        }
    }

    for (int i = 0; i < level.Count(); ++i) {
        HouseRobberyCollectible& item = *level.Collectibles[size_t(i)];
        item.Collected.Add(this, &HouseRobberyMinigameManager::OnCollected);
        item.AnimFinished.Add(this, &HouseRobberyMinigameManager::OnAnimFinished);
        // `at` throws if the level lists more items than there are pictures.
        item.Initialize(_camera->Object(), *this, _images.at(size_t(i)));
    }
}

void HouseRobberyMinigameManager::OnJustAfterMiniGameActivated() {
    _houseRobberyCamera->Initialize();
    if (_doorAnimator) _doorAnimator->SetTrigger("Enter");
    _delayedCall = Tween::Delay(this, ListDelay, [this] { _uiAnimator->SetTrigger("Enter"); });
}

void HouseRobberyMinigameManager::OnJustBeforeMiniGameDeActivated() {
    for (const auto& decoy : _otherCollectibles) {
        if (decoy) decoy->FalseCollected.Remove(this, &HouseRobberyMinigameManager::OnFalseCollected);
    }
}

// The range is half-open: with five items `FirstRoomCount()` is 2, so room one presents 0 and 1,
// and room two presents 2 to 4.
void HouseRobberyMinigameManager::PresentRoom(int from, int to) const {
    for (int i = from; i < to; ++i) {
        HouseRobberyCollectible& item = *_currentLevel->Collectibles[size_t(i)];
        item.GameStarted();
        item.Shake();
    }
}

void HouseRobberyMinigameManager::OnCameraSet() {
    _houseRobberyCamera->CameraSet.Remove(this, &HouseRobberyMinigameManager::OnCameraSet);
    PresentRoom(0, _currentLevel->FirstRoomCount());
}

void HouseRobberyMinigameManager::OnCameraAnimEventOccured(const std::string& key) {
    if (key == "CameraNewRoom") PresentRoom(_currentLevel->FirstRoomCount(), _currentLevel->Count());
}

void HouseRobberyMinigameManager::OnCollected(HouseRobberyCollectible& item, int /*reward*/, int /*weight*/) {
    item.Collected.Remove(this, &HouseRobberyMinigameManager::OnCollected);
    if (_tutorialAnimator) _tutorialAnimator->SetTrigger("Exit");
    VibrationManager::Vibrate(HapticTypes::MediumImpact);
}

void HouseRobberyMinigameManager::OnFalseCollected(HouseRobberyCollectible& /*item*/) {
    VibrationManager::Vibrate(HapticTypes::Failure);
}

void HouseRobberyMinigameManager::ShakeCollectibles() {
    VibrationManager::Vibrate(HapticTypes::Failure);
    for (const auto& item : _currentLevel->Collectibles) {
        // The item may be gone when the delay ends, hence the second look at the reference.
        Tween::Delay(item, ShakeDelay, [item] {
            if (item) item->Shake();
        });
    }
}

// Counts finished steals, not taps. With five items the second moves the camera and the fifth
// wins; with a single item half is 0, which the count has already passed, so that steal wins
// directly.
void HouseRobberyMinigameManager::OnAnimFinished(HouseRobberyCollectible& item) {
    item.AnimFinished.Remove(this, &HouseRobberyMinigameManager::OnAnimFinished);
    if (_finished) return;
    ++_collectedCount;
    const int half = _currentLevel->FirstRoomCount(), count = _currentLevel->Count();
    if (_collectedCount == half) {
        _uiAnimator->SetTrigger("Enter");
        _cameraAnimator->SetTrigger("Transition");
        // The list's delayed entrance shares this member, so it is cancelled before the swap takes
        // its place.
        _delayedCall.Cancel();
        _delayedCall = Tween::Delay(this, SwapDelay, [this, half, count] {
            for (int i = 0; i < count; ++i) _images.at(size_t(i))->Object().SetActive(i >= half);
        });
    } else if (_collectedCount >= count) {
        GameFinished();
        _finished = true;
        _delayedCall.Cancel(false);
        FinishMiniGame(true, FinishDelay);
    }
}

}  // namespace HouseRobbery
