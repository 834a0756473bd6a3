#pragma once

#include <any>

#include "core/utilities/AnimEventTriggerDetector.h"
#include "engine/input/Pointer.h"
#include "engine/motion/Animator.h"
#include "engine/ui/TextLabel.h"

/// A chest of the chest room. Its money is booked when its animation sends "Opened".
class BaseChestBehaviour : public Component, public PointerHandler {
public:
    Ref<TextLabel> _moneyAmountText;
    Ref<Animator> _animator;
    Ref<Utilities::AnimEventTriggerDetector> _animEventTriggerDetector;

    /// The amount, whether an ad opened the chest, and whether the money is primary.
    static inline Event<int, bool, bool> ChestOpened;

    void OnPointerClick(const PointerEvent&) override { OnClicked(); }
    virtual bool IsRewarded() const = 0;
    virtual bool IsPrimaryScore() const = 0;
    virtual void OnClicked() = 0;
    virtual void ResetChest() = 0;

    void SetMoneyAmount(int amount);
    void PlayOpenAnimation();
    void OnAnimEventOccured(const std::string& eventTag);
    /// Raises `ChestOpened` if the chest was opened and has not paid yet.
    void Book();

protected:
    void OnCreate() override;

private:
    int _containingMoney = 0;
    bool _unpaid = false;
};

/// Opens for a key.
class ChestBehaviour : public BaseChestBehaviour {
public:
    bool _isPrimaryScore = true;

    static inline Event<ChestBehaviour&> ChestClicked;

    bool IsRewarded() const override { return false; }
    bool IsPrimaryScore() const override { return _isPrimaryScore; }
    bool IsOpened() const { return _isOpened; }
    void OnClicked() override;
    void ResetChest() override { _isOpened = false; }
    void Open();

private:
    bool _isOpened = false;
};

/// The mega chest: opens for an ad, once per visit.
class RewardedChestBehaviour : public BaseChestBehaviour {
public:
    bool _isPrimaryScore = true;

    bool IsRewarded() const override { return true; }
    bool IsPrimaryScore() const override { return _isPrimaryScore; }
    bool IsBlocked() const { return _clickBlock; }
    void OnClicked() override;
    void ResetChest() override { _clickBlock = false; }

private:
    void OnAdAnswered(const std::any& answer);

    bool _clickBlock = false;
};
