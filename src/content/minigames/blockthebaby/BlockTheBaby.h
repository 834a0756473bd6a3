#pragma once

#include "core/minigame/MiniGameManager.h"
#include "engine/scene/Template.h"

namespace content {

/// Someone else's phone, and a chat full of people calling them "baby".
Template<MiniGameManager> BlockTheBaby();

}  // namespace content
