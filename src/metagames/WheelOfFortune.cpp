/*
 * Runs a micro-game of two wheels: a soft wheel with free spins, then a rewarded wheel that turns
 * after an ad. Spin picks the winning slice first and then animates the wheel to the matching
 * angle; Land lets that slice fly forward, report its prize through SliceGot and return, after
 * which the manager decides what comes next. WheelOfFortuneManager steers by _currentWheel,
 * _currentIsRewarded and _animInProgress, which makes turn presses do nothing while something
 * moves. Its handlers are wired before activation and removed before deactivation. The tweens
 * ignore the time scale, so they go on while game time stands still.
 */
#include "metagames/WheelOfFortune.h"

#include "core/BusEvents.h"
#include "core/data/GameDataManager.h"
#include "core/haptics/VibrationManager.h"
#include "core/minigame/MiniGameManager.h"
#include "core/minigame/MiniGameSystemManager.h"
#include "engine/Random.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "metagames/RewardedObjectManager.h"
#include "metagames/Rewards.h"

namespace WheelOfFortune {

namespace {

using Managers::VibrationManager;

/// Degrees between two haptic ticks.
constexpr float TickDegrees = 10;

}  // namespace

// Particles

void Particles::OnEnable() {
    // If the object is switched off and on again within ShownSeconds, the older delay would hide
    // it too early.
    _delayTween.Cancel();
    _delayTween = Tween::Delay(this, ShownSeconds, [this] { Object().SetActive(false); }).IgnoreTimeScale();
}

// Slice

void Slice::ShowObjectInstead() {
    if (_text) _text->Object().SetActive(false);
    if (_obj) _obj->SetActive(false);
    _rew = true;
}

void Slice::SetRewObject(SpritePtr sprite) {
    ShowObjectInstead();
    _objImage->Object().Parent()->SetActive(true);
    _objImage->Picture = std::move(sprite);
}

void Slice::SetRewObject(const GameObject& templateObject) {
    ShowObjectInstead();
    // The copy is made of the template's meshes, each where it stands in the template.
    GameObject& copy = _obj->Parent()->Child("RewardedObject", templateObject.LocalPosition());
    for (const MeshRenderer* part : templateObject.GetAllInChildren<MeshRenderer>(true)) {
        const GameObject& source = part->Object();
        // Position, rotation and scale are taken relative to the template, so nested parts end up
        // directly under the copy yet keep their arrangement. A part with world scale 4 in a
        // template of world scale 2 gets local scale 2.
        GameObject& piece = copy.Child(source.Name, templateObject.InverseTransformPoint(source.Position()));
        piece.SetLocalRotation(Math::Inverse(templateObject.Rotation()) * source.Rotation())
            .SetLocalScale(source.WorldScale() / templateObject.WorldScale());
        piece.Add<MeshRenderer>(part->Shape).Materials = part->Materials;
    }
    copy.SetActive(true);
}

void Slice::CancelTweens() {
    _moveTween.Cancel();
    _scaleTween.Cancel();
    _rotateTween.Cancel();
    _delayTween.Cancel();
}

// Takes three times MoveSeconds: one to fly forward, one to stay, one to go back. The prize is
// reported after the first, and the callback runs after the third, when the slice is in its place
// again.
void Slice::OnSelected(Action callback) {
    _beforePos = Object().Position();
    _beforeRot = Object().Euler();
    CancelTweens();
    _rotateTween = Tween::Rotate(this, Vec3(0), MoveSeconds).IgnoreTimeScale();
    _scaleTween = Tween::Scale(this, Vec3(ShowScale), MoveSeconds).IgnoreTimeScale();
    _moveTween = Tween::Move(this, ShowPosition, MoveSeconds)
                     .IgnoreTimeScale()
                     .OnComplete(Action(this, [this, callback = std::move(callback)] {
                         VibrationManager::StopAllHaptics();
                         SliceGot(_rew ? ObjectPrize : _money);
                         _delayTween = Tween::Delay(this, MoveSeconds, [this, callback] {
                                           MyReset();
                                           _delayTween = Tween::Delay(this, MoveSeconds, callback).IgnoreTimeScale();
                                       }).IgnoreTimeScale();
                     }));
}

void Slice::MyReset() {
    _scaleTween = Tween::Scale(this, Vec3(1), MoveSeconds).IgnoreTimeScale();
    _rotateTween = Tween::Rotate(this, _beforeRot, MoveSeconds).IgnoreTimeScale();
    _moveTween = Tween::Move(this, _beforePos, MoveSeconds).IgnoreTimeScale();
}

// Wheel

void Wheel::Activate(Action callback) {
    Object().SetActive(true);
    _scaleTween.Cancel();
    _scaleTween = Tween::Scale(this, Vec3(1), ShowSeconds)
                      .SetEase(Ease::OutBack)
                      .IgnoreTimeScale()
                      .OnComplete(Action(this, [this, callback = std::move(callback)] {
                          if (auto* collider = Object().Get<BoxCollider>()) {
                              collider->SetEnabled(false);
                              collider->SetEnabled(true);
                          }
                          callback();
                      }));
}

void Wheel::Deactivate(Action callback) {
    _scaleTween.Cancel();
    _scaleTween = Tween::Scale(this, Vec3(0), ShowSeconds)
                      .SetEase(Ease::InBack)
                      .IgnoreTimeScale()
                      .OnComplete(Action(this, [this, callback = std::move(callback)] {
                          Object().SetActive(false);
                          callback();
                      }));
}

void Wheel::RotateWheel() {
    if (rotateStarted) return;
    Spin(Random::Range(0, SliceCount), _rotateTween);
}

// The result is fixed before anything turns. Slice and angle both come from sixths and must be
// changed together: 0 gives Slices[0] and a rest at -30 degrees, 1 gives the last slice and a rest
// at -90. With two turns and no jitter, the latter is -30 - (720 + 60) = -810, the same position
// as -90.
Slice& Wheel::Spin(int sixths, Utilities::TweenWrapper& rotateTween) {
    const int turns = Random::Range(2, 5);
    rotateStarted = true;
    Slice& winner = *Slices.at(size_t((SliceCount - sixths) % SliceCount));
    // The resting angle of -30 degrees, written in the 0 to 360 range that HapticTick works with.
    _lastRotZ = 330;
    rotateTween.Cancel();

    // Half of a 60-degree slice is 30, so 22.5 either way keeps the stop at least 7.5 degrees from
    // an edge.
    const float jitter = Random::Range(-22.5f, 22.5f);
    const float from = WheelObject->LocalEuler().z;
    const float to = -30 - (jitter + 360.f * float(turns) + 60.f * float(sixths));
    rotateTween = Tween::Value(this, from, to, SpinSeconds,
                               [this](float angle) {
                                   WheelObject->SetLocalEuler({0, 0, angle});
                               })
                      .SetEase(Ease::OutExpo)
                      .IgnoreTimeScale()
                      .OnUpdate([this](float) { HapticTick(); })
                      .OnComplete(Action(this, [this, &winner] { Land(winner); }));
    return winner;
}

void Wheel::Land(Slice& slice) {
    Particles->SetActive(true);
    slice.OnSelected(Action(this, [this] {
        // Cleared before CallRotateComplete, so a new spin started from there is not refused.
        rotateStarted = false;
        CallRotateComplete();
    }));
}

// The angle falls as the wheel turns, so passing zero shows as a rise, which is undone by taking
// off 360. From 5 to 355 degrees: 355 becomes -5, the difference is 10, one tick is given, and the
// stored angle is put back to 355.
void Wheel::HapticTick() {
    float angle = WheelObject->LocalEuler().z;
    if (angle > _lastRotZ) angle -= 360;
    for (int ticks = int((_lastRotZ - angle) / TickDegrees); ticks > 0; --ticks) {
        VibrationManager::Vibrate(HapticTypes::MediumImpact);
    }
    // Smaller steps leave the stored angle alone and so add up until a tick is due.
    if (_lastRotZ - angle >= TickDegrees) {
        _lastRotZ = angle;
        if (_lastRotZ <= 0) _lastRotZ += 360;
    }
}

void SoftWheel::RotateWheel() {
    if (rotateStarted) return;
    _selectedSlice = Spin(Random::Range(0, SliceCount), _rotateTween);
}

void SoftWheel::Land(Slice&) {
    Wheel::Land(*_selectedSlice);
}

void RewardedWheel::RotateWheel() {
    if (rotateStarted) return;
    _animator->SetFloat("Direction", 0);
    _animator->Play("Mega_Wheel_Gold_Shine");
    int sixths = Random::Range(0, SliceCount);
    // While the flag set by SetRewObject stands, the draw is overruled: 0 sixths makes the wheel
    // stop at Slices[0].
    if (_notPickedYet) sixths = 0;
    Spin(sixths, _rotateTween);
}

void RewardedWheel::SetRewObject(const GameObject& templateObject) {
    _mainSlice->SetRewObject(templateObject);
    _notPickedYet = true;
}

void RewardedWheel::SetRewObject(SpritePtr sprite) {
    _mainSlice->SetRewObject(std::move(sprite));
    _notPickedYet = true;
}

// Buttons

void Wheel3DButton::Activate() {
    if (!std::exchange(_listening, true)) {
        _animEventTriggerDetector->AnimEventOccured.Add(this, &Wheel3DButton::OnAnimEvent);
    }
    Object().SetActive(true);
    _animator->SetTrigger("Open");
}

void Wheel3DButton::Deactivate() {
    // The object stays active until the animation reports "Closed" to OnAnimEvent; hiding it here
    // would cut the closing short.
    _animator->SetTrigger("Close");
}

void Wheel3DButton::OnAnimEvent(const std::string& key) {
    if (key == "Closed") Object().SetActive(false);
}

void Wheel3DButton::OnObjectSelected(const PointerEvent&) {
    // One press uses the button up until it is enabled again, so a double tap raises OnTurnClicked
    // once.
    if (!std::exchange(_enabled, false)) return;
    _animator->SetTrigger("Spin");
    OnTurnClicked();
}

// The micro-game

bool WheelOfFortuneManager::CheckMicroGameCanBeOpened(bool, MiniGameTypes, bool, bool, bool, int, bool restarted) {
    return !restarted;
}

template <class F>
void WheelOfFortuneManager::ForEachSlice(F f) const {
    for (const Ref<Wheel> wheel : {Ref<Wheel>(_currentLevel->SoftWheel), Ref<Wheel>(_currentLevel->RewardedWheel)}) {
        for (const auto& slice : wheel->Slices) f(*slice);
    }
}

// Adds or removes one and the same set of handlers, so the two directions stay matched as long as
// _currentLevel is unchanged. Both spin buttons and both wheels lead to OnTurnButtonClicked, which
// tells a free spin from a rewarded one by _currentIsRewarded and not by the sender.
void WheelOfFortuneManager::Wire(bool on) {
    WheelOfFortuneLevelManager& level = *_currentLevel;
    const auto wire = [&](Event<>& event, void (WheelOfFortuneManager::*handler)()) {
        on ? event.Add(this, handler) : event.Remove(this, handler);
    };
    wire(level.TurnButton->OnTurnClicked, &WheelOfFortuneManager::OnTurnButtonClicked);
    wire(level.RewardedButton->OnTurnClicked, &WheelOfFortuneManager::OnTurnButtonClicked);
    wire(level.SoftWheel->OnTurnClicked, &WheelOfFortuneManager::OnTurnButtonClicked);
    wire(level.RewardedWheel->OnTurnClicked, &WheelOfFortuneManager::OnTurnButtonClicked);
    wire(level.NoThanksButton->OnTurnClicked, &WheelOfFortuneManager::OnNoThanksClicked);
    wire(level.SoftWheel->OnTurnComplete, &WheelOfFortuneManager::OnTurnComplete);
    wire(level.RewardedWheel->OnTurnComplete, &WheelOfFortuneManager::OnTurnComplete);
    ForEachSlice([&](Slice& slice) {
        on ? slice.SliceGot.Add(this, &WheelOfFortuneManager::OnSliceGot)
           : slice.SliceGot.Remove(this, &WheelOfFortuneManager::OnSliceGot);
    });
}

void WheelOfFortuneManager::OnJustBeforeMicroGameActivated() {
    const std::vector<int> locked = RewardedObjectManager::LockedItems(_miniGameType);
    _currentLevel = _fortuneLevels.front();
    _currentLevel->Object().SetActive(true);
    Wire(true);
    for (const Ref<Wheel> wheel : {Ref<Wheel>(_currentLevel->SoftWheel), Ref<Wheel>(_currentLevel->RewardedWheel)}) {
        wheel->Object().SetLocalScale(0).SetActive(false);
    }
    if (locked.empty()) return;

    _itemToChange = locked[size_t(Random::Range(0, int(locked.size())))];
    const auto& game = *MiniGameSystemManager::CurrentMiniGameManager;
    // Seeding never locks item 0, so the prizes start at item 1, whose picture or model is entry
    // 0.
    const size_t entry = size_t(*_itemToChange - 1);
    if (game.RewardedObjectsShowIs2D) {
        _currentLevel->RewardedWheel->SetRewObject(game.RewardedObjectSprites().at(entry));
    } else if (game.RewardedObjectsShowIs3D) {
        _currentLevel->RewardedWheel->SetRewObject(*game.RewardedGameObjects().at(entry));
    }
}

void WheelOfFortuneManager::OnJustAfterMicroGameActivated() {
    WheelOfFortuneLevelManager& level = *_currentLevel;
    level.NoThanksButton->Object().SetActive(false);
    level.RewardedButton->Object().SetActive(false);
    _currentWheel = level.SoftWheel;
    _animInProgress = true;
    level.TurnButton->Activate();
    level.SoftWheel->Activate(Action(this, [this] { _animInProgress = false; }));
}

void WheelOfFortuneManager::OnTurnButtonClicked() {
    if (_animInProgress) return;
    VibrationManager::Vibrate(HapticTypes::SoftImpact);
    if (_currentIsRewarded) {
        OnRewardedPressed();
        return;
    }
    _animInProgress = true;
    ++_freeSpinCounter;
    _currentWheel->RotateWheel();
    _currentLevel->TurnButton->ButtonClicked();
}

void WheelOfFortuneManager::OnSliceGot(int prize) {
    if (prize != Slice::ObjectPrize) {
        GameDataManager::OnBonusGameScored(prize);
        return;
    }
    if (!_itemToChange) return;
    RewardedObjectManager::SetItemData(_miniGameType, RewardedObjectManager::GetSelectedItem(_miniGameType),
                                       ItemStatus::Unlock);
    RewardedObjectManager::SetItemData(_miniGameType, *_itemToChange, ItemStatus::Selected);
}

void WheelOfFortuneManager::OnTurnComplete() {
    WheelOfFortuneLevelManager& level = *_currentLevel;
    if (_currentIsRewarded) {
        level.RewardedWheel->Deactivate(Action(this, [this] { HandleMicroGameClosing(true); }));
        return;
    }
    // With _wheelTurnChance at 2, the first spin leaves the counter at 1 and frees the wheel for
    // another; the second makes them equal and brings on the rewarded wheel.
    if (_freeSpinCounter != _wheelTurnChance) {
        _animInProgress = false;
        // Its press switched it off; with more than one free spin it must take the next press too.
        level.TurnButton->Enable();
        return;
    }
    level.TurnButton->Deactivate();
    level.SoftWheel->Deactivate(Action(this, [this] {
        WheelOfFortuneLevelManager& level = *_currentLevel;
        level.RewardedButton->Activate();
        level.NoThanksButton->Activate();
        // Switched before the wheel grows, because OnNoThanksClicked does not look at
        // _animInProgress and shrinks whichever wheel is current.
        _currentWheel = level.RewardedWheel;
        level.RewardedWheel->Activate(Action(this, [this] {
            // Both flags change at full size. Until then _animInProgress, still true from the last
            // free spin, holds off turn presses.
            _currentIsRewarded = true;
            _animInProgress = false;
        }));
    }));
    Rewards::Report("GD_Wheel_LastSpin_Completed");
}

void WheelOfFortuneManager::OnRewardedAdWatched(const std::any& answer) {
    // Comes before the check, so after an ad without a reward the player can try again or decline.
    // A granted one goes on to spin and switches the buttons off again.
    SetButtonsActive();
    if (!IsOwnReward(answer)) return;
    // The wheel raises OnTurnClicked too and is not covered by SetButtonsDeactive; this flag keeps
    // its presses out during the spin.
    _animInProgress = true;
    _currentLevel->RewardedButton->ButtonClicked();
    _currentWheel->RotateWheel();
    SetButtonsDeactive();
}

void WheelOfFortuneManager::OnNoThanksClicked() {
    SetButtonsDeactive();
    HandleNoThanksButtonEvent();
    _currentWheel->Deactivate(Action(this, [this] { HandleMicroGameClosing(false); }));
}

void WheelOfFortuneManager::HandleRewardedButtonEvent() {
    Rewards::Report("UI_Button_Rewarded_SpinMega");
}

void WheelOfFortuneManager::HandleNoThanksButtonEvent() {
    Rewards::Report("UI_Button_SpinMega_NoThanks");
}

void WheelOfFortuneManager::SetButtonsActive() {
    WheelOfFortuneLevelManager& level = *_currentLevel;
    for (const auto& button : {level.TurnButton, level.RewardedButton, level.NoThanksButton}) button->Enable();
}

void WheelOfFortuneManager::SetButtonsDeactive() {
    WheelOfFortuneLevelManager& level = *_currentLevel;
    for (const auto& button : {level.TurnButton, level.RewardedButton, level.NoThanksButton}) button->Disable();
}

void WheelOfFortuneManager::OnJustBeforeMicroGameDeActivated() {
    // Handlers left in place could be joined by a second set at the next opening, and OnSliceGot
    // would then pay a prize twice.
    Wire(false);
}

}  // namespace WheelOfFortune
