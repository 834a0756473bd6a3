/*
 * Carries out what a touch does, called by the escaper from its trigger or from the end of its
 * walk. A door is tested against the escaper's key and stays usable without it; anything else is
 * used up, shrinks away and may show the key in hand or start a change of outfit. The escaper's
 * own methods finish the door and outfit work after a delay.
 */
#include "minigames/hospitalescape/HospitalEscapeCollectableObject.h"

#include "core/haptics/VibrationManager.h"
#include "engine/Time.h"
#include "engine/motion/Tween.h"
#include "minigames/hospitalescape/HospitalEscapeEscaper.h"

namespace MiniGames::HospitalEscape_Minigame::HospitalEscape_Scripts {

using Managers::VibrationManager;

void HospitalEscapeCollectableObject::OnCollected(HospitalEscape_EscaperCharacterBehaviour& escaper) {
    if (!Collider) Collider = Object().GetInChildren<::Collider>(true);
    VibrationManager::Vibrate(HapticTypes::LightImpact);
    const Ref<HospitalEscape_EscaperCharacterBehaviour> who(&escaper);

    if (Collectable == HospitalEscape_Scripts::Collectable::Door) {
        if (escaper.IsCaught) return;
        if (escaper.HasKey) {
            Time::SetScale(1);
            if (Collider) Collider->SetEnabled(false);
            if (escaper.ActiveAnimator) escaper.ActiveAnimator->SetTrigger("Unlock");
            // Set at once, not after the delay: EndOfPath tests it and leaves a door that is
            // already opening alone.
            escaper.Unlocking = true;
            Tween::Delay(escaper.Object(), UnlockDelay, Action(&escaper, [who] { who->OnUnlockDoor(); }));
        } else {
            // The walk ends at its next node. The door keeps its collider and IsCollected stays
            // false, so the escaper can return with the key.
            escaper.Traversing = false;
            if (escaper.ActiveAnimator) escaper.ActiveAnimator->SetTrigger("Confuse");
            Tween::Delay(escaper.Object(), HintDelay, Action(&escaper, [who] { who->ShowHint(); }));
        }
        return;
    }

    if (Collider) Collider->SetEnabled(false);
    // Set before the shrinking ends, because OnTriggerEnter tests it to ignore a second touch.
    IsCollected = true;
    GameObject& self = Object();
    if (IsHavingAnimator) {
        Tween::Scale(self, Vec3(0), FadeSeconds).SetEase(Ease::OutCirc).OnComplete(Action(this, [this] {
            Object().SetActive(false);
        }));
    } else {
        // The target is the escaper's position at this moment; the flight does not follow if the
        // escaper walks on.
        Tween::Move(self, escaper.Object().Position(), FlySeconds);
        const bool isKey = Collectable == HospitalEscape_Scripts::Collectable::Key;
        Tween::Scale(self, Vec3(0), FlySeconds).SetEase(Ease::OutCirc).OnComplete(Action(this, [this, who, isKey] {
            Object().SetActive(false);
            if (isKey && who && who->Key) who->Key->SetActive(true);
        }));
    }

    const bool isOutfit = Collectable == HospitalEscape_Scripts::Collectable::ThiefOutfit ||
                          Collectable == HospitalEscape_Scripts::Collectable::NurseOutfit;
    // Without the comparison, a second outfit of the kind already worn would play the whole change
    // again.
    if (isOutfit && !IsOutfitsEqual(Collectable, escaper)) escaper.ChangeOutfit(Collectable);
}

bool HospitalEscapeCollectableObject::IsOutfitsEqual(HospitalEscape_Scripts::Collectable kind,
                                                     const HospitalEscape_EscaperCharacterBehaviour& escaper) {
    return (kind == Collectable::ThiefOutfit && escaper.Outfit == Outfit::Thief) ||
           (kind == Collectable::NurseOutfit && escaper.Outfit == Outfit::Nurse);
}

}  // namespace MiniGames::HospitalEscape_Minigame::HospitalEscape_Scripts
