#pragma once

#include "engine/render/Camera.h"
#include "minigames/ropedrop/RopeDropCamera.h"
#include "minigames/ropedrop/RopeDropCharacter.h"

namespace MiniGames::RopeDrop_Minigame::RopeDrop_Scripts {

/// The root of one facade: who climbs it, what the camera rig rides below, and the camera that draws it.
class RopeDropLevelData : public Component {
public:
    Ref<RopeDropCharacter> Character;
    Ref<GameObject> CameraFollowTransform;
    Ref<RopeDropCamera> RopeCamera;
    Ref<::Camera> Camera;
};

}  // namespace MiniGames::RopeDrop_Minigame::RopeDrop_Scripts
