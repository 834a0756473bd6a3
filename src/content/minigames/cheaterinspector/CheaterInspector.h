#pragma once

#include "core/minigame/MiniGameManager.h"
#include "engine/scene/Template.h"

namespace content {

/// The photo inspector: snap the cheaters in a busy place.
Template<MiniGameManager> CheaterInspector();

}  // namespace content
