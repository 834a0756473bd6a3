#pragma once

#include "core/input/PlayerInputBase.h"
#include "core/microgame/MicroGameManager.h"
#include "core/utilities/AnimEventTriggerDetector.h"
#include "core/utilities/TweenWrapper.h"
#include "engine/motion/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/TextLabel.h"

namespace WheelOfFortune {

/// Shows its object for a moment whenever it is switched on.
class Particles : public Component {
public:
    static constexpr float ShownSeconds = 3.5f;

protected:
    void OnEnable() override;

private:
    Utilities::TweenWrapper _delayTween;
};

/// One of a wheel's six prizes: money, or the rewarded object that it is made to carry.
class Slice : public Component {
public:
    static constexpr int ObjectPrize = -1;
    /// Where a won slice is shown, in front of the wheel.
    static constexpr Vec3 ShowPosition{0, 2, -10};
    static constexpr float ShowScale = 1.4f, MoveSeconds = 0.5f;

    int _money = 0;
    Ref<TextLabel> _text;
    /// What the slice shows by default.
    Ref<GameObject> _obj;
    /// Its parent holds a picture of an object.
    Ref<SpriteRenderer> _objImage;

    /// The money, or `ObjectPrize`.
    Event<int> SliceGot;

    bool CarriesObject() const { return _rew; }
    void SetRewObject(const GameObject& templateObject);
    void SetRewObject(SpritePtr sprite);
    /// Comes forward, pays, goes back, then calls back: 1.5 s in all.
    void OnSelected(Action callback);
    void MyReset();

private:
    void ShowObjectInstead();
    void CancelTweens();

    bool _rew = false;
    Vec3 _beforePos{}, _beforeRot{};
    Utilities::TweenWrapper _moveTween, _scaleTween, _rotateTween, _delayTween;
};

/// A wheel that a press or a drag asks to spin.
class Wheel : public PlayerInputBase {
public:
    static constexpr float SpinSeconds = 3, ShowSeconds = 0.5f;
    static constexpr int SliceCount = 6;

    Ref<GameObject> WheelObject;
    /// In wheel order: slice i wins when the wheel stops at 60 i - 30 degrees.
    std::vector<Ref<Slice>> Slices;
    Ref<GameObject> Particles;

    Event<> OnTurnClicked, OnTurnComplete;

    bool IsSpinning() const { return rotateStarted; }
    void Activate(Action callback);
    void Deactivate(Action callback);
    virtual void RotateWheel();
    void CallRotateComplete() { OnTurnComplete(); }

protected:
    void OnObjectDragged(const PointerEvent&) override { OnTurnClicked(); }
    void OnObjectSelected(const PointerEvent&) override { OnTurnClicked(); }

    /// The winning slice of a spin that lands `sixths` slices on, after some whole turns.
    Slice& Spin(int sixths, Utilities::TweenWrapper& rotateTween);
    /// Shown once the spin has stopped on it.
    virtual void Land(Slice& slice);

    bool rotateStarted = false;
    /// The winning slice of the running spin, where a kind of wheel keeps it.
    Ref<Slice> _selectedSlice;
    Utilities::TweenWrapper _rotateTween, _scaleTween;

private:
    void HapticTick();

    float _lastRotZ = 0;
};

/// The free wheel.
class SoftWheel : public Wheel {
public:
    void RotateWheel() override;

protected:
    void Land(Slice& slice) override;

private:
    /// Its own, apart from the one of `Wheel`.
    Utilities::TweenWrapper _rotateTween;
};

/// The mega wheel, spun for an ad. With an object on its main slice it always lands there.
class RewardedWheel : public Wheel {
public:
    /// The state "Mega_Wheel_Gold_Shine" and the float "Direction".
    Ref<Animator> _animator;
    /// The first slice.
    Ref<Slice> _mainSlice;

    void RotateWheel() override;
    void SetRewObject(const GameObject& templateObject);
    void SetRewObject(SpritePtr sprite);

private:
    bool _notPickedYet = false;
    /// Its own, apart from the one of `Wheel`.
    Utilities::TweenWrapper _rotateTween;
};

/// A 3D button of the wheel screen. Triggers "Open", "Close" and "Spin"; its animation says "Closed" at the end.
class Wheel3DButton : public PlayerInputBase {
public:
    Ref<Animator> _animator;
    Ref<Utilities::AnimEventTriggerDetector> _animEventTriggerDetector;

    Event<> OnTurnClicked;

    bool IsEnabled() const { return _enabled; }
    void Activate();
    void Deactivate();
    void ButtonClicked() { _animator->SetTrigger("Spin"); }
    void Enable() { _enabled = true; }
    void Disable() { _enabled = false; }

protected:
    void OnObjectSelected(const PointerEvent&) override;

private:
    void OnAnimEvent(const std::string& key);

    bool _enabled = false, _listening = false;
};

/// One set of wheels and buttons.
class WheelOfFortuneLevelManager : public Component {
public:
    Ref<::WheelOfFortune::SoftWheel> SoftWheel;
    Ref<::WheelOfFortune::RewardedWheel> RewardedWheel;
    Ref<Wheel3DButton> TurnButton, NoThanksButton, RewardedButton;
};

/// A free spin or a few, then a mega spin for an ad, which may carry one of the mini-game's locked objects.
class WheelOfFortuneManager : public MicroGameManager {
public:
    std::vector<Ref<WheelOfFortuneLevelManager>> _fortuneLevels;
    int _wheelTurnChance = 1;

    bool CheckMicroGameCanBeOpened(bool hasRewardedObjects, MiniGameTypes miniType, bool frontMicroGame, bool is2D,
                                   bool is3D, int prize, bool restarted) override;
    void OnRewardedAdWatched(const std::any& answer) override;
    void OnNoThanksClicked() override;

    void OnTurnButtonClicked();
    void OnTurnComplete();
    void OnSliceGot(int prize);

    /// The item on the mega wheel, or none.
    std::optional<int> ItemOnMegaWheel() const { return _itemToChange; }
    Ref<WheelOfFortuneLevelManager> CurrentLevel() const { return _currentLevel; }
    bool IsMegaOffer() const { return _currentIsRewarded; }
    bool IsBusy() const { return _animInProgress; }

protected:
    void OnJustBeforeMicroGameActivated() override;
    void OnJustAfterMicroGameActivated() override;
    void OnJustBeforeMicroGameDeActivated() override;
    void OnJustAfterMicroGameDeActivated() override {}
    void HandleRewardedButtonEvent() override;
    void HandleNoThanksButtonEvent() override;
    void SetButtonsActive() override;
    void SetButtonsDeactive() override;

private:
    template <class F>
    void ForEachSlice(F f) const;
    void Wire(bool on);

    Ref<WheelOfFortuneLevelManager> _currentLevel;
    Ref<Wheel> _currentWheel;
    bool _currentIsRewarded = false, _animInProgress = false;
    int _freeSpinCounter = 0;
    std::optional<int> _itemToChange;
};

}  // namespace WheelOfFortune

using WheelOfFortune::WheelOfFortuneManager;
