/*
 * Handles a key's way from the balloon to its slot on screen. Popping the balloon raises Popped,
 * and a listener can then have the slots overlay fly its single key model to a given slot. When
 * the flight lands, the model is hidden and the slot's own key is shown. ResetState undoes
 * everything a pop changed, apart from the drift.
 */
#include "metagames/KeyOverlays.h"

#include "core/data/GameDataManager.h"
#include "metagames/Rewards.h"
#include "screens/Floating3DItemOverlayUIsHandler.h"

// The balloon

void Floating3DRewardedKeyBubbleUIElement::ResetBubble() {
    StartFloating();
    ResetState();
}

void Floating3DRewardedKeyBubbleUIElement::ResetState() {
    _keyObject->SetActive(true);
    _blocked = false;
    IsInGamePopped = false;
    SetTrigger("Reset");
    for (const auto& collider : _colliders) collider->SetEnabled(true);
}

void Floating3DRewardedKeyBubbleUIElement::OnEnable() {
    ResetState();
}

void Floating3DRewardedKeyBubbleUIElement::OnTappedOnTheItem() {
    if (std::exchange(_blocked, true)) return;
    Pop(true);
}

void Floating3DRewardedKeyBubbleUIElement::OnHitToBorder() {
    SetTrigger("Hit");
}

void Floating3DRewardedKeyBubbleUIElement::Pop(bool isInGamePop) {
    IsInGamePopped = isInGamePop;
    Rewards::Report("GD_KeyBalloon_Pop", MakeDictionary({{"DuringLevel", isInGamePop ? 1 : 0}}));
    StopFloating();
    for (const auto& collider : _colliders) collider->SetEnabled(false);
    SetTrigger("Pop");
    // Raised last, so listeners find IsInGamePopped set and the balloon already stopped, with the
    // key object still where the flight should begin.
    Popped(*this);
}

void Floating3DRewardedKeyBubbleUIElement::SetTrigger(const char* trigger) const {
    if (_animator && _animator->IsLive()) _animator->SetTrigger(trigger);
}

bool Floating3DRewardedKeyBubbleOverlayUI::PopIfNotPopped() {
    if (Bubble().IsInGamePopped) return false;
    Bubble().Pop(false);
    return true;
}

Floating3DRewardedKeyBubbleUIElement& Floating3DRewardedKeyBubbleOverlayUI::Bubble() const {
    return dynamic_cast<Floating3DRewardedKeyBubbleUIElement&>(*Floating3DItemOverlayUiElement);
}

// The slots

void KeySlotRect3DOverlayUIElement::PlaceKey(GameObject& keyObject, Action onComplete) {
    if (_moveTween.HasActiveTween()) {
        _moveTween.Cancel();
        // The callback is moved out of the member before it runs, because it clears that member
        // itself.
        std::exchange(_moveCompletion, {})();
    }
    _moveCompletion = Action(this, [this, onComplete = std::move(onComplete)] {
        _moveTween = {};
        _moveCompletion = {};
        onComplete();
        ActivateKey();
    });
    // The time grows with the square root of the distance: 4 units take 2 seconds, and 16 units
    // take 4.
    const float seconds = std::sqrt(glm::distance(keyObject.Position(), Object().Position()));
    _moveTween = Tween::Move(keyObject, Object().Position(), seconds)
                     .SetEase(Ease::InBack)
                     .IgnoreTimeScale()
                     .OnComplete(Action(this, [this] { std::exchange(_moveCompletion, {})(); }));
}

void KeySlotsRect3DOverlayUI::OnBeforeOpen(const Value& parameters) {
    Rect3DOverlayUI::OnBeforeOpen(parameters);
    const int held = GameDataManager::KeyCount();
    for (int slot = 0; slot < SlotCount; ++slot) {
        // Slots fill from index 0, so with 2 keys held, slots 0 and 1 show a key and slot 2 is
        // empty. The held count is thus also the index of the first free slot.
        slot < held ? _keySlots[size_t(slot)]->ActivateKey() : _keySlots[size_t(slot)]->DeActivateKey();
    }
}

void KeySlotsRect3DOverlayUI::PlaceKey(int slotIndex, const GameObject& keyObject, Action onComplete) {
    _movingKey->SetPosition(keyObject.Position()).SetRotation(keyObject.Rotation());
    Fly(slotIndex, std::move(onComplete));
}

void KeySlotsRect3DOverlayUI::PlaceKey(int slotIndex, Vec3 screenPosition, Quat, Action onComplete) {
    // The overlay's own depth replaces the point's, which puts the key's start in the plane of the
    // slots. The model keeps the rotation it last had.
    const Vec3 at = Floating3DItemOverlayUIsHandler::ScreenPointToOverlayUIPoint(
        {screenPosition.x, screenPosition.y, Object().Position().z});
    _movingKey->SetPosition(at);
    Fly(slotIndex, std::move(onComplete));
}

void KeySlotsRect3DOverlayUI::Fly(int slotIndex, Action onComplete) {
    _movingKey->SetActive(true);
    // An index outside 0 to 2 makes at() throw.
    _keySlots.at(size_t(slotIndex))->PlaceKey(*_movingKey, Action(this, [this, onComplete = std::move(onComplete)] {
        _movingKey->SetActive(false);
        onComplete();
    }));
}
