#pragma once

#include "engine/physics/Collider.h"
#include "minigames/fitinthecloset/BodyPart.h"

namespace MiniGames::FitInTheCloset_Minigame::FitInTheCloset_Scripts {

/// Marks a collider as belonging to one part of the body, for the zones to recognise.
class FitInTheCloset_FittablePart : public Component {
public:
    FitInTheCloset_Scripts::BodyPart BodyPart = FitInTheCloset_Scripts::BodyPart::Head;
};

/// A trigger zone that one part of the body must reach. Armed (`IsOnDeathZone`) until the part is inside, safe
/// (`IsSafeArea`) while it stays there, armed again once it leaves.
class FitInTheCloset_SafetyChecker : public Component, public ContactListener {
public:
    FitInTheCloset_Scripts::BodyPart BodyPart = FitInTheCloset_Scripts::BodyPart::Head;
    bool IsSafeArea = false;
    bool IsOnDeathZone = false;

    Event<> OnSafe, OnUnsafe;

    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    bool Fits(const Collider& other) const;
};

}  // namespace MiniGames::FitInTheCloset_Minigame::FitInTheCloset_Scripts
