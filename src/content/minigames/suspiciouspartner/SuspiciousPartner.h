#pragma once

#include "core/minigame/MiniGameManager.h"
#include "engine/scene/Template.h"

namespace content {

/// The magnifier search through the partner's room.
Template<MiniGameManager> SuspiciousPartner();

}  // namespace content
