/*
 * Runs a gallery where pictures are deleted one at a time and the rest close up. A tap opens a
 * picture's delete button, and the screen closes the one open before. `DeletePic` reports to the
 * screen, which counts the deletion, locks touch for a moment and moves the remaining pictures.
 * When all pictures flagged `isSikintiliPhoto` are gone, the screen raises
 * `SikintiliPhotosDeleted`, which the gameplay turns into a win; `TimeEnds` gives the loss. Either
 * result reaches the minigame through `GameFinished`.
 */
#include "minigames/phonegallery/PhoneGallery.h"

#include "core/haptics/VibrationManager.h"
#include "engine/motion/Tween.h"

namespace MiniGames::PhoneGalleryClean {

using Managers::VibrationManager;

void PhoneGallery_PicBehaviour::InitPic(PhoneGallery_PhoneScreen& screen) {
    _screen = &screen;
    // `_boxCollider` holds the picture's image, whose raycast target `DeleteButtonStatus`
    // switches.
    _boxCollider = Object().Get<Image>();
    if (isSikintiliPhoto) {
        Tween::Delay(this, MustDeleteDelay, [this] {
            if (_animator) _animator->SetTrigger("MustDelete");
        });
    }
}

void PhoneGallery_PicBehaviour::OnObjectSelected(const PointerEvent& /*data*/) {
    if (!_screen || !_screen->TouchEnabled() || IsButtonShown()) return;
    DeleteButtonStatus(true);
    _screen->ChangeDeleteButton(*this);
    VibrationManager::Vibrate(HapticTypes::Selection);
}

void PhoneGallery_PicBehaviour::DeleteButtonStatus(bool value) {
    if (_deleteButton) {
        GameObject& button = _deleteButton->Object();
        button.SetActive(value);
        // Set to zero both when showing and when hiding, so each opening grows from nothing.
        button.SetLocalScale(Vec3(0));
        if (value) Tween::Scale(button, Vec3(1), ButtonSeconds).SetEase(Ease::InOutQuad);
    }
    if (_background) _background->SetActive(value);
    // The picture stops catching touches while its button is shown.
    if (_boxCollider) _boxCollider->RaycastTarget = !value;
}

void PhoneGallery_PicBehaviour::DeletePic() {
    DeleteButtonStatus(false);
    VibrationManager::Vibrate(isSikintiliPhoto ? HapticTypes::Success : HapticTypes::Failure);
    if (_animator) _animator->SetTrigger(isSikintiliPhoto ? "RemoveCorrect" : "RemoveFail");
    if (_screen) _screen->OnePicDeleted(*this);
}

void PhoneGallery_PicBehaviour::MovePic(Vec3 to) {
    Tween::Move(Object(), to, MoveSeconds).SetDelay(MoveDelay);
}

void PhoneGallery_PhoneScreen::InitScreen() {
    _touchEnabled = true;
    _totalSikintiliPhotoCount = 0;
    _sikintiliPhotoDeleted = 0;
    for (const Ref<PhoneGallery_PicBehaviour>& pic : _pics) {
        // Recorded before any picture moves; these slots stay fixed while the pictures change
        // places.
        _correctPositions.push_back(pic->Object().Position());
        pic->InitPic(*this);
        if (pic->isSikintiliPhoto) ++_totalSikintiliPhotoCount;
    }
    _remainedPhotos.insert(_remainedPhotos.end(), _pics.begin(), _pics.end());
}

void PhoneGallery_PhoneScreen::ChangeDeleteButton(PhoneGallery_PicBehaviour& currentDeleteButton) {
    if (_currentDeleteButton && _currentDeleteButton.Get() != &currentDeleteButton)
        _currentDeleteButton->DeleteButtonStatus(false);
    _currentDeleteButton = &currentDeleteButton;
}

void PhoneGallery_PhoneScreen::OnePicDeleted(PhoneGallery_PicBehaviour& deletedPic) {
    // Once time is up a deletion counts for nothing, so it cannot bring a win after the loss.
    if (_timeEnds) {
        _touchEnabled = false;
        return;
    }
    // The `&&` counts only flagged pictures, and the equality holds at the last one: with three
    // flagged, at the third such deletion.
    if (deletedPic.isSikintiliPhoto && ++_sikintiliPhotoDeleted == _totalSikintiliPhotoCount) SikintiliPhotosDeleted();

    std::erase(_remainedPhotos, Ref(&deletedPic));
    if (_currentDeleteButton.Get() == &deletedPic) _currentDeleteButton = nullptr;
    _touchEnabled = false;
    // The picture stays active for `LockSeconds`, which leaves its removal animation time to show.
    Tween::Delay(this, LockSeconds, [this, pic = Ref(&deletedPic)] {
        if (pic) pic->Object().SetActive(false);
        _touchEnabled = true;
    });
    ReArrangePhotos();
}

void PhoneGallery_PhoneScreen::ReArrangePhotos() {
    // With four pictures and the second deleted, the third and fourth move to slots 1 and 2, and
    // slot 3 stays empty.
    for (size_t i = 0; i < _remainedPhotos.size() && i < _correctPositions.size(); ++i)
        _remainedPhotos[i]->MovePic(_correctPositions[i]);
}

void PhoneGalleryClean_GamePlay::InitGameplay(int index) {
    // Levels repeat: index 5 with three levels gives level 2. The empty check avoids a remainder
    // by zero.
    _currentLevel = _levels.at(_levels.empty() ? 0 : size_t(index) % _levels.size());
    _currentLevel->Object().SetActive(true);
    _currentLevel->InitScreen();
    _currentLevel->SikintiliPhotosDeleted.Add(this, &PhoneGalleryClean_GamePlay::Win);
    Tween::Delay(this, TimerDelay, [this] {
        if (_timer) _timer->StartTimer();
    });
}

void PhoneGalleryClean_GamePlay::Win() {
    if (_timer) _timer->Stop();
    if (_animator) _animator->SetTrigger("Outro");
    if (_manAnimator) _manAnimator->SetTrigger("Win");
    GameFinished(true);
}

void PhoneGalleryClean_GamePlay::TimeEnds() {
    if (_currentLevel) _currentLevel->_timeEnds = true;
    Lose();
}

void PhoneGalleryClean_GamePlay::Lose() {
    if (_animator) _animator->SetTrigger("Outro");
    if (_manAnimator) _manAnimator->SetTrigger("Lose");
    GameFinished(false);
}

void PhoneGalleryClean_MiniGame::OnJustBeforeMiniGameActivated(int minigameLevelIndex) {
    _gameplay->InitGameplay(minigameLevelIndex);
    _gameplay->GameFinished.Add(this, &PhoneGalleryClean_MiniGame::FinishGame);
}

void PhoneGalleryClean_MiniGame::FinishGame(bool value) {
    if (value) {
        FinishMiniGame(true, EndDelay);
    } else {
        // A loss does not finish the minigame here; it opens the popup after the same delay.
        Tween::Delay(this, EndDelay, [this] { OpenRewardedPopup(); });
    }
}

}  // namespace MiniGames::PhoneGalleryClean
