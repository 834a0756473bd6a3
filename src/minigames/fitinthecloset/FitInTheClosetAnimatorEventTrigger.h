#pragma once

#include "core/haptics/VibrationManager.h"
#include "engine/scene/Component.h"

namespace MiniGames::FitInTheCloset_Minigame::FitInTheCloset_Scripts {

/// Passes the cues of an animated object on to whatever the level bound to each of them.
class FitInTheClosetAnimatorEventTrigger : public Component {
public:
    Event<> KnockDoor, ReadyToPlay, Fail, Success, AngryManWarn, DoorClose;

    void InvokeKnockDoor() { KnockDoor(); }
    void InvokeReadyToPlay() { ReadyToPlay(); }
    void InvokeFail() { Fail(); }
    void InvokeSuccess() { Success(); }
    void InvokeDoorClose() { DoorClose(); }
    void AngryManWarning() {
        Managers::VibrationManager::Vibrate(HapticTypes::HeavyImpact);
        AngryManWarn();
    }
};

}  // namespace MiniGames::FitInTheCloset_Minigame::FitInTheCloset_Scripts
