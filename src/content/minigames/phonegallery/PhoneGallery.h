#pragma once

#include "core/minigame/MiniGameManager.h"
#include "engine/scene/Template.h"

namespace content {

/// The phone gallery: delete the guilty photos before the partner gets the phone.
Template<MiniGameManager> PhoneGallery();

}  // namespace content
