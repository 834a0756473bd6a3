#pragma once

#include "minigames/cameramanchase/CameramanChasePlayer.h"

namespace MiniGames::CameramanChase_Minigame::CameramanChase_Scripts {

/// One chase: the mother, first standing and then running on her path, the cameraman on his, and the rig that
/// carries the game camera behind him. Its three forwarders are for authored callbacks.
class CameramanChaseLevel : public Component {
public:
    /// Takes "Start"; its end calls `OnStartAnimFinished`.
    Ref<Animator> MomStartAnimator;
    Ref<GameObject> MomStartObject;
    /// Takes "Run" and "End".
    Ref<Animator> MomRunningAnimator;
    Ref<GameObject> MomRunningObject;
    Ref<SplineFollower> MomSplineFollower;
    Ref<CameramanChase_Scripts::PlayerController> PlayerController;
    Ref<SplineFollower> CameraSplineFollower;
    /// The slot on the rig that the game camera settles into.
    Ref<GameObject> CameraParent;
    /// One camera model for each rewarded item, in two places; the second list is at least as long as the first.
    std::vector<Ref<GameObject>> CameraObjects_Main;
    std::vector<Ref<GameObject>> CameraObjects_Tmp;

    void OnStartAnimFinished();
    void OnTargetReachedFinish();
    void OnPlayerReachedFinish();
};

}  // namespace MiniGames::CameramanChase_Minigame::CameramanChase_Scripts
