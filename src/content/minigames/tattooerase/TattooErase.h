#pragma once

#include "core/minigame/MiniGameManager.h"
#include "engine/scene/Template.h"

namespace content {

/// His ex's name on his back, and a new girlfriend on her way: erase it and draw something safer.
Template<MiniGameManager> TattooErase();

}  // namespace content
