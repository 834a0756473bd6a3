#pragma once

#include "core/minigame/MiniGameManager.h"
#include "engine/scene/Template.h"

namespace content {

/// Take your things back from your ex's place, room by room, while nobody notices.
Template<MiniGameManager> HouseRobbery();

}  // namespace content
