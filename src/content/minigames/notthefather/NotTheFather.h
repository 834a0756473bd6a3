#pragma once

#include "core/minigame/MiniGameManager.h"
#include "engine/scene/Template.h"

namespace content {

/// The DNA-test show: rub off the cover and say whether he is the father.
Template<MiniGameManager> NotTheFather();

}  // namespace content
