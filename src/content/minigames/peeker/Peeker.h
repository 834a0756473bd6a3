#pragma once

#include "core/minigame/MiniGameManager.h"
#include "engine/scene/Template.h"

namespace content {

/// A date at a café, and a crush at the bar.
Template<MiniGameManager> Peeker();

}  // namespace content
