#pragma once

#include "core/minigame/MiniGameManager.h"
#include "engine/scene/Template.h"

namespace content {

/// Games night at the bar, and her photo is pinned on the dart board: stick enough darts in it and throw the fire dart.
Template<MiniGameManager> DartMyEx();

}  // namespace content
