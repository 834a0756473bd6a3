#pragma once

#include "engine/scene/GameObject.h"

namespace content {

/// The life-sim: a small town loft to walk about, a stage, a selfie spot for live streams, a rope that opens for the
/// popular and a snack bar behind it. It is a scene of its own, not a level.
void LifeSimScene(GameObject& root);

}  // namespace content
