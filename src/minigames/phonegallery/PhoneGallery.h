#pragma once

#include "core/input/PlayerInputBase.h"
#include "core/minigame/MiniGameManager.h"
#include "engine/motion/Animator.h"
#include "engine/ui/Image.h"
#include "minigames/phonegallery/PhoneGalleryCountdown.h"

/// Marks a photo's delete button; its click is bound to the photo's `DeletePic`.
class PhoneGallery_DeleteButton : public Component {};

namespace MiniGames::PhoneGalleryClean {

class PhoneGallery_PhoneScreen;

/// One photo of the gallery. A tap brings up its delete button; the button deletes it.
class PhoneGallery_PicBehaviour : public PlayerInputBase {
public:
    static constexpr float MustDeleteDelay = 0.5f, ButtonSeconds = 0.2f;
    static constexpr float MoveDelay = 0.5f, MoveSeconds = 0.25f;

    Ref<Animator> _animator;
    Ref<PhoneGallery_DeleteButton> _deleteButton;
    /// Shown behind the photo while its button is up.
    Ref<GameObject> _background;
    /// Whether the photo would get the owner into trouble.
    bool isSikintiliPhoto = false;

    void InitPic(PhoneGallery_PhoneScreen& screen);
    void DeleteButtonStatus(bool value);
    /// The delete button's click.
    void DeletePic();
    /// Slides to a slot of the grid, after a pause.
    void MovePic(Vec3 to);

    bool IsButtonShown() const { return _deleteButton && _deleteButton->Object().ActiveSelf(); }

protected:
    void OnObjectSelected(const PointerEvent& data) override;

private:
    Ref<PhoneGallery_PhoneScreen> _screen;
    /// The photo's own touch area, which takes taps only while the button is hidden.
    Ref<Image> _boxCollider;
};

/// The gallery of one level: its photos in grid order and the slots they fill.
class PhoneGallery_PhoneScreen : public Component {
public:
    static constexpr float LockSeconds = 1;

    std::vector<Ref<PhoneGallery_PicBehaviour>> _pics;
    /// Every incriminating photo is gone.
    Event<> SikintiliPhotosDeleted;
    bool _timeEnds = false;

    void InitScreen();
    /// Hides the button of the photo selected before.
    void ChangeDeleteButton(PhoneGallery_PicBehaviour& currentDeleteButton);
    void OnePicDeleted(PhoneGallery_PicBehaviour& deletedPic);
    /// Closes the grid up from the first slot.
    void ReArrangePhotos();

    bool TouchEnabled() const { return _touchEnabled; }
    const std::vector<Vec3>& CorrectPositions() const { return _correctPositions; }
    const std::vector<Ref<PhoneGallery_PicBehaviour>>& RemainedPhotos() const { return _remainedPhotos; }
    int TotalSikintiliPhotoCount() const { return _totalSikintiliPhotoCount; }
    int SikintiliPhotoDeleted() const { return _sikintiliPhotoDeleted; }

private:
    std::vector<Vec3> _correctPositions;
    std::vector<Ref<PhoneGallery_PicBehaviour>> _remainedPhotos;
    int _totalSikintiliPhotoCount = 0, _sikintiliPhotoDeleted = 0;
    bool _touchEnabled = false;
    Ref<PhoneGallery_PicBehaviour> _currentDeleteButton;
};

/// Runs the level's screen and its countdown, and says how it ended.
class PhoneGalleryClean_GamePlay : public Component {
public:
    static constexpr float TimerDelay = 1;

    /// One screen a level, all in the template.
    std::vector<Ref<PhoneGallery_PhoneScreen>> _levels;
    Ref<PhoneGallery_CountdownManager> _timer;
    Ref<Animator> _animator, _manAnimator;
    /// True when won.
    Event<bool> GameFinished;

    void InitGameplay(int index);
    void Win();
    void Lose();
    /// The countdown's end.
    void TimeEnds();

    Ref<PhoneGallery_PhoneScreen> CurrentLevel() const { return _currentLevel; }

private:
    Ref<PhoneGallery_PhoneScreen> _currentLevel;
};

/// Delete the incriminating photos from the phone before the countdown runs out.
class PhoneGalleryClean_MiniGame : public MiniGameManager {
public:
    static constexpr float EndDelay = 2.5f;

    Ref<Camera> _miniGameCamera;
    Ref<Canvas> _miniGameCanvas;
    Ref<PhoneGalleryClean_GamePlay> _gameplay;

    Ref<Camera> MiniGameCamera() const override { return _miniGameCamera; }
    Ref<Canvas> MiniGameCanvas() const override { return _miniGameCanvas; }
    bool HideRestartButton() const override { return true; }

    void FinishGame(bool value);

protected:
    void OnJustBeforeMiniGameActivated(int minigameLevelIndex) override;
};

}  // namespace MiniGames::PhoneGalleryClean
