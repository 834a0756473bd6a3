#pragma once

#include "core/minigame/MiniGameManager.h"
#include "engine/scene/Template.h"

namespace content {

/// The paternity talk show.
Template<MiniGameManager> IDFather();

}  // namespace content
