#pragma once

#include "core/minigame/MiniGameManager.h"
#include "engine/scene/Template.h"

namespace content {

/// Texting the girlfriend at midnight, from somewhere he should not be.
Template<MiniGameManager> ChatMaster();

}  // namespace content
