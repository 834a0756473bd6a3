/*
 * Compares the body part of a touching collider with the zone's own and reports entering and
 * leaving through OnSafe and OnUnsafe.
 */
#include "minigames/fitinthecloset/FitInTheCloset_SafetyChecker.h"

namespace MiniGames::FitInTheCloset_Minigame::FitInTheCloset_Scripts {

bool FitInTheCloset_SafetyChecker::Fits(const Collider& other) const {
    const auto* part = other.Object().Get<FitInTheCloset_FittablePart>();
    return part && part->BodyPart == BodyPart;
}

void FitInTheCloset_SafetyChecker::OnTriggerStay(Collider& other) {
    // Stay events repeat while the part is inside; the two flags let only the first one raise
    // OnSafe.
    if (!Fits(other) || IsSafeArea || !IsOnDeathZone) return;
    IsSafeArea = true;
    IsOnDeathZone = false;
    OnSafe();
}

void FitInTheCloset_SafetyChecker::OnTriggerExit(Collider& other) {
    if (!Fits(other)) return;
    IsSafeArea = false;
    IsOnDeathZone = true;
    OnUnsafe();
}

}  // namespace MiniGames::FitInTheCloset_Minigame::FitInTheCloset_Scripts
