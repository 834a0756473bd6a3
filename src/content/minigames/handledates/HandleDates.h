#pragma once

#include "core/minigame/MiniGameManager.h"
#include "engine/scene/Template.h"

namespace content {

/// The double-date game: two parties, each with several dates to charm and a rose to give.
Template<MiniGameManager> HandleDates();

}  // namespace content
