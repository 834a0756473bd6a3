/*
 * Runs one episode as a chain of timed routines. Init builds the level and seats its props, then
 * an intro routine moves the camera, brings in the clipboard and starts a polling loop on the
 * scratch cover. When enough cover is gone, the loop ends itself and shows the verdict buttons. A
 * click starts the last routine, which clears the clipboard away, plays the reactions and raises
 * OnFinish. The shared _controlling flag marks the polling stage.
 */
#include "minigames/notthefather/NotTheFatherController.h"

#include "core/haptics/VibrationManager.h"
#include "engine/motion/Tween.h"

namespace MiniGames::NotTheFather_Minigame::NotTheFather_Scripts {
namespace {

using Managers::VibrationManager;

constexpr float CameraSeconds = 1, ClipboardSeconds = 0.6f, FinishDelay = 3;

/// Keeps the world placement while moving in, then sits on the slot's origin.
void Seat(GameObject& thing, GameObject& slot) {
    thing.SetParent(&slot, true);
    thing.SetLocalPosition({}).SetLocalRotation(Quat(1, 0, 0, 0));
}

}  // namespace

void NotTheFatherController::Init(int levelIndex) {
    _instance = this;
    // With three levels, index 4 gives 4 % 3 = 1. The minimum of 1 avoids a modulo by zero on an
    // empty list, where at(0) then throws.
    const size_t index = size_t(levelIndex) % std::max<size_t>(_levels.size(), 1);
    _currentLevel = _levels.at(index).Instantiate(Object());
    _currentLevel->Object().SetActive(true);
    InitLevel();
    StartRoutine(StartLevelLate());
}

void NotTheFatherController::InitLevel() {
    Seat(*LevelBaby()->BabyModelParent(), *LevelDad()->BabyInHandParent());
    Seat(*LevelDad()->DadPhotoParent(), *_clipboardDadPhoto);
    Seat(*LevelBaby()->BabyPhotoParent(), *_clipboardBabyPhoto);
    Seat(*_currentLevel->DadDna(), *_clipboardDadDNA);
    Seat(*_currentLevel->BabyDna(), *_clipboardBabyDNA);
}

Routine NotTheFatherController::StartLevelLate() {
    co_await Seconds(1);
    LevelDad()->PlayAnim_Idle();
    LevelMom()->PlayAnim_Idle();
    GameObject& camera = _miniGameCamera->Object();
    Tween::Move(camera, _cameraInPos->Position(), CameraSeconds).SetEase(Ease::OutCubic);
    Tween::Rotate(camera, _cameraInPos->Euler(), CameraSeconds).SetEase(Ease::OutCubic);
    // Slightly longer than the one-second camera move, so the clipboard starts about 0.1 s after
    // the camera arrives.
    co_await Seconds(1.1f);

    _clipboardParent->SetActive(true);
    Tween::MoveLocal(_clipboardParent, _clipboardInPos->LocalPosition(), ClipboardSeconds).SetEase(Ease::InOutBack);
    co_await Seconds(ClipboardSeconds);

    _controlling = true;
    _controlRoutine = StartRoutine(RepeatControlPaint());
    _paintBrush->SetActive(true);
}

Routine NotTheFatherController::RepeatControlPaint() {
    while (_controlling) {
        ControlPaint();
        // ControlPaint may have just cleared the flag, so it is tested again before another wait
        // begins.
        if (!_controlling) break;
        co_await Seconds(CheckSeconds);
    }
}

void NotTheFatherController::StopControlPaint() {
    _controlling = false;
    _controlRoutine.Stop();
}

void NotTheFatherController::ControlPaint() {
    const float left = _paintCounter->RatioA();
    if (left < RevealedRatio) {
        StopControlPaint();
        Buttons_Activate();
    }
    // A ratio of 0.9 hides the hint but brings no buttons; 0.5 does both in the same check.
    if (_guideObject->ActiveSelf() && left < StartedRatio) _guideObject->SetActive(false);
}

void NotTheFatherController::Buttons_Activate() {
    _buttonsParent->SetActive(true);
}

void NotTheFatherController::Button_DeActivate() {
    _buttonsParent->SetActive(false);
}

void NotTheFatherController::Button_Father_OnClick() {
    StartRoutine(OnSelection(true));
}

void NotTheFatherController::Button_NotFather_OnClick() {
    StartRoutine(OnSelection(false));
}

Routine NotTheFatherController::OnSelection(bool choice) {
    // Hidden before the first wait, so the buttons can't take a second verdict while the clipboard
    // slides out.
    Button_DeActivate();
    VibrationManager::Vibrate(HapticTypes::Selection);
    _paintBrush->SetActive(false);
    Tween::MoveLocal(_clipboardParent, _clipboardOutPos->LocalPosition(), ClipboardSeconds)
        .SetEase(Ease::InOutBack)
        .OnComplete([clipboard = _clipboardParent] {
            // The lambda holds its own reference to the clipboard and tests it, as the object may
            // be gone when the slide ends.
            if (clipboard) clipboard->SetActive(false);
        });
    co_await Seconds(ClipboardSeconds);
    Decide(choice);
    OnFinish(FinishDelay);
}

void NotTheFatherController::Decide(bool choice) {
    Dad& dad = *LevelDad();
    Mom& mom = *LevelMom();
    const bool trueFather = _currentLevel->TrueFather();
    // The choice alone decides who grieves, and its match with the truth decides righteous or
    // unjustified. Choosing "father" when he isn't gives him unjustified grief, her unjustified
    // joy, and the failure haptic.
    if (choice && trueFather) {
        dad.PlayAnim_Righteous_Grief();
        mom.PlayAnim_Righteous_Joy();
    } else if (choice) {
        dad.PlayAnim_Unjustified_Grief();
        mom.PlayAnim_Unjustified_Joy();
    } else if (trueFather) {
        dad.PlayAnim_Unjustified_Joy();
        mom.PlayAnim_Unjustified_Grief();
    } else {
        dad.PlayAnim_Righteous_Joy();
        mom.PlayAnim_Righteous_Grief();
    }
    VibrationManager::Vibrate(choice == trueFather ? HapticTypes::Success : HapticTypes::Failure);
}

}  // namespace MiniGames::NotTheFather_Minigame::NotTheFather_Scripts
