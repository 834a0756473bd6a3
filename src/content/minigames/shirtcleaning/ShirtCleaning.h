#pragma once

#include "core/minigame/MiniGameManager.h"
#include "engine/scene/Template.h"

namespace content {

/// Lipstick on his shirt: spray it, scrub it, before she looks up.
Template<MiniGameManager> ShirtCleaning();

}  // namespace content
