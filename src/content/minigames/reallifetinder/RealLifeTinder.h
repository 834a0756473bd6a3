#pragma once

#include "core/minigame/MiniGameManager.h"
#include "engine/scene/Template.h"

namespace content {

/// Swiping on people who are standing right there.
Template<MiniGameManager> RealLifeTinder();

}  // namespace content
