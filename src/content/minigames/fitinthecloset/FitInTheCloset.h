#pragma once

#include "core/minigame/MiniGameManager.h"
#include "engine/scene/Template.h"

namespace content {

/// A lover folds into a bedroom closet, limb by limb, before the husband storms in.
Template<MiniGameManager> FitInTheCloset();

}  // namespace content
