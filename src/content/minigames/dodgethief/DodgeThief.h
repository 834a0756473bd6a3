#pragma once

#include "core/minigame/MiniGameManager.h"
#include "engine/scene/Template.h"

namespace content {

/// A burglar sneaks past laser grids into a vault, running down a corridor or dropping on a rope.
Template<MiniGameManager> DodgeThief();

}  // namespace content
