#pragma once

#include "core/minigame/MiniGameManager.h"
#include "engine/scene/Template.h"

namespace content {

/// The hospital escape: draw the patient's way out, room by room, past the nurses.
Template<MiniGameManager> HospitalEscape();

}  // namespace content
