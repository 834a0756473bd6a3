#pragma once

#include "core/minigame/MiniGameManager.h"
#include "engine/scene/Template.h"

namespace content {

/// The maternity ward's talk show.
Template<MiniGameManager> IDMother();

}  // namespace content
