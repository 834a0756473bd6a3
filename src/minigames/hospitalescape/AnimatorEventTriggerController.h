#pragma once

#include "engine/scene/Component.h"

namespace MiniGames::HospitalEscape_Minigame::HospitalEscape_Scripts {

/// Sits beside an animator and turns the events its clips fire into plain events: the escaper's clips switch drawing
/// on and off, a nurse's clips put out her sight, and the camera's intro says when it is over. An entry point with
/// nobody listening does nothing.
class AnimatorEventTriggerController : public Component {
public:
    Event<> EnableInput, DisableInput, DisableRadar, DisableCamera;

    void EnableInputInvoker() { EnableInput(); }
    void DisableInputInvoker() { DisableInput(); }
    void DisableCollider() { DisableRadar(); }
    void InvokeDisableCamera() { DisableCamera(); }
};

}  // namespace MiniGames::HospitalEscape_Minigame::HospitalEscape_Scripts
