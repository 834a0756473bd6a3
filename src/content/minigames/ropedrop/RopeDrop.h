#pragma once

#include "core/minigame/MiniGameManager.h"
#include "engine/scene/Template.h"

namespace content {

/// Down the bedsheets, past the neighbours' windows, before he gets to the door.
Template<MiniGameManager> RopeDrop();

}  // namespace content
