#pragma once

#include "core/minigame/MiniGameManager.h"
#include "engine/scene/Template.h"

namespace content {

/// Proof for the boyfriend: four poses at the bathroom mirror, in time with the arrows.
Template<MiniGameManager> BathroomSelfie();

}  // namespace content
