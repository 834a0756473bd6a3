#pragma once

#include "core/minigame/MiniGameManager.h"
#include "engine/scene/Template.h"

namespace content {

/// The chase: run after the runaway mother down a busy street, filming, and dodge whatever is in the way.
Template<MiniGameManager> CameramanChase();

}  // namespace content
