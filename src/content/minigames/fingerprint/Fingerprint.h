#pragma once

#include "core/minigame/MiniGameManager.h"
#include "engine/scene/Template.h"

namespace content {

/// Someone has been at his wine cabinet: dust the glass and see whose prints come up.
Template<MiniGameManager> Fingerprint();

}  // namespace content
