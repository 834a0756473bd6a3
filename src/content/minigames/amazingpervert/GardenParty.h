#pragma once

#include "core/minigame/MiniGameManager.h"
#include "engine/scene/Template.h"

namespace content {

/// Through the in-laws' garden party to the gate, one bush at a time.
Template<MiniGameManager> GardenParty();

}  // namespace content
