#pragma once

#include "core/minigame/MiniGameManager.h"
#include "engine/scene/Template.h"

namespace content {

/// Her flat is falling apart and her broke boyfriend is watching: spray cash until every shabby thing is luxurious.
Template<MiniGameManager> SugarDaddy();

}  // namespace content
