#pragma once

#include "core/minigame/MiniGameManager.h"
#include "engine/scene/Template.h"

namespace content {

/// The polygraph in the back office.
Template<MiniGameManager> LieDetector();

}  // namespace content
