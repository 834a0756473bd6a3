/*
 * Handles what happens when the thief touches a coin or a piece of clothing. The thief's own
 * trigger handler calls Collect, while the clothes controller listens for contacts itself.
 */
#include "minigames/stealthmaster/StealthPickups.h"

#include "engine/motion/Tween.h"

void StealthCoinBehaviour::Collect() {
    if (!_collider || !_collider->Enabled()) return;
    // The switched-off collider also marks the coin as taken: a second call stops at the check
    // above.
    _collider->SetEnabled(false);
    GameObject& shown = _collider->Object();
    Tween::Scale(shown, Vec3(0), 0.3f).SetEase(_curve).OnComplete(Action(this, [this, &shown] {
        shown.SetActive(false);
        Object().SetActive(false);
    }));
}

void ThiefClothesController::GetDress(const std::string& wearName) {
    const auto wearable = std::ranges::find(_wears, wearName, &Wearable::objectTag);
    // A tag that matches no outfit changes nothing, yet the pick-up is still used up by
    // OnTriggerEnter.
    if (wearable == _wears.end()) return;
    if (wearable->_meshToBeClosed) wearable->_meshToBeClosed->SetActive(false);
    if (wearable->_wear) wearable->_wear->SetActive(true);
}

void ThiefClothesController::OnTriggerEnter(Collider& other) {
    GameObject& pickUp = other.Object();
    if (pickUp.Layer() != ClothesLayer) return;
    GetDress(pickUp.Tag);
    if (auto* animator = pickUp.GetInParents<Animator>()) animator->SetTrigger("Picked");
    if (auto* box = pickUp.Get<BoxCollider>()) box->SetEnabled(false);
}
