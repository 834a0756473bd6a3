#pragma once

#include "core/minigame/MiniGameManager.h"
#include "engine/scene/Template.h"

namespace content {

/// Through the bedroom door and into a slap fight with the cheater.
Template<MiniGameManager> SlapKing();

}  // namespace content
