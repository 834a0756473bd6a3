#pragma once

#include "core/minigame/MiniGameManager.h"
#include "engine/scene/Template.h"

namespace content {

/// The sneaking-out game: tiptoe from her bed to the door, one tap a step, with an eye on the noise meter.
Template<MiniGameManager> OneNightEscaper();

}  // namespace content
