#pragma once

#include "core/minigame/MiniGameManager.h"
#include "engine/scene/Template.h"

namespace content {

/// The sneaking game: three houses, each with a key, a door and police on patrol.
Template<MiniGameManager> StealthMaster();

}  // namespace content
