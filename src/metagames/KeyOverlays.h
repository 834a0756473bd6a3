#pragma once

#include <array>

#include "core/utilities/TweenWrapper.h"
#include "engine/motion/Animator.h"
#include "engine/physics/Collider.h"
#include "screens/Floating3DItemOverlayUI.h"
#include "screens/Floating3DItemOverlayUIElement.h"
#include "screens/Rect3DOverlayUI.h"
#include "screens/Rect3DOverlayUIElement.h"

/// The balloon with a key inside that drifts over a key level. A tap pops it; at the mini-game's finish it is popped
/// for the player, so a key level always yields its key.
class Floating3DRewardedKeyBubbleUIElement : public Floating3DItemOverlayUIElement {
public:
    Ref<GameObject> _keyObject;
    /// Triggers "Reset", "Pop" and "Hit".
    Ref<Animator> _animator;
    std::vector<Ref<Collider>> _colliders;

    static inline Event<Floating3DItemOverlayUIElement&> Popped;

    /// True after the player popped it by tapping; false after a reset and after a pop at the finish.
    bool IsInGamePopped = false;

    Ref<GameObject> KeyObject() const { return _keyObject; }
    void ResetBubble();
    void Pop(bool isInGamePop);

protected:
    void OnEnable() override;
    void OnTappedOnTheItem() override;
    void OnHitToBorder() override;

private:
    /// All of a reset but the drift, which whoever switches the balloon on starts.
    void ResetState();
    void SetTrigger(const char* trigger) const;

    bool _blocked = false;
};

class Floating3DRewardedKeyBubbleOverlayUI : public Floating3DItemOverlayUI {
public:
    void ResetBubble() { Bubble().ResetBubble(); }
    /// False when the player has popped it already.
    bool PopIfNotPopped();

private:
    Floating3DRewardedKeyBubbleUIElement& Bubble() const;
};

/// One of the three places where won keys wait for the chest room.
class KeySlotRect3DOverlayUIElement : public Rect3DOverlayUIElement {
public:
    /// Shown while the slot holds a key.
    Ref<GameObject> _activeKey;

    void ActivateKey() { _activeKey->SetActive(true); }
    void DeActivateKey() { _activeKey->SetActive(false); }
    /// Flies the object into the slot, ignoring the time scale; a flight still under way lands at once first.
    void PlaceKey(GameObject& keyObject, Action onComplete);

private:
    Utilities::TweenWrapper _moveTween;
    Action _moveCompletion;
};

/// The key slots, pinned to the top of the screen below the panel.
class KeySlotsRect3DOverlayUI : public Rect3DOverlayUI {
public:
    static constexpr int SlotCount = 3;

    /// The one key model that every flight moves; shown only while it flies.
    Ref<GameObject> _movingKey;
    std::array<Ref<KeySlotRect3DOverlayUIElement>, SlotCount> _keySlots;

    /// From where a key object stands.
    void PlaceKey(int slotIndex, const GameObject& keyObject, Action onComplete);
    /// From a point of the screen; the rotation and the point's depth take no part.
    void PlaceKey(int slotIndex, Vec3 screenPosition, Quat rotation, Action onComplete);

protected:
    void OnBeforeOpen(const Value& parameters) override;
    void OnAfterOpen(const Value&) override {}
    void OnBeforeClose() override {}
    void OnAfterClose() override {}

private:
    void Fly(int slotIndex, Action onComplete);
};
