#pragma once

#include "engine/scene/GameObject.h"

/// The single popups, which `AddPopups` puts together.
namespace content::screens {

void AddLevelEndPopup(GameObject& parent);
void AddSecondChancePopups(GameObject& parent);

}  // namespace content::screens
